/*
 * Walks the trackers of interstitial and rewarded ads through their steps. RefreshAd makes a fresh
 * tracker, and the static step methods then change the tracker passed to them, so the order of
 * calls decides which event type, result and placement it holds at each check.
 */
#include "ads/wrapper/placement_trackers.h"

#include "support/engine_test.h"

namespace test {
namespace {

using ads::PentraxInterstitialAd;
using ads::PentraxRewardedAd;

using PlacementTrackerTest = EngineTest;

TEST_F(PlacementTrackerTest, EachRequestGetsItsOwnIdAndStepsSetTheirTypeAndResult) {
    const PentraxInterstitialAd first = PentraxInterstitialAd::RefreshAd();
    PentraxInterstitialAd second = PentraxInterstitialAd::RefreshAd();
    EXPECT_EQ(first._result, -1);
    EXPECT_EQ(first.adUuid.size(), 26u);
    EXPECT_NE(first.adUuid, second.adUuid);
    // The step takes the source as text, which GetEnumMemberValue gives for an enum member:
    // LevelComplete becomes "level_complete".
    PentraxInterstitialAd::ShowCalled(second,
                                      GetEnumMemberValue(PentraxInterstitialAd::InterstitialAdSource::LevelComplete));
    EXPECT_EQ(second._source, "level_complete");
    EXPECT_EQ(second._result, -1) << "a show call keeps the last result";
    PentraxInterstitialAd::VideoAdReady(second, ads::MediationInfo("c1", "Local", ""));
    EXPECT_EQ(second.mediation_info, "c1|Local|");
    PentraxInterstitialAd::VideoFailedToPlay(second);
    EXPECT_EQ(second._eventType, PentraxInterstitialAd::InterstitialAdEventType::ShowFailed);
    EXPECT_EQ(second._result, 2);

    PentraxRewardedAd rewarded = PentraxRewardedAd::RefreshAd();
    PentraxRewardedAd::ShowTapped(rewarded, GetEnumMemberValue(PentraxRewardedAd::RewardedAdCategory::Gatcha),
                                  GetEnumMemberValue(PentraxRewardedAd::RewardedAdSource::Shop), "sword");
    PentraxRewardedAd::VideoSkipped(rewarded);
    // The first 52 characters end inside the name adUuid, before the id itself, which differs for
    // each request. The text of the member Gatcha is "gotcha".
    EXPECT_EQ(rewarded.ToString().substr(0, 52), "_category: gotcha, _source: shop, _item: sword, adUu");
    EXPECT_EQ(rewarded._eventType, PentraxRewardedAd::RewardedAdEventType::Skipped);
    EXPECT_EQ(rewarded._result, 0);
}

}  // namespace
}  // namespace test
