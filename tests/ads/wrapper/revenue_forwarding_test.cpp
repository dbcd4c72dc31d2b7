/*
 * Follows ad revenue from a shown ad to attribution and to the store that forwards it to the
 * social network as purchases. The first fixture feeds amounts directly to the store and imitates
 * restarts by making it again from the saved settings. The second runs the wrapper over the local
 * mediation, with a core that holds an attribution adapter, and reads the outcome from the
 * recorded service calls. Both the store and the wrapper are shared instances that the fixture
 * resets after each test.
 */
#include "ads/wrapper/revenue_forwarding.h"

#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "engine/core/stored_settings.h"
#include "platform/local/local_mediation.h"
#include "platform/local/local_services.h"
#include "publisher/adapters/local_adapters.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "support/engine_test.h"

#include <cmath>

namespace test {
namespace {

using ads::RevenueForwardingUtils;

class RevenueForwardingTest : public EngineTest {
protected:
    ~RevenueForwardingTest() override {
        RevenueForwardingUtils::Reset();
        ads::PXAdvertisementManager::Reset();
    }

    // Puts the first-open time at the present, which places the test inside the first day that a
    // first forward requires.
    static void InstalledNow() {
        publisher::Utils::SaveToFile(publisher::TundrelConstants::FIRST_OPEN_TS,
                                     std::to_string(publisher::Utils::Timestamp()));
    }

    /// A new run: the store is made again from what the last one left.
    static RevenueForwardingUtils& NewRun() {
        RevenueForwardingUtils::Reset();
        // A threshold of 1000 and a divisor of 10: later forwards then go out at each 1000 / 10 =
        // 100.
        return RevenueForwardingUtils::GetInstance(1000, 10);
    }

    /// The amounts of the purchases that reached the social network.
    static std::vector<float> Forwarded() {
        std::vector<float> amounts;
        // Other services and other events are recorded in the same list, so both the service and
        // the event name are checked.
        for (const auto& call : platform::LocalServiceCalls())
            if (call.service == "social_network" && call.arguments["name"] == "purchase")
                amounts.push_back(call.arguments["valueToSum"].get<float>());
        return amounts;
    }
};

TEST_F(RevenueForwardingTest, TheFirstForwardTakesTheWholeThresholdThenEveryTenthOfItAcrossRuns) {
    InstalledNow();
    EXPECT_DOUBLE_EQ(NewRun().Frequency(), 100);
    // 600 is below the first threshold of 1000, so it is saved for later instead of being
    // forwarded.
    NewRun().UpdateRevenue(600);
    EXPECT_TRUE(Forwarded().empty());
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(RevenueForwardingUtils::RevenueToSendKey), 600);

    RevenueForwardingUtils& second = NewRun();
    EXPECT_DOUBLE_EQ(second.RevenueToSend(), 600);
    // The saved 600 and the new 500 make 1100, which passes 1000. The whole sum goes out, not just
    // the threshold, and the pending amount returns to 0.
    second.UpdateRevenue(500);
    EXPECT_EQ(Forwarded(), (std::vector<float>{1100}));
    EXPECT_EQ(second.RevenueToSend(), 0);

    // Long after install, only a first forward lets later ones through.
    publisher::Utils::SaveToFile(publisher::TundrelConstants::FIRST_OPEN_TS, "0");
    // The first forward is remembered across runs, so the threshold is now 100. 60 stays pending,
    // and with 50 more 110 goes out.
    RevenueForwardingUtils& third = NewRun();
    EXPECT_DOUBLE_EQ(third.Threshold(), 100);
    third.UpdateRevenue(60);
    EXPECT_EQ(Forwarded().size(), 1u);
    third.UpdateRevenue(50);
    EXPECT_EQ(Forwarded(), (std::vector<float>{1100, 110}));
    // The lifetime sum is not reduced by forwards: 600 + 500 + 60 + 50 = 1210.
    EXPECT_DOUBLE_EQ(third.LifeTimeRevenue(), 1210);
}

TEST_F(RevenueForwardingTest, WithoutAFirstDayNothingIsForwardedAndBadRevenueOrFlagsCountForNothing) {
    // Neither text can be read as a flag. Were the first one taken as true, the threshold would be
    // 100 instead of 1000.
    StoredSettings::SetString(RevenueForwardingUtils::FirstForwardKey, "yes");
    StoredSettings::SetString(RevenueForwardingUtils::LockKey, "1");
    RevenueForwardingUtils& utils = NewRun();
    EXPECT_DOUBLE_EQ(utils.Threshold(), 1000) << "an unreadable flag is false";
    // Negative, NaN and infinite amounts change neither the sum nor the settings: even the
    // lifetime key is not written.
    for (const double bad : {-5.0, std::nan(""), HUGE_VAL}) utils.UpdateRevenue(bad);
    EXPECT_DOUBLE_EQ(utils.LifeTimeRevenue(), 0);
    EXPECT_FALSE(StoredSettings::HasKey(RevenueForwardingUtils::LtvKey));
    // Well above the threshold, yet held back. The amount stays pending and is not lost.
    utils.UpdateRevenue(5000);
    EXPECT_TRUE(Forwarded().empty()) << "no first-open time: not within the first day";
    EXPECT_DOUBLE_EQ(utils.RevenueToSend(), 5000);
}

/// The wrapper as the game starts it, inside the SDK with its attribution adapter.
class WrapperRevenueTest : public RevenueForwardingTest {
protected:
    void StartSdk() {
        World::Get().Build([] { GameObject::Create("sdk").Add<publisher::TundrelCore>(); });
        // As the core's start holds it, without the rest of that start.
        auto attribution = std::make_unique<publisher::TundrelAttributionManager>();
        // The slot gets the plain pointer before the move below hands the adapter to the core,
        // which then owns it.
        publisher::TundrelCore::Instance()->AttributionTundrelAdapter = attribution.get();
        publisher::TundrelCore::Instance()->AddAdapters(std::move(attribution));
    }

    ads::PXAdvertisementManager& StartWrapper() {
        // Ready here means that an interstitial is loaded. A test that needs a rewarded ad has to
        // wait for it separately.
        auto& wrapper = ads::PXAdvertisementManager::Instance();
        wrapper.init(false);
        EXPECT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
        return wrapper;
    }

    platform::LocalMediation& local = platform::LocalAds();
};

TEST_F(WrapperRevenueTest, AShownAdsRevenueReachesAttributionAndTheForwardingStore) {
    StartSdk();
    auto& wrapper = StartWrapper();
    wrapper.showInterstitial("Other");
    ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    // Gives the revenue event time to pass through the wrapper to both receivers.
    StepSeconds(1);
    // Counted, because the loop alone would also pass if no call had been recorded at all.
    int reported = 0;
    for (const auto& call : platform::LocalServiceCalls())
        if (call.service == "attribution" && call.operation == "TrackAdRevenue") {
            ++reported;
            EXPECT_DOUBLE_EQ(call.arguments["revenue"].get<double>(), 0.01);
            EXPECT_EQ(call.arguments["callback"]["ad_format"], "Fullscreen");
        }
    EXPECT_EQ(reported, 1);
    // The settings hold a float, so the comparison is with 0.01f and not with the double that
    // attribution received.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(RevenueForwardingUtils::LtvKey), 0.01f);
}

TEST_F(WrapperRevenueTest, ARewardedImpressionCarriesThePlacementOfTheAdThatWasShown) {
    StartSdk();
    auto& wrapper = StartWrapper();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5));
    wrapper.showRewardedVideo("gotcha", "shop", "sword");
    // Skipping still leaves an impression: the revenue is reported although the ad was not watched
    // to its end.
    ASSERT_TRUE(StepUntil([&] { return local.Skip(); }, 1));
    StepSeconds(1);
    const auto found = std::ranges::find_if(platform::LocalServiceCalls(), [](const platform::ServiceCall& call) {
        return call.operation == "TrackAdRevenue" && call.arguments["callback"]["ad_format"] == "Rewarded Video";
    });
    // Ends the test if no call matched, since the next line dereferences the iterator.
    ASSERT_NE(found, platform::LocalServiceCalls().end());
    const Json& placement = found->arguments["callback"];
    EXPECT_EQ(placement["ad_placement_category"], "gotcha");
    EXPECT_EQ(placement["ad_placement_source"], "shop");
    EXPECT_EQ(placement["ad_placement_item"], "sword");
    EXPECT_EQ(placement["network_placement"], "local-slot-" + ads::PentraxAdNetworkIDs::RewardedAdUnitAndroid)
        << "the network's own placement, not the game's";
    EXPECT_EQ(placement["ad_uuid"].get<std::string>().size(), 26u) << DumpJson(placement);
}

TEST_F(WrapperRevenueTest, ConsentAnswersGivenBeforeMediationStartsReachItWhenItStarts) {
    // Has to come before the two answers, which are raised while mediation has not started and
    // must be held until it does.
    ads::PXAdvertisementManager::KeepConsentAnswers();
    publisher::TundrelComplianceManager::OnCCPAStateChangeEvent().Raise(false);
    publisher::TundrelComplianceManager::OnGDPRStateChangeEvent().Raise(true);
    EXPECT_FALSE(local.doNotSell.has_value());
    // The CCPA answer is passed on inverted: false there becomes doNotSell = true. The GDPR answer
    // keeps its sense.
    StartWrapper();
    EXPECT_EQ(local.doNotSell, true);
    EXPECT_EQ(local.hasUserConsent, true);
    publisher::TundrelComplianceManager::OnGDPRStateChangeEvent().Raise(false);
    EXPECT_EQ(local.hasUserConsent, false) << "a later change is passed on at once";
}

}  // namespace
}  // namespace test
