#pragma once

#include "ads/wrapper/display_rules.h"

#include <string>

namespace publisher {
class Params;
}

namespace ads {

/// The wrapper's rate-us prompt: after a first delay of play time, either at level completions (a first level and a
/// frequency) or on a repeating interval. It stays off unless enabled before `InitRateUs`. The store's own review
/// prompt is the game's: this build shows none of its own and only reports what it would have done.
class RateUs : public Owner {
public:
    static constexpr std::string_view RateUsEventPrefix = "RateUsEvent";
    static constexpr std::string_view Tag = "RATE-US";

    /// Listens for the SDK's level completions.
    RateUs();

    void InitRateUs();
    /// `realTimeSinceStartup` in seconds.
    bool IsRateUsTimerReady(float realTimeSinceStartup);
    void ShowRateUsLevelBased();
    void ShowRateUsIncremental();

    bool _isRateUsEnabled = false;

private:
    bool IsRateUsLevelReady() const;
    void RequestRateUs();
    void OnLevelCompleted();
    Task<> RepeatIncremental();
    void SendEvent(std::string_view suffix, publisher::Params& parameters) const;

    int _firstRateUsLevelToDisplay = 10;
    int _firstRateUsDisplayAfterStart = 600;  ///< Game seconds.
    int _rateUsLevelFrequency = 100000;
    int _lastLevelRateUsDisplayed = 0;
    std::string _rateUsShowLogic = std::string(DisplayRules::ShowLogicLevelBased);
    int _rateUsDisplayInterval = 100000;  ///< Seconds.
    float _lastTimeRateUsDisplayed = 0;   ///< Real seconds since start-up.
    int _firstRateUsDelay = 600;          ///< Seconds of total play time.
    float _timeSinceLastRateUsDisplayed = 0;
    FirstDelayLock _rateUsLock;
};

}  // namespace ads
