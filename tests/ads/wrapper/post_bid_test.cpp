/*
 * Tests post-bid chains, in which several ad units are asked in turn and each price already loaded
 * raises the floor for the next request. The first tests drive a chain directly, with prices and
 * readiness given by hand. The wrapper tests script the local mediation's units, set the chain in
 * the open response before Start(), and then follow loading, showing, closing and refilling over
 * simulated time.
 */
#include "ads/wrapper/post_bid.h"

#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/sdk_wrapper_test.h"

#include <cmath>

namespace test {
namespace {

using ads::PentraxAdNetworkIDs;
using ads::PostBidAdUnitManager;
using ads::PostBidAdUnitState;
using ads::PostbidResolvedChain;
using ads::PXAdvertisementManager;
using ads::PXRewardedAdResult;
using platform::AdFormat;
using platform::LocalAdScript;
using publisher::PostbidAdunitConfig;
using publisher::PostbidAdunitsConfig;

// A slot that is switched on. With maxFailCycles left at 0, a test that does not care about
// switching units off can leave it out.
PostbidAdunitConfig Slot(int order, double multiplier, int maxRetry, int maxFailCycles = 0) {
    return {.enabled = true,
            .multiplier = multiplier,
            .max_retry = maxRetry,
            .max_consecutive_fail_cycles = maxFailCycles,
            .order = order};
}

// Gives null when the section is switched off or has no enabled slot, so callers check the result
// before using it.
std::unique_ptr<PostBidAdUnitManager> Chain(const PostbidAdunitsConfig& section) {
    return PostBidAdUnitManager::Create(PostbidResolvedChain::TryFromAdChain(section, "a", "b", "c", "postbid_x"));
}

TEST(PostBidChainTest, SlotsAreOrderedWithTheirBudgetsAndNamesAndFloorsRiseFromTheLastLoad) {
    // The slots are given out of order on purpose: b has order 1, while a and c share order 2, so
    // the chain must become b, a, c.
    PostbidAdunitsConfig section{.enabled = true,
                                 .disable_unit_after_consecutive_fail_cycles = true,
                                 .adunit_a = Slot(2, 0, 0, 2),
                                 .adunit_b = Slot(1, 1.25, -3),
                                 .adunit_c = Slot(2, 2, 4, 5)};
    auto chain = Chain(section);
    ASSERT_NE(chain, nullptr);
    const auto& units = chain->Config().Units;
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].Id, "b");
    EXPECT_EQ(units[1].Id, "a") << "equal orders keep the slots' order";
    EXPECT_EQ(units[2].Id, "c");
    // The negative budget of -3 is brought to -1, which stands for retries without end, as the
    // loop over the first unit shows further down.
    EXPECT_EQ(units[0].MaxRetryCount, -1);
    EXPECT_EQ(units[1].MaxRetryCount, 1) << "a budget of 0 retries once";
    EXPECT_EQ(units[0].MaxConsecutiveFailCycles, -1) << "the first unit is never switched off";
    EXPECT_EQ(units[1].MaxConsecutiveFailCycles, 2);
    EXPECT_EQ(units[1].PostbidAdUnitName, "postbid_x_adunit_a");

    EXPECT_FALSE(chain->TryGetFloorPrice(chain->GetUnit("b"))) << "the first unit has no floor";
    EXPECT_FALSE(chain->TryGetFloorPrice(chain->GetUnit("a"))) << "nothing loaded yet";
    chain->UpdateLastEcpm(chain->GetUnit("b"), 1.5);
    // The floor is the last eCPM times the unit's multiplier, written with two decimals: 1.5 * 1
    // gives "1.50".
    EXPECT_EQ(chain->TryGetFloorPrice(chain->GetUnit("a")), "1.50") << "a multiplier of 0 counts as 1";
    chain->UpdateLastEcpm(chain->GetUnit("a"), 1.5);
    // Replaces the configured multiplier of 2, so that rounding shows: 1.5 * 1.25 = 1.875, which
    // becomes "1.88".
    chain->GetUnit("c")->FloorMultiplier = 1.25;
    EXPECT_EQ(chain->TryGetFloorPrice(chain->GetUnit("c")), "1.88");
    for (const double bad : {-1.0, std::nan(""), HUGE_VAL}) chain->UpdateLastEcpm(chain->GetUnit("a"), bad);
    EXPECT_DOUBLE_EQ(chain->GetUnit("a")->LastECPM, 1.5) << "invalid eCPMs are ignored";
    // This eCPM is finite and so is accepted, but times 1.25 it exceeds the largest double and
    // becomes infinite.
    chain->UpdateLastEcpm(chain->GetUnit("a"), 1.7e308);
    EXPECT_FALSE(chain->TryGetFloorPrice(chain->GetUnit("c"))) << "a floor that is no finite amount is no floor";

    PostBidAdUnitState* first = chain->GetUnit("b");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(chain->HasRetryAttemptsLeft(first)) << "the first unit retries for ever";
    PostBidAdUnitState* second = chain->GetUnit("a");
    // With a budget of 1, the first question spends the retry, the second finds none left and
    // refills the budget, and the third succeeds again. Asking therefore changes the state and is
    // no plain query.
    EXPECT_TRUE(chain->HasRetryAttemptsLeft(second));
    EXPECT_FALSE(chain->HasRetryAttemptsLeft(second));
    EXPECT_TRUE(chain->HasRetryAttemptsLeft(second)) << "a used-up budget starts again";

    EXPECT_FALSE(Chain({.enabled = false, .adunit_a = Slot(0, 1, 1)}));
    EXPECT_FALSE(Chain({.enabled = true})) << "no enabled slot";
}

TEST(PostBidChainTest, ReadinessScansFromTheCycleStartThenTheWholeChain) {
    auto chain = Chain({.enabled = true, .adunit_a = Slot(0, 1, 1), .adunit_b = Slot(1, 1, 1)});
    // The chain is a, b and the cycle starts at b. The priority scan runs from b onwards and
    // misses the ready a, which the scan of the whole chain still finds.
    chain->SetCycleStartUnit("b");
    const auto onlyA = [](const std::string& id) { return id == "a"; };
    EXPECT_EQ(chain->GetHighestPriorityReadyUnit(onlyA), nullptr);
    ASSERT_NE(chain->GetAnyReadyUnit(onlyA), nullptr);
    EXPECT_EQ(chain->GetAnyReadyUnit(onlyA)->Id, "a");
}

/// The wrapper with an open response that runs post-bid chains over three local units.
class PostBidWrapperTest : public SdkWrapperTest {
protected:
    PostBidWrapperTest() {
        // These ids are the names under which the tests script the units and look up their floors.
        PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitA = "int-a";
        PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitB = "int-b";
        PentraxAdNetworkIDs::PostbidInterstitialAndroidAdunitC = "int-c";
        PentraxAdNetworkIDs::PostbidRewardedAndroidAdunitA = "rw-a";
    }

    // A reference into the core's open response. Tests change it before Start(), so that the
    // wrapper finds the chain there.
    publisher::AdConfig& AdConfig() { return Core().openResponse.ad_config; }

    std::optional<std::string> Floor(const std::string& unit) const {
        // The map is keyed by unit and parameter name. No entry means that the unit was asked
        // without a floor, which is a different answer from a floor of zero.
        const auto found = local.unitParameters.find({unit, platform::LocalMediation::PriceFloorKey});
        return found == local.unitParameters.end() ? std::nullopt : std::optional(found->second);
    }
};

TEST_F(PostBidWrapperTest, EachLoadAsksTheNextUnitAboveItsPriceAndTheBestLoadedUnitShows) {
    AdConfig().postbid_interstitial = {
        .enabled = true, .adunit_a = Slot(0, 1, 1), .adunit_b = Slot(1, 1.5, 1), .adunit_c = Slot(2, 1.5, 1)};
    // Revenue is per impression and the floor per thousand. Unit a earns 0.002, an eCPM of 2.00,
    // so b is asked for 2.00 * 1.5 = 3.00. Unit b has 4.00, so c is asked for 6.00, which its 5.00
    // does not reach.
    local.Script("int-a", LocalAdScript{.revenue = 0.002});
    local.Script("int-b", LocalAdScript{.revenue = 0.004});
    local.Script("int-c", LocalAdScript{.revenue = 0.005});
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
    EXPECT_FALSE(Floor("int-a")) << "the chain's first unit has no floor";
    EXPECT_EQ(Floor("int-b"), "3.00");
    ASSERT_TRUE(StepUntil([&] { return Floor("int-c").has_value(); }, 2));
    EXPECT_EQ(Floor("int-c"), "6.00");
    StepSeconds(20);  // int-c fills below its floor: its retry is spent and int-b is ready, so nothing more is asked
    EXPECT_FALSE(local.IsReady(AdFormat::Interstitial, "int-c"));
    EXPECT_TRUE(local.IsReady(AdFormat::Interstitial, "int-a"));
    EXPECT_TRUE(local.IsReady(AdFormat::Interstitial, "int-b"));

    wrapper.showInterstitial("Other");
    EXPECT_FALSE(local.IsReady(AdFormat::Interstitial, "int-b")) << "the best loaded unit shows";
    EXPECT_TRUE(local.IsReady(AdFormat::Interstitial, "int-a"));
    ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    StepSeconds(1);
    // Index 1 is int-b, the second unit of the chain.
    EXPECT_EQ(wrapper.PostBidChain(AdFormat::Interstitial)->CycleStartIndex(), 1)
        << "the shown unit starts the next cycle";
    EXPECT_TRUE(local.IsReady(AdFormat::Interstitial, "int-b")) << "refilled from the cycle start";
}

TEST_F(PostBidWrapperTest, AUnitThatLoadsButNeverDisplaysEndsTheRequestAsFailed) {
    AdConfig().postbid_rewarded = {.enabled = true, .adunit_a = Slot(0, 1, 1)};
    // The unit fills but refuses to display, so the failure comes after the show call and not
    // while loading.
    local.Script("rw-a", LocalAdScript{.display = false});
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isRewardedVideoAvailable(); }, 5));
    wrapper.showRewardedVideo("Other", "Other", "");
    // Ten seconds give the unit time to load again. A single result in the list shows that the
    // reloaded ad was not shown for the request that had already failed.
    StepSeconds(10);
    EXPECT_EQ(results, std::vector{PXRewardedAdResult::Failed});
    EXPECT_TRUE(wrapper.isRewardedVideoAvailable()) << "the unit is loaded again, waiting for the next request";
}

TEST_F(PostBidWrapperTest, AUnitThatFailsItsWholeBudgetCycleAfterCycleIsSwitchedOffAndTheChainStopsBeforeIt) {
    // Unit b's budget of 0 counts as one retry, so each failed cycle costs two requests. Its limit
    // of 2 failed cycles switches it off after four failures. Unit a fills throughout, which keeps
    // something to show and so lets each cycle end.
    AdConfig().postbid_interstitial = {.enabled = true,
                                       .disable_unit_after_consecutive_fail_cycles = true,
                                       .adunit_a = Slot(0, 1, 1),
                                       .adunit_b = Slot(1, 1, 0, 2)};
    local.Script("int-b", LocalAdScript{.fill = false});
    int failures = 0;
    // Subscribed before Start(), so that no early failure goes uncounted.
    PXAdvertisementManager::OnPentraxAdsInterstitialFailedEvent().Subscribe(
        this, [&](const ads::MediationCompatError&) { ++failures; });
    auto& wrapper = Start();
    // The totals after each cycle: 2 after the first, 4 after the second, and still 4 after the
    // third, because int-b is no longer asked.
    for (const int expected : {2, 4, 4}) {
        ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady(); }, 5));
        StepSeconds(10);  // a request and one retry of int-b, after waits of 2 and 4 seconds
        EXPECT_EQ(failures, expected) << "the third cycle stops at int-a";
        // Showing and closing int-a uses up the loaded ad and starts the next cycle.
        wrapper.showInterstitial("Other");
        ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    }
}

}  // namespace
}  // namespace test
