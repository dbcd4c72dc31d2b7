/*
 * Checks the rules that decide whether an interstitial or a banner may show, and which reason is
 * given when several could apply. Each test sets up DisplayRules directly, steps the clock and
 * reads the verdict.
 */
#include "ads/wrapper/display_rules.h"

#include "publisher/core/remote_config.h"
#include "publisher/session/monitoring.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ads::AdShowResult;
using ads::DisplayRules;

using DisplayRulesTest = EngineTest;

TEST_F(DisplayRulesTest, TheIntervalThenTheFirstLevelAndTheFrequencyDecideWithTheDefaults) {
    DisplayRules rules;
    rules.InitInterstitialRules();
    rules.InitBannerRules();
    StepSeconds(100);
    rules.OnInterstitialDisplayed(15);
    // 30 seconds after the display the cooldown still holds; at 61 it is over and the level rules
    // get their turn.
    StepSeconds(30);
    EXPECT_FALSE(rules.IsTimerReady(static_cast<float>(Time::Real())));
    EXPECT_EQ(rules.ShouldShowInterstitial(), AdShowResult::TimerCooldown);
    StepSeconds(31);
    // The last ad was shown at level 15. Level 15 is still too low, 16 is high enough but just one
    // level on, and 17, two levels on, is allowed.
    const std::pair<int, AdShowResult> cases[] = {
        {15, AdShowResult::LevelNotReached}, {16, AdShowResult::LevelFrequency}, {17, AdShowResult::Allowed}};
    for (const auto& [level, result] : cases) {
        publisher::MonitoringUtils::GetInstance().SetCurrentLevel(level, "");
        EXPECT_EQ(rules.ShouldShowInterstitial(), result) << level;
    }
    EXPECT_EQ(rules.ShouldShowBanner(), AdShowResult::BannerDisabled);
    // The level is still 17, which was allowed a moment ago, so the ad-free day overrides it.
    rules._isAdFreeDay = true;
    EXPECT_EQ(rules.ShouldShowInterstitial(), AdShowResult::AdFreePeriod);
}

TEST_F(DisplayRulesTest, AFirstDelayOpensOnTheTickAfterItRanOut) {
    publisher::RemoteConfig::GetInstance().Init(
        DumpJson({{"data", {{"keys", {"vorneth_ads_first_interstitial_delay"}}, {"values", {"3"}}}}}));
    DisplayRules rules;
    rules.InitInterstitialRules();
    // The waits add up to 0.5, 3.5 and 4.5 seconds: at 3.5 the 3-second delay has run out but the
    // lock still holds, and at 4.5 it is open.
    const std::pair<double, bool> ticks[] = {{0.5, true}, {3, true}, {1, false}};
    for (const auto& [seconds, isLocked] : ticks) {
        StepSeconds(seconds);
        EXPECT_EQ(rules.ShouldShowInterstitial() == AdShowResult::FirstDelayLock, isLocked) << Time::Real();
        EXPECT_EQ(rules.IsTimerReady(static_cast<float>(Time::Real())), !isLocked) << Time::Real();
    }
}

}  // namespace
}  // namespace test
