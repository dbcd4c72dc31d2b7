/*
 * Decides whether an interstitial or the banner may appear now and sends an event giving the
 * reason. The two init calls copy remote settings into the fields and start a play-time lock for
 * each kind of ad. A check then tests its conditions in a fixed order, and the first one that
 * refuses becomes the result. The checks record no display themselves: OnInterstitialDisplayed has
 * to follow a real display, because the interval and the level frequency are measured from the
 * time and level it stores.
 */
#include "ads/wrapper/display_rules.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

namespace ads {
namespace {

using publisher::RemoteConfig;

constexpr std::int64_t DayMilliseconds = 86'400'000;

int CurrentLevel() {
    return publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level;
}

// The display stamp and the interstitial check both read this clock, so their difference is an
// elapsed time.
float SinceStartup() {
    return static_cast<float>(Time::Real());
}

// Reached only when the result is AdFreePeriod. The refusal itself comes from _isAdFreeDay; the
// two values added here only explain it in the event.
void AddAdFreeDays(publisher::Params& parameters) {
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    const std::int64_t installed = core ? core->firstInstallTime : 0;
    // Integer division counts whole days since the install: 129,600,000 ms, or 36 hours, gives 1.
    parameters.Set("days_since_install", static_cast<int>((Time::UtcMilliseconds() - installed) / DayMilliseconds))
        .Set("ad_free_days", RemoteConfig::GetInstance().GetInt("ad_free_days", 1));
}

}  // namespace

// The enum value is the index into this table, so the names must stay in the order of
// AdShowResult, and a new result needs its name at the matching position.
std::string_view AdShowResultName(AdShowResult result) {
    static constexpr std::string_view names[] = {"Allowed",         "AdFreePeriod",         "TimerCooldown",
                                                 "LevelNotReached", "LevelFrequency",       "FirstDelayLock",
                                                 "BannerDelayLock", "InterstitialDisabled", "BannerDisabled"};
    return names[static_cast<int>(result)];
}

void FirstDelayLock::Start(int delaySeconds) {
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    // Play time is kept in milliseconds and is cut to whole seconds before it is subtracted. A
    // delay of 100 with 30,500 ms already played leaves 100 - 30 = 70 seconds.
    _remainingTime = delaySeconds - static_cast<int>((core ? core->timeSpend : 0) / 1000);
    _isLocked = _remainingTime > 0;
    // A delay that play time has already used up leaves the lock open and starts no countdown.
    // Remaining() can then be zero or negative.
    if (_isLocked) Countdown();
}

// A tick that finds nothing left unlocks, so a lock of n seconds opens at the tick after the n-th.
Task<> FirstDelayLock::Countdown() {
    while (true) {
        co_await RealSeconds(1);
        // Testing before the decrement keeps the count from going below 0 here. During the last
        // second Remaining() reads 0 while IsLocked() is still true.
        if (_remainingTime <= 0) break;
        --_remainingTime;
    }
    _isLocked = false;
}

void DisplayRules::InitInterstitialRules() {
    if (_rulesInitialized) return;
    // Set before the work, so a repeated call neither rereads the settings nor starts a second
    // countdown on the lock.
    _rulesInitialized = true;
    publisher::TundrelLog::Log("INTERSTITIAL-RULES", "Initializing Interstitial Rules");
    _addedValue = 0;
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    _interstitialDisplayInterval = remote.GetInt("vorneth_ads_interstitial_display_interval", 60);
    _firstLevelToDisplay = remote.GetInt("vorneth_ads_interstitial_first_level_to_display", 15);
    _levelFrequency = remote.GetInt("vorneth_ads_interstitial_level_frequency", 2);
    // The text is compared, not validated. Only "level_based" turns on the level rules and only
    // "incremental" the wait before the first ad; another value leaves the display interval as the
    // only pacing after the first delay.
    _interShowLogic = remote.Get("vorneth_ads_display_logic", ShowLogicLevelBased);
    _firstInterDisplayTimeAfterStart = remote.GetInt("vorneth_ads_interstitial_first_int_display_after_start", 90);
    _isInterstitialEnabled = remote.GetBool("vorneth_interstitial_enabled", true);
    _interstitialLock.Start(remote.GetInt("vorneth_ads_first_interstitial_delay", 0));
}

// Until this runs, _isBannerEnabled keeps its default of false, so ShouldShowBanner answers
// BannerDisabled. The remote default is false as well.
void DisplayRules::InitBannerRules() {
    if (_bannerRulesInitialized) return;
    _bannerRulesInitialized = true;
    publisher::TundrelLog::Log("BANNER-RULES", "Initializing Banner Rules");
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    _isBannerEnabled = remote.GetBool("vorneth_banner_enabled", false);
    // With the default of 1200 and 300,000 ms already played, the banner stays locked for another
    // 900 seconds.
    _bannerLock.Start(remote.GetInt("vorneth_ads_first_banner_delay", 1200));
}

// Restarts both the interval and the level count. The level must come from the same count as
// CurrentLevel(), since the checks subtract one from the other.
void DisplayRules::OnInterstitialDisplayed(int level) {
    _lastTimeAdDisplayed = SinceStartup();
    _addedValue = 0;
    _lastLevelAdDisplayed = level;
}

bool DisplayRules::IsTimerReady(float realTimeSinceStartup) {
    if (_interstitialLock.IsLocked()) return false;
    // An interval of 0 switches the timer off altogether, including the first wait of the
    // incremental logic below.
    if (_interstitialDisplayInterval == 0) return true;
    // A stamp of 0 means that no interstitial has been displayed yet. Only the incremental logic
    // waits here: with the default of 90 it refuses at 89 seconds and allows at 90.
    if (_lastTimeAdDisplayed == 0)
        return _interShowLogic != ShowLogicIncremental || realTimeSinceStartup >= _firstInterDisplayTimeAfterStart;
    _timeSinceLastTimeAdDisplayed = realTimeSinceStartup - _lastTimeAdDisplayed;
    // The cast drops the fraction, so the timer opens once less than a full second is left. With
    // an interval of 60 and the last ad at 100, a check at 130.5 leaves 29 and refuses, while one
    // at 159.5 leaves 0 and passes.
    const int remaining = _addedValue + static_cast<int>(static_cast<float>(_interstitialDisplayInterval) -
                                                         _timeSinceLastTimeAdDisplayed);
    if (remaining >= 1) {
        publisher::TundrelLog::Log("INTERSTITIAL-RULES", fmt::format("TimerLock: Still in interval: {}", remaining));
        return false;
    }
    return true;
}

// A negative setting turns its own rule off. With a first level of 15, level 15 is still refused
// and 16 passes. With a frequency of 2 and the last ad at level 16, level 17 is refused and 18
// passes. Before the first ad the last level is 0.
AdShowResult DisplayRules::CheckLevelRules(int level) const {
    if (_firstLevelToDisplay == -1 && _levelFrequency == -1) return AdShowResult::Allowed;
    if (_firstLevelToDisplay >= 0 && _firstLevelToDisplay >= level) return AdShowResult::LevelNotReached;
    if (_levelFrequency >= 0 && level - _lastLevelAdDisplayed < _levelFrequency) return AdShowResult::LevelFrequency;
    return AdShowResult::Allowed;
}

AdShowResult DisplayRules::ShouldShowInterstitial() {
    const int level = CurrentLevel();
    const float now = SinceStartup();
    // The order decides which reason is reported when several apply. The lock is tested before the
    // timer because IsTimerReady also refuses while locked, and the event would then say
    // TimerCooldown instead of FirstDelayLock.
    AdShowResult result = !_isInterstitialEnabled        ? AdShowResult::InterstitialDisabled
                          : _isAdFreeDay                 ? AdShowResult::AdFreePeriod
                          : _interstitialLock.IsLocked() ? AdShowResult::FirstDelayLock
                          : !IsTimerReady(now)           ? AdShowResult::TimerCooldown
                                                         : AdShowResult::Allowed;
    if (result == AdShowResult::Allowed && _interShowLogic == ShowLogicLevelBased) result = CheckLevelRules(level);
    auto parameters = publisher::Params::New()
                          .Set("result", std::string(AdShowResultName(result)))
                          .Set("display_logic", _interShowLogic.empty() ? "unknown" : _interShowLogic)
                          .Set("level", level)
                          .Set("time_since_start", static_cast<int>(now));
    switch (result) {
    case AdShowResult::AdFreePeriod: AddAdFreeDays(parameters); break;
    case AdShowResult::TimerCooldown:
        // Under the incremental logic the cooldown can apply before any ad was displayed; -1 marks
        // that case, so it is not read as an ad shown 0 seconds ago.
        parameters
            .Set("time_since_last_ad", _lastTimeAdDisplayed == 0 ? -1 : static_cast<int>(now - _lastTimeAdDisplayed))
            .Set("display_interval", _interstitialDisplayInterval);
        break;
    case AdShowResult::LevelNotReached: parameters.Set("first_level_to_display", _firstLevelToDisplay); break;
    case AdShowResult::LevelFrequency:
        parameters.Set("level_frequency", _levelFrequency).Set("levels_since_last_ad", level - _lastLevelAdDisplayed);
        break;
    case AdShowResult::FirstDelayLock: parameters.Set("first_delay_remaining", _interstitialLock.Remaining()); break;
    case AdShowResult::InterstitialDisabled: parameters.Set("vorneth_interstitial_enabled", 0); break;
    default: break;
    }
    // Sent for allowed results too, so each call to this method produces one event, whether or not
    // an ad follows.
    publisher::Tundrel::Event("ads_interstitial_rule_check", level, &parameters);
    return result;
}

AdShowResult DisplayRules::ShouldShowBanner() {
    // The banner has no interval or level rule. Its switch is tested first, so a disabled banner
    // reports BannerDisabled even on an ad-free day or while its lock is closed.
    const AdShowResult result = !_isBannerEnabled        ? AdShowResult::BannerDisabled
                                : _isAdFreeDay           ? AdShowResult::AdFreePeriod
                                : _bannerLock.IsLocked() ? AdShowResult::BannerDelayLock
                                                         : AdShowResult::Allowed;
    auto parameters = publisher::Params::New().Set("result", std::string(AdShowResultName(result)));
    if (result == AdShowResult::AdFreePeriod)
        AddAdFreeDays(parameters);
    else if (result == AdShowResult::BannerDelayLock)
        parameters.Set("banner_delay_remaining", _bannerLock.Remaining());
    else if (result == AdShowResult::BannerDisabled)
        parameters.Set("vorneth_banner_enabled", 0);
    // The banner check does not read the level and passes -1 in the place where the interstitial
    // check passes it.
    publisher::Tundrel::Event("ads_banner_rule_check", -1, &parameters);
    return result;
}

}  // namespace ads
