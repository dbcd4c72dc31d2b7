/*
 * Follows a session through focus changes, network changes and its stored counters. Losing focus
 * sends a session report each time, while the time away decides whether coming back counts as a
 * new session. The counter and offer tests leave the core alone and call the shared instances
 * directly, clearing them by hand to imitate a new process.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/events/metadata_utils.h"
#include "publisher/events/offer_history.h"
#include "publisher/session/monitoring.h"

#include "engine/core/stored_settings.h"
#include "engine/scene/frame_loop.h"
#include "platform/local/local_native_controller.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using SessionTest = PublisherTest;

TEST_F(SessionTest, FocusLossReportsTheSessionAndOnlyLongAbsencesCountANewOne) {
    ASSERT_TRUE(Start());
    StepSeconds(3);
    const std::int64_t firstSession = Core().GetCurrentSession().start_time;
    const int sessions = MetaDataUtils::GetInstance().GetTotalSessionCount();

    struct Case {
        double secondsAway;
        bool isCounted;
    };
    // The limit lies between the two cases, at about 300 seconds. The short absence comes first,
    // so the total after both has risen by exactly one.
    for (const Case test : {Case{299, false}, Case{301, true}}) {
        const std::int64_t realSession = Core().realSessionId;
        // Counted before focus is lost, so the wait below is for this absence's own report and not
        // for one from the previous pass.
        const std::size_t reported = backend.Signed("/v3/session").size();
        FrameLoop::SetFocus(false);
        StepSeconds(test.secondsAway);
        FrameLoop::SetFocus(true);
        ASSERT_TRUE(AwaitRealWork([&] { return backend.Signed("/v3/session").size() > reported; }));
        EXPECT_EQ(Core().realSessionId != realSession, test.isCounted) << test.secondsAway;
        // A new session starts the numbering of events again; after a short absence the order
        // simply runs on.
        if (test.isCounted) EXPECT_EQ(Core().eventOrder, 0);
    }
    EXPECT_EQ(MetaDataUtils::GetInstance().GetTotalSessionCount(), sessions + 1);

    const auto reports = backend.Signed("/v3/session");
    // The first report comes from the 299 second absence and must carry the start time noted
    // before focus was ever lost.
    EXPECT_EQ(reports[0].body["start_time"], firstSession);
    EXPECT_GE(reports[0].body["end_time"].get<std::int64_t>(), firstSession);
    ASSERT_TRUE(AwaitRealWork([&] { return backend.Signed("/v3/monitoring").size() >= 2; }));
    const auto monitoring = backend.Signed("/v3/monitoring")[0].body;
    EXPECT_FALSE(monitoring["fpsLogs"].empty());
    EXPECT_GT(monitoring["systemMemory"].get<int>(), 0);
}

TEST_F(SessionTest, AFocusLossBeforeStartUpEndsStillSendsTheSession) {
    backend.On("/v3/open", Reply{.body = "{}", .delaySeconds = 30});
    // The core is created and initialised by hand because the open request hangs for 30 seconds
    // and start-up cannot finish. The last check confirms that the report went out while the SDK
    // was still not ready.
    GameObject::Create("sdk").Add<TundrelCore>();
    Step();
    Core().Init();
    Step(3);
    FrameLoop::SetFocus(false);
    ASSERT_TRUE(AwaitRealWork([&] { return !backend.Signed("/v3/session").empty(); }));
    EXPECT_FALSE(Core().sdkIsReady);
}

TEST_F(SessionTest, ALostAndARegainedNetworkAreEachAnnouncedOnce) {
    ASSERT_TRUE(Start());
    std::vector<bool> changes;
    TundrelCore::OnInternetConnectionChanged().Subscribe(this,
                                                         [&](bool isConnected) { changes.push_back(isConnected); });
    // These frames pass with the network up, and the final list shows that they announce nothing.
    // Each later state also lasts three frames but appears only once.
    Step(3);
    Native().SetNetworkReachable(false);
    Step(3);
    Native().SetNetworkReachable(true);
    Step(3);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(SessionTest, CountersKeepTheLastTenResultsAndTheSessionsRevenue) {
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    EXPECT_EQ(counters.GetTotalSessionCount(), 1);
    EXPECT_EQ(counters.GetDailySessionCount(), 1);
    EXPECT_EQ(counters.GetLastRecordedDate(), LocalDateText());
    counters.IncrementDailySessionCount();
    EXPECT_EQ(counters.GetDailySessionCount(), 2);

    // Twelve results go in and the oldest two, both W, fall out, leaving the ten from the first F
    // onwards.
    for (const char result : std::string("WWFWFFWWWFFW")) counters.UpdateLastXLevelsFailCount(result);
    EXPECT_EQ(counters.GetLastXLevelsFailCount(), "FWFFWWWFFW");

    StoredSettings::SetFloat(MetaDataUtils::LtvKey, 1.5f);
    // The flush keeps 1.5 as the session's starting point, so raising the stored total to 2.0
    // gives 0.5 for this session.
    counters.FlushSession();
    StoredSettings::SetFloat(MetaDataUtils::LtvKey, 2.0f);
    EXPECT_FLOAT_EQ(counters.GetSessionAdLtv(), 0.5f);
}

TEST_F(SessionTest, OfferHistoryKeepsTheLastTenAndCountsEveryShowing) {
    OfferHistory& offers = OfferHistory::GetInstance();
    // Timestamps run from 0 to 10 and the eleventh offer pushes out number 0, so the list starts
    // at 1. Nine starters remain in it, but the count still says 10 because it covers every
    // showing.
    for (int i = 0; i < 11; ++i) offers.AddOffer(Json{{"offer_name", i < 10 ? "starter" : "gold"}, {"timestamp", i}});
    EXPECT_EQ(offers.GetOfferList().size(), 10u);
    EXPECT_EQ(offers.GetOfferList().front()["timestamp"], 1);
    EXPECT_EQ(offers.GetSessionOfferList().size(), 10u);
    EXPECT_EQ(offers.offerCounts.at("starter").count, 10);

    // First showings are kept by offer and place, joined as gold_menu. The later 9 does not
    // replace the 5, and the shop has an entry of its own.
    offers.AddFirstOffer(Json{{"offer_name", "gold"}, {"timestamp", 5}}, "menu");
    offers.AddFirstOffer(Json{{"offer_name", "gold"}, {"timestamp", 9}}, "menu");
    offers.AddFirstOffer(Json{{"offer_name", "gold"}, {"timestamp", 7}}, "shop");
    EXPECT_EQ(offers.firstOfferTimestamps.at("gold_menu").timestamp, 5);
    EXPECT_EQ(offers.firstOfferTimestamps.at("gold_shop").timestamp, 7);
    offers.AddPurchasedOffer("gold");

    // What a new process reads back: the all-time list survives, the session's does not.
    StoredSettings::SetString(OfferHistory::OfferCountsKey, "{\"list\":[{\"key\":\"a\"},{\"key\":\"a\"}]}");
    // Emptying the members leaves the stored values as the only source, so whatever InitOffers
    // brings back was read from storage.
    offers.offerQueue.clear();
    offers.offerCounts.clear();
    offers.firstOfferTimestamps.clear();
    offers.InitOffers();
    EXPECT_EQ(offers.GetOfferList().size(), 10u);
    EXPECT_THAT(offers.GetPurchasedOffers(), testing::ElementsAre("gold"));
    EXPECT_EQ(offers.offerCounts.size(), 1u);  // read as far as the damage, and no further
}

}  // namespace
}  // namespace test
