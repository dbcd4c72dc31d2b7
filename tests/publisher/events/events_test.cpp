/*
 * Calls the public reporting functions and checks what reaches the test backend, from the
 * parameters a game sets to the signed body and its envelope. Reports travel in the background, so
 * the tests wait until the backend has received them before looking at the contents. Reports that
 * fail are held in a queue of the core and must survive a restart. The parameter container and the
 * support mail are checked directly, without the event route.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/metadata_utils.h"
#include "publisher/events/tundrel.h"

#include "engine/core/stored_settings.h"
#include "platform/local/local_native_controller.h"
#include "platform/settings.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using EventsTest = PublisherTest;

// Picks the event requests whose type begins with the prefix, in the order the backend lists them;
// "level_" thus gathers started, failed and completed alike. The object check comes first because
// only a JSON object can be indexed by a key.
std::vector<SignedRequest> EventsOfType(const PublisherBackend& backend, std::string_view prefix) {
    std::vector<SignedRequest> found;
    for (const SignedRequest& request : backend.Signed("/v3/event"))
        if (request.body.is_object() && request.body["type"].get<std::string>().starts_with(prefix))
            found.push_back(request);
    return found;
}

TEST_F(EventsTest, LevelReportsArriveOnceInOrderAndSigned) {
    ASSERT_TRUE(Start());
    Tundrel::LevelStarted(4, "forest-4");
    Tundrel::LevelFailed(4, "forest-4");
    Tundrel::LevelStarted(4, "forest-4");
    // The level is completed with an empty id, yet the loop below expects "forest-4" for it too:
    // the id given at the start fills the gap.
    Tundrel::LevelCompleted(4, "");
    ASSERT_TRUE(AwaitRealWork([&] { return EventsOfType(backend, "level_").size() >= 4; }));
    // The wait ends as soon as four reports are in. Stepping on gives a repeated report the chance
    // to arrive, which the exact count below would then catch.
    Step(30);

    const auto levels = EventsOfType(backend, "level_");
    ASSERT_EQ(levels.size(), 4u);
    const char* types[] = {"level_started", "level_failed", "level_started", "level_completed"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].body["type"], std::string(types[i]));
        EXPECT_EQ(levels[i].body["level"], 4);
        EXPECT_EQ(levels[i].body["level_id"], "forest-4");
        EXPECT_EQ(levels[i].body["session_id"], Core().GetCurrentSession().start_time);
        EXPECT_EQ(levels[i].envelope["current_session_id"], Core().GetCurrentSession().start_time);
        EXPECT_EQ(levels[i].body["user_id"], levels[i].body["tundrel_id"]);
        if (i > 0) EXPECT_GT(levels[i].body["order"], levels[i - 1].body["order"]);
    }
    EXPECT_EQ(backend.RefusedCount(), 0);
    // One letter for each finished attempt, oldest first: the failure, then the win.
    EXPECT_EQ(MetaDataUtils::GetInstance().GetLastXLevelsFailCount(), "FW");
    EXPECT_EQ(MetaDataUtils::GetInstance().GetSessionLevelRecurringFailCount(), 1);
}

TEST_F(EventsTest, ReportsMadeWhileTheBackendIsDownArriveAfterAQuitAndARestart) {
    backend.On("/v3/event", Reply{.status = 503, .body = "{\"error\":\"maintenance\"}"});
    ASSERT_TRUE(Start());
    Params params = Params::New().Set("coins", 120).Set("skin", "gold");
    Tundrel::Event("offline_purchase", 7, &params);
    // The first attempt must have failed and been queued before the backend recovers; otherwise it
    // could get through and there would be nothing to resend.
    ASSERT_TRUE(AwaitRealWork([&] {
        return std::ranges::any_of(Core()._failedQueue, [](const TundrelRequest& request) {
            return request.data.find("offline_purchase") != std::string::npos;
        });
    }));

    // Closing the window: the session is reported, and what did not get through is kept.
    backend.On("/v3/event", Reply{.body = "{}"});
    ASSERT_TRUE(Restart());
    EXPECT_FALSE(backend.Signed("/v3/session").empty());
    // The backend also records requests it answered with 503, so the failed attempt and the resend
    // make two.
    ASSERT_TRUE(AwaitRealWork([&] { return EventsOfType(backend, "offline_purchase").size() >= 2; }));

    const auto attempts = EventsOfType(backend, "offline_purchase");
    // Only the envelope marks a resend. The body stays the same, so the event keeps the contents
    // it had when it was made.
    EXPECT_FALSE(attempts[0].envelope["is_fail"].get<bool>());
    EXPECT_TRUE(attempts[1].envelope["is_fail"].get<bool>());
    EXPECT_EQ(attempts[1].body, attempts[0].body);
    // Parameters are spread over numbered fields by type: coins is the first integer and gold the
    // first string.
    EXPECT_EQ(attempts[1].body["key_int1"], "coins");
    EXPECT_EQ(attempts[1].body["value_string1"], "gold");
    // Once delivered, the event must leave the queue; a third copy would show up during these
    // steps.
    Step(240);
    EXPECT_EQ(EventsOfType(backend, "offline_purchase").size(), 2u);
}

TEST_F(EventsTest, EventsCarryTheLifetimeValueOfTheLtvManager) {
    ASSERT_TRUE(Start());
    StoredSettings::SetFloat(MetaDataUtils::LtvKey, 9);  // the revenue forwarding's own total
    LtvManager::GetInstance().UpdateRevenue(0.25f);
    Tundrel::Event("probe", 1);
    ASSERT_TRUE(AwaitRealWork([&] { return !EventsOfType(backend, "probe").empty(); }));
    // 0.25 has an exact binary form, so it can be compared without a tolerance after passing
    // through float and JSON.
    EXPECT_EQ(EventsOfType(backend, "probe")[0].body["ltv"], 0.25);
}

TEST_F(EventsTest, ParametersKeepEightOfEachType) {
    Params params;
    // The ninth string finds no room: it is dropped with a log line, and the first eight stay.
    for (int i = 1; i <= 9; ++i) params.Set("s" + std::to_string(i), "v");
    // Setting s1 again replaces its value in place, which works although the strings are full. The
    // integer and the double do not count towards the eight strings.
    params.Set("s1", "again").Set("n", 3).Set("d", 0.5).CustomString("{}");
    EXPECT_EQ(params.stringVals.size(), 8u);
    EXPECT_EQ(params.stringVals[0].second, "again");
    EXPECT_THAT(logLines, testing::Contains("You cannot set more than 8 string values for event parameters."));
    EXPECT_EQ(params.ToString().substr(0, 11), "s1: again, ");

    Params base = Params::New().Set("s1", "base");
    // Values already in the base win. It holds s1 and gains the seven others, which makes eight,
    // and it takes the custom data because it had none.
    MergeParams(base, &params);
    EXPECT_EQ(base.stringVals[0].second, "base");
    EXPECT_EQ(base.stringVals.size(), 8u);
    EXPECT_EQ(base.customData, "{}");
}

TEST_F(EventsTest, TheSupportViewMailsTheSettingsAddressWithThePlayersIdsEscaped) {
    platform::Settings settings = platform::Settings::Current();
    settings.support_email = "help@tallyball.test";
    platform::Settings::Use(settings);
    ASSERT_TRUE(Start());
    Tundrel::ShowSupportView("Lost coins & gems", "Hi?");
    ASSERT_FALSE(Native().Shown().empty());
    const platform::ShownDialog& opened = Native().Shown().back();
    EXPECT_EQ(opened.kind, "url");
    // The ampersand in the subject must be escaped, or it would end the subject and begin a new
    // field of the address.
    EXPECT_EQ(opened.texts[0],
              "mailto:help@tallyball.test?subject=Lost%20coins%20%26%20gems&body=Hi%3F%0A%0ATundrel%20ID%3A%20" +
                  Core().userId + "%0AIDFV%3A%20" + Core().idfv + "%0AGame%20ID%3A%20" + GameId);
}

}  // namespace
}  // namespace test
