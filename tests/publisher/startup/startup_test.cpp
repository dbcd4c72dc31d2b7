/*
 * Starts the core under different conditions and checks which configuration, user id and reports
 * result. A good open answer is applied and cached; a failed one leaves the game running on the
 * files of the last run, so most cases come down to which of the two sources wins. Other tests
 * cover the offline start, asking for a user id, the status event, the native notice and the
 * reachability check. Files and backend answers must be prepared before the core is added or
 * initialised, because it reads them from then on.
 */
#include "publisher/bridge/platform_service.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/service_popups.h"

#include "platform/local/local_native_controller.h"
#include "platform/settings.h"

#include "support/publisher_test.h"

#include <algorithm>
#include <optional>

namespace test {
namespace {

using namespace publisher;
using StartupTest = PublisherTest;

// Builds an open answer whose configuration is JSON text nested in JSON. The speed is placed
// between quotes, so "14" gives values of ["14"] and is turned into a number only when GetFloat
// reads it. The hash identifies the answer, which lets a test tell which one ended up in the
// cache.
std::string OpenReply(std::string_view speed, std::string_view hash) {
    const std::string config =
        R"({"tag":"fast","data":{"keys":["ball_speed"],"values":[")" + std::string(speed) + "\"]}}";
    return ToJsonText(Json{{"user_id", "user-1"}, {"remote_config_json", config}, {"hash", hash}});
}

/// What an earlier run left: its configuration and its whole open response.
void StoreEarlierRun(std::string_view speed) {
    // Parsed and written out again, so that the cached file has the form the program itself gives
    // an OpenResponse.
    const auto earlier = FromJsonText<OpenResponse>(OpenReply(speed, "hash-1"));
    Utils::SaveToFile(TundrelConstants::REMOTE_CONFIG_FILE, earlier.remote_config_json);
    Utils::SaveToFile(TundrelConstants::CACHED_OPEN_RESPONSE, ToJsonText(earlier));
    Utils::SaveToFile(TundrelConstants::USER_DB_ID, "user-1");
}

TEST_F(StartupTest, FirstStartAppliesTheBackendsConfigurationAndCachesIt) {
    backend.On("/v3/open", Reply{.body = OpenReply("14", "hash-2")});
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Core().openRequestSucceded);
    // The fallback of 10 differs from the 14 sent, so a missing key cannot pass for a success.
    EXPECT_FLOAT_EQ(RemoteConfig::GetInstance().GetFloat("ball_speed", 10), 14);
    EXPECT_EQ(RemoteConfig::GetInstance().GetTag(), "fast");
    EXPECT_TRUE(RemoteConfig::GetInstance().IsFirstOpen());
    EXPECT_EQ(Core().userId, "user-1");
    EXPECT_EQ(FromJsonText<OpenResponse>(*Utils::ReadFromFile(TundrelConstants::CACHED_OPEN_RESPONSE)).hash, "hash-2");

    const auto opens = backend.Signed("/v3/open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].body["platform"], "android");
    // Nothing was cached before this start, so there is no hash to send and the field is null.
    EXPECT_EQ(opens[0].body["hash"], nullptr);
    // The open answer already brought an id, so no separate user request is needed.
    EXPECT_TRUE(backend.Signed("/v4/user").empty());
    EXPECT_EQ(backend.RefusedCount(), 0);
}

TEST_F(StartupTest, EveryFailedOpenFallsBackToTheCachedConfiguration) {
    struct Case {
        const char* name;
        Reply reply;
        bool succeeds;
    };
    // Status 204 counts as a success although it brings no configuration. The hanging answer is
    // delayed by 60 seconds, far past the open request's limit, and carries a speed of 99 that
    // must never show up. The unreadable one is JSON cut off after a key.
    const Case cases[] = {
        {"not modified", {.status = 204}, true},
        {"server error", {.status = 500, .body = "{\"error\":\"down\"}"}, false},
        {"hanging", {.body = OpenReply("99", "late"), .delaySeconds = 60}, false},
        {"unreadable", {.body = "{\"user_id\":"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Rewritten for each case, so that nothing an earlier case did to the files can carry
        // over.
        StoreEarlierRun("12");
        backend.On("/v3/open", test.reply);
        // The backend keeps the requests of all the cases, so each case compares against the count
        // before it.
        const std::size_t usersBefore = backend.Signed("/v4/user").size();
        GameObject::Create("sdk").Add<TundrelCore>();
        Step();
        Core().Init();
        // The open request waits 10 s of game time at most, whatever the wall clock does.
        ASSERT_TRUE(AwaitRealWork([&] { return Core().sdkIsReady; }, 1) ||
                    StepUntil([&] { return Core().sdkIsReady; }));
        EXPECT_EQ(Core().openRequestSucceded, test.succeeds);
        // Each source has its own number: 12 is the cached speed, 10 the fallback and 99 the late
        // answer.
        EXPECT_FLOAT_EQ(RemoteConfig::GetInstance().GetFloat("ball_speed", 10), 12);
        EXPECT_EQ(Core().GetOpenResponse().hash, "hash-1");
        EXPECT_EQ(FromJsonText<OpenResponse>(*Utils::ReadFromFile(TundrelConstants::CACHED_OPEN_RESPONSE)).hash,
                  "hash-1");
        // The hash of the cached response goes out with the request, unlike on a first start.
        EXPECT_EQ(backend.Signed("/v3/open").back().body["hash"], "hash-1");
        // A failed open is followed by a request for the user, which arrives some time after the
        // SDK is ready, hence the wait before the exact count.
        if (!test.succeeds) EXPECT_TRUE(AwaitRealWork([&] { return backend.Signed("/v4/user").size() > usersBefore; }));
        EXPECT_EQ(backend.Signed("/v4/user").size() - usersBefore, test.succeeds ? 0u : 1u);
        // The core has to be gone before the next case adds its own; the step lets the destruction
        // take effect.
        Core().Object().Destroy();
        Step();
    }
}

TEST_F(StartupTest, ALoggingConfigurationFromTheLastRunLogsFromTheStart) {
    // Keys and values are paired by position: "tundrel_logs_enabled" is second and so takes
    // "true".
    Utils::SaveToFile(TundrelConstants::REMOTE_CONFIG_FILE,
                      R"({"data":{"keys":["a","tundrel_logs_enabled"],"values":["1","true"]}})");
    // Neither a step nor Init follows, so adding the component must be enough to read the stored
    // configuration.
    GameObject::Create("sdk").Add<TundrelCore>();
    EXPECT_TRUE(TundrelLog::IsLoggingEnabled());
}

TEST_F(StartupTest, WithoutSettingsTheGameStartsOfflineAtOnceAndQuietly) {
    platform::Settings::Use(platform::Settings::Offline());
    GameObject::Create("sdk").Add<TundrelCore>();
    Step();
    Core().Init();
    // The limit of 0.2 seconds shows that no request is waited for; an open request could take up
    // to 10.
    ASSERT_TRUE(StepUntil([&] { return Core().sdkIsReady; }, 0.2));
    Tundrel::LevelStarted(1, "first");
    Step(120);
    // Ready and succeeded are separate states: an offline game is ready although its open request
    // never succeeded.
    EXPECT_FALSE(Core().openRequestSucceded);
    EXPECT_THAT(logLines, testing::IsEmpty());
    // Covers the level event above as well: with offline settings it is not sent.
    EXPECT_TRUE(backend.Signed().empty());
}

TEST_F(StartupTest, EnsureUserKeepsAnIdAndOtherwiseAsksForOneAndSaysWhy) {
    backend.On("/v3/open", Reply{.body = OpenReply("12", "h")});
    ASSERT_TRUE(Start());
    struct Case {
        const char* name;
        Reply reply;
        std::string expected;  ///< What reaches the caller: "ok" or the error text.
        std::string userId;
    };
    // The two failures reach the caller by different routes: a 204 is reported with its response
    // code, a 500 as a request error. In both the user id stays empty.
    const Case cases[] = {
        {"a new user", {.body = R"({"user_id":"user-9"})"}, "ok", "user-9"},
        {"no content", {.status = 204}, "Failed to get or create user. Response code: 204", ""},
        {"server error", {.status = 500, .body = "{}"}, "Error on fetching user id: Request Error", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        backend.On("/v4/user", test.reply);
        // An id left by the start or by the case before would be answered at once, without a
        // request.
        Core().userId = "";
        std::string outcome;
        Core().EnsureUser([&] { outcome = "ok"; }, [&](const std::string& error) { outcome = error; });
        ASSERT_TRUE(AwaitRealWork([&] { return !outcome.empty(); }));
        EXPECT_EQ(outcome, test.expected);
        EXPECT_EQ(Core().userId, test.userId);
    }
    const std::size_t asked = backend.Signed("/v4/user").size();
    Core().userId = "kept";
    bool isAnswered = false;
    // The result is checked with no step in between, so the callback has to run inside the call
    // itself.
    Core().EnsureUser([&] { isAnswered = true; }, [](const std::string&) {});
    EXPECT_TRUE(isAnswered) << "an id at hand answers at once";
    Step(10);
    EXPECT_EQ(backend.Signed("/v4/user").size(), asked);
}

TEST_F(StartupTest, WithoutTheParentPublisherItsStatusCarriesNullIds) {
    ASSERT_TRUE(Start());
    std::optional<SignedRequest> status;
    // Other events may arrive before or after this one, so the whole list is searched on every
    // poll until the type is found.
    ASSERT_TRUE(AwaitRealWork([&] {
        for (const SignedRequest& event : backend.Signed("/v3/event"))
            if (event.body["type"] == "pubsdk_status") status = event;
        return status.has_value();
    }));
    EXPECT_EQ(status->body["key_string1"], "quorva_game_id");
    EXPECT_EQ(status->body["value_string1"], nullptr);
    EXPECT_EQ(status->body["key_string2"], "pentrax_user_id");
    EXPECT_EQ(status->body["value_string2"], nullptr);
    EXPECT_EQ(status->body["key_int1"], "has_pubsdk");
    // Zero says that the parent publisher's SDK is absent, which agrees with the two null ids.
    EXPECT_EQ(status->body["value_int1"], 0);
}

TEST_F(StartupTest, ThePlatformServiceShowsItsNoticeAsTheNativeDialog) {
    // The notice uses the same dialog kind as the terms, so its texts have fixed places: title,
    // message, then the accept label, which is empty here.
    PlatformServiceFactory::GetPlatformService()->ShowPopUp("ERROR", "Something went wrong.");
    Step();
    ASSERT_FALSE(Native().Shown().empty());
    const platform::ShownDialog& shown = Native().Shown().back();
    EXPECT_EQ(shown.kind, "consent");
    EXPECT_EQ(shown.texts[0], "ERROR");
    EXPECT_EQ(shown.texts[1], "Something went wrong.");
    EXPECT_EQ(shown.texts[2], "") << "every other text is empty";
}

TEST_F(StartupTest, WithTheReachabilityCheckOnAnOfflineDeviceIsToldAndItsReportsWaitForTheNetwork) {
    backend.On("/v3/open",
               Reply{.body = ToJsonText(
                         Json{{"user_id", "user-1"}, {"internal_config", {{"reachability_check_enabled", true}}}})});
    // Existing may give null while no popup manager has been made, so that is tested before the
    // popup is asked for.
    const auto isNoticeShown = [] {
        const TundrelPopupManager* host = TundrelPopupManager::Existing();
        return host && dynamic_cast<NetworkOfflinePopup*>(host->CurrentPopup()) != nullptr;
    };
    // Fetches the events anew on each call and gives the first of the type, or nothing, so it can
    // be polled.
    const auto reported = [&](std::string_view type) -> std::optional<SignedRequest> {
        for (const SignedRequest& event : backend.Signed("/v3/event"))
            if (event.body["type"] == type) return event;
        return std::nullopt;
    };
    // Set before the core exists, so that the whole start takes place without a network.
    Native().SetNetworkReachable(false);
    GameObject::Create("sdk").Add<TundrelCore>();
    Step();
    Core().Init();
    ASSERT_TRUE(AwaitRealWork(isNoticeShown));
    // The session id is kept as text because it is compared twice: with the offline flag file now
    // and with the report sent later.
    const std::string session = std::to_string(Core().GetCurrentSession().GetSessionID());
    EXPECT_EQ(Utils::ReadFromFile(TundrelConstants::OFFLINE_FLAG), session);
    // A wait that is expected to run out: one second without the SDK becoming ready.
    EXPECT_FALSE(AwaitRealWork([&] { return Core().sdkIsReady; }, 1)) << "the start-up waits for a network";

    Native().SetNetworkReachable(true);
    ASSERT_TRUE(AwaitRealWork([&] { return Core().sdkIsReady; }));
    ASSERT_TRUE(AwaitRealWork([&] { return reported("previous_offline_session").has_value(); }));
    // The report carries the session id that was written to the flag file while the device was
    // offline.
    EXPECT_EQ(reported("previous_offline_session")->body["value_string1"], session);
    ASSERT_TRUE(TapButton("dialog_action"));
    EXPECT_FALSE(isNoticeShown()) << "Try Again closes the notice once the network is back";

    // A report made while the network is gone is held, with the notice shown again, until it comes back.
    Native().SetNetworkReachable(false);
    Tundrel::Event("probe", -1);
    ASSERT_TRUE(AwaitRealWork(isNoticeShown));
    // The event is neither sent nor dropped: it is absent for a second here and arrives once the
    // network returns.
    EXPECT_FALSE(AwaitRealWork([&] { return reported("probe").has_value(); }, 1));
    Native().SetNetworkReachable(true);
    EXPECT_TRUE(AwaitRealWork([&] { return reported("probe").has_value(); }));
}

}  // namespace
}  // namespace test
