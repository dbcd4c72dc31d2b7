#include "publisher/adapters/local_adapters.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/metadata_utils.h"

#include "engine/core/stored_settings.h"
#include "platform/local/local_services.h"
#include "platform/settings.h"
#include "support/publisher_test.h"

#include <algorithm>

namespace test {
namespace {

using namespace publisher;
using platform::LocalServiceCalls;

class AdaptersTest : public PublisherTest {
protected:
    // The settings are changed here because the core and its adapters are created later, in
    // StartWithAdapters. The push host becomes the loopback backend, so that token registrations
    // show up in backend.Signed.
    AdaptersTest() {
        platform::Settings settings = platform::Settings::Current();
        settings.hosts.push = backend.Url();
        settings.third_party.attribution_app_key = "attrkey12345";
        platform::Settings::Use(settings);
    }

    // The order matters: the core must exist before the loaders can fill its slots, and the slots
    // must be filled before Init starts the adapters. Returns false when the core does not become
    // ready in time, so callers assert on it.
    [[nodiscard]] bool StartWithAdapters() {
        GameObject::Create("sdk").Add<TundrelCore>();
        Step();
        LoadLocalAdapters();
        Core().Init();
        return AwaitRealWork([this] { return Core().sdkIsReady; });
    }

    // Collects the tokens of the TrackEvent calls in the order they were made. Repeats are kept,
    // so a test can check both the order and how often an event was sent.
    static std::vector<std::string> TrackedTokens() {
        std::vector<std::string> tokens;
        for (const auto& call : LocalServiceCalls())
            if (call.operation == "TrackEvent") tokens.push_back(call.arguments["token"]);
        return tokens;
    }
};

TEST_F(AdaptersTest, LoadersFillTheSlotsAndTheCoreStartsThem) {
    ASSERT_TRUE(StartWithAdapters());
    EXPECT_TRUE(Core().AttributionTundrelAdapter);
    EXPECT_TRUE(Core().SocialNetworkTundrelAdapter);
    EXPECT_TRUE(Core().AnalyticsTundrelAdapter);
    EXPECT_TRUE(Core().SupportTundrelAdapter);
    EXPECT_TRUE(Core().PushTundrelAdapter);
    // No local adapter fills this slot, and the core must become ready without it.
    EXPECT_FALSE(Core().QuorvaPublishingTundrelAdapter);
    EXPECT_TRUE(std::ranges::any_of(LocalServiceCalls(), [](const auto& call) { return call.operation == "Start"; }));
    EXPECT_TRUE(
        std::ranges::any_of(LocalServiceCalls(), [](const auto& call) { return call.operation == "ActivateApp"; }));
    // The attribution id may come later than readiness, so it is awaited rather than read at once.
    EXPECT_TRUE(AwaitRealWork([this] { return Core().attributionId == "local-adid"; }));

    // Refusing turns only the eea entry to "0"; the other two stay "1". The values are compared as
    // text, and back() is right only while this is the latest service call.
    Core().AttributionTundrelAdapter->SetTrackThirdPartySharing(false);
    const auto& sharing = LocalServiceCalls().back().arguments["options"];
    EXPECT_EQ(sharing["ad_partner_dma.eea"], "0");
    EXPECT_EQ(sharing["ad_partner_dma.ad_personalization"], "1");
    EXPECT_EQ(sharing["ad_partner_dma.ad_user_data"], "1");
}

// Replaces the key set by the fixture with an empty one before the core exists. The core must
// still become ready, but no Start call is made and the attribution id stays empty.
TEST_F(AdaptersTest, AttributionStartsOnlyWithTheBuildsAppKey) {
    platform::Settings settings = platform::Settings::Current();
    settings.third_party.attribution_app_key = "";
    platform::Settings::Use(settings);
    ASSERT_TRUE(StartWithAdapters());
    EXPECT_FALSE(std::ranges::any_of(LocalServiceCalls(), [](const auto& call) { return call.operation == "Start"; }));
    EXPECT_EQ(Core().attributionId, "");
}

TEST_F(AdaptersTest, AnalyticsConvertsParametersAndStaysQuietWhenUnavailable) {
    TundrelAnalyticsManager analytics;
    int initialized = 0;
    platform::LocalAnalytics().status = "missing";
    // The callback must run once even when the service is missing, so that a caller waiting for it
    // can go on. Availability is asked for separately.
    analytics.InitializeAnalytics([&] { ++initialized; });
    Step();
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(analytics.IsAvailable());
    const std::size_t before = LocalServiceCalls().size();
    analytics.LogEvent("ignored", Json::object());
    EXPECT_EQ(LocalServiceCalls().size(), before);

    // The same manager can be initialized again after the status changes, here with a null
    // callback.
    platform::LocalAnalytics().status = "available";
    analytics.InitializeAnalytics(nullptr);
    Step();
    ASSERT_TRUE(analytics.IsAvailable());
    // One value of each kind: true is sent as 1, the null entry is left out, and the numbers 1 and
    // 2.5 pass unchanged.
    analytics.LogEvent("shown", {{"a", 1}, {"b", true}, {"c", nullptr}, {"d", 2.5}});
    const auto& parameters = LocalServiceCalls().back().arguments["parameters"];
    EXPECT_EQ(parameters, (Json{{"a", 1}, {"b", 1}, {"d", 2.5}}));
}

TEST_F(AdaptersTest, PushTokensAreRegisteredOnceReadyAndNeverLogged) {
    ASSERT_TRUE(StartWithAdapters());
    int opened = 0;
    TundrelCore::onNotificationOpened().Subscribe(this, [&] { ++opened; });
    // "ERROR" arrives in place of a token and must not be registered. The single registration
    // found below therefore carries the second message's token.
    Core().Receive("SetDeviceToken", "ERROR");
    Core().Receive("SetDeviceToken", "tok-SECRET-42");
    ASSERT_TRUE(AwaitRealWork([&] { return !backend.Signed("/api/v1/register").empty(); }));
    EXPECT_EQ(backend.Signed("/api/v1/register").size(), 1u);
    EXPECT_EQ(backend.Signed("/api/v1/register")[0].body["device_token"], "tok-SECRET-42");

    Core().Receive("SendPushNotificationOpenEvent", "n1;m1;j1");
    EXPECT_EQ(opened, 1);
    // Debug level lets the debug lines into logLines as well. The search uses the prefix shared by
    // both tokens, so it catches either of them.
    TundrelLog::UpdateLogLevel(TundrelLogLevel::Debug);
    Core().Receive("SetDeviceToken", "tok-SECRET-43");
    Step(5);
    for (const std::string& line : logLines) EXPECT_EQ(line.find("tok-SECRET"), std::string::npos) << line;
}

TEST_F(AdaptersTest, MilestonesAndConditionalEventsReachAttribution) {
    AttributionTokens::FullScreenWatched_10 = "fs10";
    AttributionTokens::Timespend_30 = "t30";
    AttributionTokens::Revenue_10 = "rev10";
    ASSERT_TRUE(StartWithAdapters());
    PentraxEventUtils& events = PentraxEventUtils::GetInstance();
    // Each entry is a token, a condition and whether it may be sent only once. "whale" is the
    // unique one; "always" holds at every check and so marks each call in the expected list.
    events.SetDynamicEvents(
        {{"first", "newSession == true", false}, {"whale", "ltv > 10", true}, {"always", "level >= 0", false}});
    // Starting from 10 stored views, the next call sends the milestone token and leaves the total
    // at 11.
    StoredSettings::SetInt(MetaDataUtils::InterstitialCount, 10);
    events.SendInterstitialEvents();
    EXPECT_EQ(MetaDataUtils::GetInstance().GetTotalInterstitialCount(), 11);
    LtvManager::GetInstance().UpdateRevenue(12);
    // The revenue is now 12.4, still above 10, yet neither the milestone nor the unique "whale" is
    // sent a second time.
    LtvManager::GetInstance().UpdateRevenue(0.4f);
    events.SendTimeSpendEvents(250);
    EXPECT_EQ(StoredSettings::GetInt(PentraxEventUtils::KeyPlayTimeCounter), 1);
    // A negative counter must not stop the milestones: the next call still works from it.
    StoredSettings::SetInt(PentraxEventUtils::KeyPlayTimeCounter, -3);  // damaged
    events.SendTimeSpendEvents(250);

    // The five calls give, in turn: fs10, first, always; rev10, whale, always; always; always;
    // t30, always. In each group the fixed milestone comes before the dynamic events, and those
    // keep the order of their list.
    EXPECT_THAT(TrackedTokens(), testing::ElementsAre("fs10", "first", "always", "rev10", "whale", "always", "always",
                                                      "always", "t30", "always"));
    EXPECT_TRUE(events.SentTokens().contains("whale"));
}

TEST_F(AdaptersTest, ServerConditionsArriveAtStartAndAUniqueOneFiresOncePerInstall) {
    // The reply must be in place before the start, because the core asks for the list while
    // starting.
    backend.On("/v3/event/retrieve",
               Reply{.body = R"({"events":[{"token":"srv-once","condition":"level >= 0","unique":true},
                                           {"token":"srv-never","condition":"level > 9999","unique":false}]})"});
    ASSERT_TRUE(StartWithAdapters());
    ASSERT_TRUE(AwaitRealWork([&] { return !backend.Signed("/v3/event/retrieve").empty(); }));
    const auto fired = [] {
        const std::vector<std::string> tokens = TrackedTokens();
        return std::count(tokens.begin(), tokens.end(), "srv-once");
    };
    // The list arrives with the reply; the next counter change checks it.
    ASSERT_TRUE(AwaitRealWork([&] {
        // This runs on every poll, possibly several times before the list has arrived. The count
        // of 1 checked below thus also covers repeated checks of a condition that keeps holding.
        PentraxEventUtils::GetInstance().SendLevelEvents(2);
        return fired() > 0;
    }));
    PentraxEventUtils::GetInstance().SendLevelEvents(3);
    EXPECT_EQ(fired(), 1);
    // Sent unique tokens are kept in the stored settings, which is how the once-only rule can
    // outlast a single run.
    EXPECT_EQ(StoredSettings::GetString(PentraxEventUtils::KeySentTokens), "srv-once");
    EXPECT_THAT(TrackedTokens(), testing::Not(testing::Contains("srv-never")));
}

}  // namespace
}  // namespace test
