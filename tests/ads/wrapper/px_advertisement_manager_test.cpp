/*
 * Runs the advertisement wrapper against the local mediation, from its start through loading,
 * showing, retrying and reporting revenue. The wrapper is one shared instance, so the fixture
 * subscribes to its events on construction and resets it on destruction. Time passes only when a
 * test steps the engine, and tests therefore wait with StepUntil, whose limit is in simulated
 * seconds. Scripts set on the local mediation decide whether a unit fills, displays and pays.
 */
#include "ads/wrapper/px_advertisement_manager.h"

#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "platform/local/local_mediation.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ads::PentraxAdNetworkIDs;
using ads::PXAdvertisementManager;
using ads::PXRewardedAdResult;
using platform::AdFormat;
using platform::LocalAdScript;

/// The wrapper over the local mediation, started as the game starts it.
class PXAdvertisementManagerTest : public EngineTest {
protected:
    PXAdvertisementManagerTest() {
        PXAdvertisementManager::OnPentraxAdsSdkInitializedEvent().Subscribe(this, [this] { ++initialized; });
        PXAdvertisementManager::OnImpressionPaid().Subscribe(
            this,
            [this](std::string_view format, const platform::AdInfo& info) { paid.emplace_back(format, info.revenue); });
    }
    // The instance and its callback, which captures this fixture, would otherwise outlive the
    // test.
    ~PXAdvertisementManagerTest() override { PXAdvertisementManager::Reset(); }

    PXAdvertisementManager& Start() {
        auto& wrapper = PXAdvertisementManager::Instance();
        // The callback is set before init, so that it is in place for the first rewarded result.
        wrapper.rewardedAdResultCallback = [this](PXRewardedAdResult result) { results.push_back(result); };
        wrapper.init(false);
        // Initialization ends on a later frame, so this waits for the event. It has to be an
        // EXPECT, because ASSERT macros return without a value and do not compile in a function
        // that returns one.
        EXPECT_TRUE(StepUntil([&] { return initialized > 0; }, 5));
        return wrapper;
    }

    PXAdvertisementManager& StartWithRewarded() {
        auto& wrapper = Start();
        EXPECT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5));
        return wrapper;
    }

    platform::LocalMediation& local = platform::LocalAds();
    int initialized = 0;
    std::vector<PXRewardedAdResult> results;
    std::vector<std::pair<std::string, double>> paid;
};

TEST_F(PXAdvertisementManagerTest, StartsOnALaterFrameAndLoadsBothFullScreenFormats) {
    auto& wrapper = PXAdvertisementManager::Instance();
    wrapper.init(false);
    // init only schedules the start: nothing is initialized when it returns, and one frame later
    // no ad is loaded yet.
    EXPECT_FALSE(wrapper.IsMediationInitialized());
    Step();
    EXPECT_FALSE(wrapper.isInterstitialReady());
    ASSERT_TRUE(StepUntil([&] { return initialized == 1; }, 5));
    EXPECT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady() && wrapper.isRewardedVideoAvailable(); }, 5));
    // A second start after the first has finished must be ignored, which the unchanged event count
    // shows a second later.
    wrapper.InitMediation("again");
    StepSeconds(1);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(wrapper.RetryWaits(), (std::vector<int>{2, 4, 8, 16}));
}

TEST_F(PXAdvertisementManagerTest, RefusesRewardedAndBannerBeforeMediationStarts) {
    auto& wrapper = PXAdvertisementManager::Instance();
    EXPECT_FALSE(wrapper.isRewardedVideoAvailable());
    wrapper.showRewardedVideo("coins", "wheel", "");
    EXPECT_EQ(wrapper.GetBannerHeight(), -1);
    Step();
    EXPECT_TRUE(results.empty());
    // Each of the three calls above, the query, the show and the banner height, logs the refusal
    // once.
    const auto refusals = std::ranges::count_if(logLines, [](const std::string& line) {
        return line.find(PXAdvertisementManager::NotInitializedError) != std::string::npos;
    });
    EXPECT_EQ(refusals, 3);
}

TEST_F(PXAdvertisementManagerTest, AWatchedRewardedAdFinishesOnceAndASkippedOneSkips) {
    auto& wrapper = StartWithRewarded();
    wrapper.showRewardedVideo("coins", "wheel", "spin");
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "rewarded"; }, 1));
    EXPECT_FALSE(wrapper.isRewardedVideoAvailable()) << "a show uses up readiness";
    // The ad counts as watched when its countdown is over. The extra 0.1 seconds take the close
    // safely past that moment.
    StepSeconds(platform::LocalMediation::RewardedCountdown + 0.1);
    ASSERT_TRUE(local.Close());
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 1));
    // A few more frames give a second result the chance to arrive, so that the check for exactly
    // one means something.
    Step(5);
    EXPECT_EQ(results, std::vector<PXRewardedAdResult>{PXRewardedAdResult::Finished});
    EXPECT_EQ(paid.size(), 1u);

    ASSERT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5)) << "refilled after hidden";
    wrapper.showRewardedVideo("coins", "wheel", "spin");
    // Skip() is tried on every step until it succeeds, since the ad is not yet on screen right
    // after the show call.
    ASSERT_TRUE(StepUntil([&] { return local.Skip(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }, 1));
    EXPECT_EQ(results.back(), PXRewardedAdResult::Skipped);
}

TEST_F(PXAdvertisementManagerTest, AnUndisplayedRewardedAdFails) {
    // The unit loads but does not display, so readiness is reached and the show itself fails.
    // Without an impression there is no revenue event either.
    local.Script(PentraxAdNetworkIDs::RewardedAdUnitAndroid, LocalAdScript{.display = false});
    auto& wrapper = StartWithRewarded();
    wrapper.showRewardedVideo("coins", "wheel", "spin");
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 1));
    EXPECT_EQ(results, std::vector<PXRewardedAdResult>{PXRewardedAdResult::Failed});
    EXPECT_TRUE(paid.empty());
}

TEST_F(PXAdvertisementManagerTest, FailedLoadsRetryAfterGrowingWaitsThatWrapAndResetOnALoad) {
    local.Script(PentraxAdNetworkIDs::InterstitialAdUnitAndroid, LocalAdScript{.fill = false});
    int failures = 0;
    PXAdvertisementManager::OnPentraxAdsInterstitialFailedEvent().Subscribe(
        this, [&](const ads::MediationCompatError&) { ++failures; });
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return failures == 1; }, 3));
    // The waits run through 2, 4, 8 and 16 seconds and then begin again at 2. The first failure
    // has already been counted above, so each round covers one wait and the failure that follows
    // it.
    for (const int wait : {2, 4, 8, 16, 2}) {
        const int before = failures;
        // Each failure must fall within a quarter second of its wait. For a wait of 4, nothing may
        // happen for 3.75 seconds, and the failure must come before 4.25.
        StepSeconds(wait - 0.25);
        EXPECT_EQ(failures, before) << "too early for the wait of " << wait;
        EXPECT_TRUE(StepUntil([&] { return failures == before + 1; }, 0.5)) << "the wait of " << wait;
    }
    // Removing the script lets the unit fill again. The next wait is 4 seconds, which fits into
    // the limit of 5.
    local.Script(PentraxAdNetworkIDs::InterstitialAdUnitAndroid, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
    // Back at the first wait. Without the reset by the successful load, the sequence would have
    // gone on.
    EXPECT_EQ(wrapper.NextRetryWait(AdFormat::Interstitial), 2);
}

TEST_F(PXAdvertisementManagerTest, AnInterstitialShowsUntilClosedAndRefills) {
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
    int dismissed = 0;
    PXAdvertisementManager::OnPentraxAdsInterstitialDismissedEvent().Subscribe(this, [&] { ++dismissed; });
    wrapper.showInterstitial("level_end");
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "interstitial"; }, 1));
    Step();
    EXPECT_FALSE(wrapper.isInterstitialReady());
    // The ad stays on screen until it is closed here; the dismissed event and the refill both
    // follow from that.
    ASSERT_TRUE(local.Close());
    ASSERT_TRUE(StepUntil([&] { return dismissed == 1; }, 1));
    EXPECT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 2));
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(PXAdvertisementManagerTest, RevenueThatIsNegativeOrNotANumberIsNotPaid) {
    // NaN needs its own case, because every ordered comparison with it is false and a plain test
    // for values below zero would let it through.
    for (const double revenue : {-0.5, std::nan("")}) {
        local.Script(PentraxAdNetworkIDs::InterstitialAdUnitAndroid, LocalAdScript{.revenue = revenue});
        auto& wrapper = Start();
        ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
        wrapper.showInterstitial("level_end");
        ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
        // The revenue event would arrive on a later frame, so some frames must pass before its
        // absence proves anything.
        Step(3);
        EXPECT_TRUE(paid.empty()) << revenue;
        // Each revenue needs a fresh wrapper. The counter must go back to 0 as well, or the next
        // Start() would take the earlier initialization for its own. The subscriptions made in the
        // constructor serve the second round too.
        PXAdvertisementManager::Reset();
        initialized = 0;
    }
}

}  // namespace
}  // namespace test
