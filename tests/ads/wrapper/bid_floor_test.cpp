/*
 * Checks the bid floor mode of the ads wrapper, in which each full-screen format has a High, a Mid
 * and a Normal unit in place of one plain unit. The fixture switches the mode on in the open
 * response, FillUnits() supplies the unit ids, and Start() then runs the wrapper over the local
 * mediation. Scripts for single units force a failed load or display, and the tests watch which
 * unit is shown, refilled or retried next.
 */
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/sdk_wrapper_test.h"

namespace test {
namespace {

using ads::PentraxAdNetworkIDs;
using ads::PXRewardedAdResult;
using platform::AdFormat;
using platform::LocalAdScript;

/// The wrapper with an open response that switches the High, Mid and Normal units on.
class BidFloorTest : public SdkWrapperTest {
protected:
    BidFloorTest() {
        publisher::AdConfig& config = Core().openResponse.ad_config;
        config.bidfloor_enabled = config.bidfloor_int_enabled = config.bidfloor_rw_enabled = true;
    }

    // Writes the static ids the wrapper takes its units from, so it is called before Start().
    // Without it the switches alone do not make the bid floor active, as the last test shows.
    static void FillUnits() {
        PentraxAdNetworkIDs::InterstitialHighAdUnitAndroid = "int-high";
        PentraxAdNetworkIDs::InterstitialMidAdUnitAndroid = "int-mid";
        PentraxAdNetworkIDs::InterstitialNormalAdUnitAndroid = "int-normal";
        PentraxAdNetworkIDs::RewardedHighAdUnitAndroid = "rw-high";
        PentraxAdNetworkIDs::RewardedMidAdUnitAndroid = "rw-mid";
        PentraxAdNetworkIDs::RewardedNormalAdUnitAndroid = "rw-normal";
    }

    // True only if each listed unit is ready at the same moment; one that has been shown no longer
    // counts.
    bool AllLoaded(AdFormat format, std::initializer_list<const char*> units) const {
        return std::ranges::all_of(units, [&](const char* unit) { return local.IsReady(format, unit); });
    }
};

TEST_F(BidFloorTest, HighLoadsThenMidThenNormalAndTheBestWaitingUnitShowsAndRefillsFromHigh) {
    FillUnits();
    auto& wrapper = Start();
    EXPECT_EQ(local.extraParameters["disable_b2b_ad_unit_ids"], "rw-high,rw-mid,rw-normal")
        << "the rewarded list is given last, under the same key";
    EXPECT_EQ((local.unitParameters[{"int-mid", "disable_auto_retries"}]), "true");
    ASSERT_TRUE(StepUntil([&] { return AllLoaded(AdFormat::Interstitial, {"int-high", "int-mid", "int-normal"}); }, 5));
    EXPECT_FALSE(local.IsReady(AdFormat::Interstitial, PentraxAdNetworkIDs::InterstitialAdUnitAndroid))
        << "the plain unit is not asked for";
    ASSERT_TRUE(wrapper.isInterstitialReady());
    // Kept before the show, so that the refill can be measured as exactly one further cycle.
    const int cycle = wrapper.interstitialCycleId;

    wrapper.showInterstitial("level_end");
    // The show takes the best waiting unit, High, and leaves Mid and Normal loaded for later.
    EXPECT_FALSE(local.IsReady(AdFormat::Interstitial, "int-high"));
    EXPECT_TRUE(AllLoaded(AdFormat::Interstitial, {"int-mid", "int-normal"}));
    // Close() is tried on each step, because the ad opens some frames after the request.
    ASSERT_TRUE(StepUntil([&] { return local.Close(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return local.IsReady(AdFormat::Interstitial, "int-high"); }, 2))
        << "hidden asks for High again";
    EXPECT_EQ(wrapper.interstitialCycleId, cycle + 1) << "a request of High starts a cycle";
}

TEST_F(BidFloorTest, AFailedHighRetriesMidAndTheWaitingMidShows) {
    FillUnits();
    // With High and Normal both unfilled, Mid is the one unit that can make the wrapper ready.
    local.Script("int-high", LocalAdScript{.fill = false});
    local.Script("int-normal", LocalAdScript{.fill = false});
    auto& wrapper = Start();
    StepSeconds(1.5);
    EXPECT_FALSE(wrapper.isInterstitialReady()) << "High failed; Mid waits for the retry";
    ASSERT_TRUE(StepUntil([&] { return local.IsReady(AdFormat::Interstitial, "int-mid"); }, 3));
    ASSERT_TRUE(wrapper.isInterstitialReady());
    wrapper.showInterstitial("level_end");
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "interstitial"; }, 1));
    // The wrapper shows no unit name, so the used-up readiness tells which unit was on screen.
    EXPECT_FALSE(local.IsReady(AdFormat::Interstitial, "int-mid")) << "Mid was the unit shown";
}

TEST_F(BidFloorTest, ARewardedHighThatCannotDisplayFailsAndAsksForMid) {
    FillUnits();
    // High fills but cannot display, so it counts as the best waiting unit and is picked first.
    local.Script("rw-high", LocalAdScript{.display = false});
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return AllLoaded(AdFormat::Rewarded, {"rw-high", "rw-mid", "rw-normal"}); }, 5));
    ASSERT_TRUE(wrapper.isRewardedVideoAvailable());
    wrapper.showRewardedVideo("coins", "wheel", "");
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 1));
    EXPECT_EQ(results, std::vector{PXRewardedAdResult::Failed});

    // High was used up by the failed show, and Mid has been loaded since the wait above.
    wrapper.showRewardedVideo("coins", "wheel", "");
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "rewarded"; }, 1)) << "Mid shows next";
    // The extra 0.1 seconds carry the ad safely past the end of its countdown, before which
    // Close() is refused.
    StepSeconds(platform::LocalMediation::RewardedCountdown + 0.1);
    ASSERT_TRUE(local.Close());
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }, 1));
    EXPECT_EQ(results.back(), PXRewardedAdResult::Finished);
}

TEST_F(BidFloorTest, SwitchesOnWithoutUnitsKeepThePlainUnits) {
    auto& wrapper = Start();
    ASSERT_TRUE(StepUntil([&] { return wrapper.isInterstitialReady() && wrapper.isRewardedVideoAvailable(); }, 5));
    // Ready ads therefore come from the plain units, and no unit list is handed to the mediation.
    EXPECT_FALSE(wrapper.IsBidFloorActive(AdFormat::Interstitial));
    EXPECT_FALSE(local.extraParameters.contains("disable_b2b_ad_unit_ids"));
}

}  // namespace
}  // namespace test
