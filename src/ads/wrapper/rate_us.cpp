/*
 * Decides when a rating prompt is due and reports each decision as an event. `InitRateUs` reads
 * the remote settings and starts the first-delay lock; after that either level completions or a
 * repeating coroutine ask, depending on the display logic. Both routes go through the timer check,
 * which also refreshes the elapsed time that `SendEvent` reports, so the check has to run before
 * the event is sent.
 */
#include "ads/wrapper/rate_us.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

namespace ads {
namespace {

int CurrentLevel() {
    return publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level;
}

float SinceStartup() {
    return static_cast<float>(Time::Real());
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

RateUs::RateUs() {
    publisher::Tundrel::OnLevelCompleted().Subscribe(this, &RateUs::OnLevelCompleted);
}

void RateUs::InitRateUs() {
    publisher::TundrelLog::Log(Tag, "Initializing RateUs functionality");
    if (!_isRateUsEnabled) {
        publisher::TundrelLog::Log(Tag, "Rate Us disabled via remote config");
        return;
    }
    const publisher::RemoteConfig& remote = publisher::RemoteConfig::GetInstance();
    _firstRateUsLevelToDisplay = remote.GetInt("vorneth_rate_us_first_level_to_display", 10);
    _firstRateUsDisplayAfterStart = remote.GetInt("vorneth_rate_us_first_display_after_start", 600);
    _rateUsLevelFrequency = remote.GetInt("vorneth_rate_us_level_frequency", 100000);
    _rateUsShowLogic = remote.Get("vorneth_rate_us_display_logic", DisplayRules::ShowLogicLevelBased);
    _rateUsDisplayInterval = remote.GetInt("vorneth_rate_us_display_interval", 100000);
    _firstRateUsDelay = remote.GetInt("vorneth_rate_us_first_delay", 600);
    // Started only once the configured delay has been read. While it is locked, both the level and
    // the timer check answer no.
    _rateUsLock.Start(_firstRateUsDelay);
    if (_rateUsShowLogic == DisplayRules::ShowLogicIncremental) RepeatIncremental();
}

// An interval of 0 or less asks once: repeating it would ask every frame.
Task<> RateUs::RepeatIncremental() {
    // With a first display of 600 and an interval of 1000, it asks at 600, 1600 and 2600 game
    // seconds.
    co_await Seconds(_firstRateUsDisplayAfterStart);
    ShowRateUsIncremental();
    while (_rateUsDisplayInterval > 0) {
        co_await Seconds(_rateUsDisplayInterval);
        ShowRateUsIncremental();
    }
}

// With no display so far, the timer is ready while the run is younger than the interval. Otherwise
// the interval must have passed: for an interval of 300 and a last display at 1000, 1250 leaves 50
// and is too early. The remainder is cut to whole seconds, so 1299.5 already counts as ready.
bool RateUs::IsRateUsTimerReady(float realTimeSinceStartup) {
    if (_rateUsLock.IsLocked()) return false;
    if (_rateUsDisplayInterval == 0) return true;
    if (realTimeSinceStartup < static_cast<float>(_rateUsDisplayInterval) && _lastTimeRateUsDisplayed == 0) return true;
    _timeSinceLastRateUsDisplayed = realTimeSinceStartup - _lastTimeRateUsDisplayed;
    return static_cast<int>(static_cast<float>(_rateUsDisplayInterval) - _timeSinceLastRateUsDisplayed) <= 0;
}

// A value of -1 switches off that half of the rule. With a first level of 10 and a frequency of 5,
// the first prompt is due from level 11, since the comparison is strict; after a display at level
// 15 the next is due at 20. With the first level off, only the distance from the last display
// counts.
bool RateUs::IsRateUsLevelReady() const {
    if (_rateUsLock.IsLocked()) return false;
    const int first = _firstRateUsLevelToDisplay;
    const int frequency = _rateUsLevelFrequency;
    if (first == -1 && frequency == -1) return true;
    const int level = CurrentLevel();
    const int sinceLast = level - _lastLevelRateUsDisplayed;
    if (first == -1 && frequency >= 0) return sinceLast >= frequency;
    if (first >= 0 && frequency == -1) return level > first;
    return (_lastLevelRateUsDisplayed <= 0 || sinceLast >= frequency) && level > first;
}

void RateUs::OnLevelCompleted() {
    if (_isRateUsEnabled && _rateUsShowLogic == DisplayRules::ShowLogicLevelBased) ShowRateUsLevelBased();
}

void RateUs::ShowRateUsLevelBased() {
    // Both checks run before they are combined, so that the event can report each result and the
    // timer's elapsed time is refreshed even when the level is not ready.
    const bool isLevelReady = IsRateUsLevelReady();
    const bool isTimerReady = IsRateUsTimerReady(SinceStartup());
    if (isLevelReady && isTimerReady) {
        RequestRateUs();
        return;
    }
    publisher::TundrelLog::Log(Tag, "LOCKED on ShowRateUs");
    auto parameters = publisher::Params::New()
                          .Set("is_level_ready", TrueOrFalse(isLevelReady))
                          .Set("is_timer_ready", TrueOrFalse(isTimerReady));
    SendEvent("_NotShowCalled", parameters);
}

void RateUs::ShowRateUsIncremental() {
    const bool isTimerReady = IsRateUsTimerReady(SinceStartup());
    if (isTimerReady) {
        RequestRateUs();
        return;
    }
    publisher::TundrelLog::Log(Tag, "LOCKED on ShowRateUs");
    auto parameters = publisher::Params::New().Set("is_timer_ready", TrueOrFalse(isTimerReady));
    SendEvent("_NotShowCalled", parameters);
}

void RateUs::RequestRateUs() {
    publisher::TundrelLog::Log(Tag, "ShowRateUs called");
    auto parameters = publisher::Params::New();
    SendEvent("_ShowCalled", parameters);
    publisher::TundrelLog::Log(Tag, "Rate Us popup couldn't be shown");
}

// Adds the two timings to the caller's own parameters, then joins prefix and suffix into a name
// such as "RateUsEvent_ShowCalled".
void RateUs::SendEvent(std::string_view suffix, publisher::Params& parameters) const {
    parameters.Set("time_since_last_time_rate_us_displayed", static_cast<double>(_timeSinceLastRateUsDisplayed))
        .Set("last_displayed_rate_us_time", static_cast<double>(_lastTimeRateUsDisplayed));
    publisher::Tundrel::Event(std::string(RateUsEventPrefix) + std::string(suffix), CurrentLevel(), &parameters);
}

}  // namespace ads
