#pragma once

#include "ads/wrapper/prelude.h"

#include <string>

namespace ads {

enum class AdShowResult {
    Allowed = 0,
    AdFreePeriod = 1,
    TimerCooldown = 2,
    LevelNotReached = 3,
    LevelFrequency = 4,
    FirstDelayLock = 5,
    BannerDelayLock = 6,
    InterstitialDisabled = 7,
    BannerDisabled = 8,
};

std::string_view AdShowResultName(AdShowResult result);

/// Locked until the player's total play time reaches a delay. It counts down once a real second, on the main thread.
class FirstDelayLock : public Owner {
public:
    /// `delaySeconds` of total play time; the SDK's play time so far counts towards it.
    void Start(int delaySeconds);
    bool IsLocked() const { return _isLocked; }
    /// Whole seconds.
    int Remaining() const { return _remainingTime; }

private:
    Task<> Countdown();

    int _remainingTime = 0;
    bool _isLocked = false;
};

/// The wrapper's own pacing of interstitials and the banner: a first delay of play time, a display interval, a first
/// level and a level frequency, and the SDK's ad-free days. The game paces interstitials itself and asks none of it.
class DisplayRules : public Owner {
public:
    static constexpr std::string_view ShowLogicLevelBased = "level_based";
    static constexpr std::string_view ShowLogicIncremental = "incremental";

    /// Once each, when mediation has started.
    void InitInterstitialRules();
    void InitBannerRules();
    /// At every interstitial display; `level` is the SDK's current level.
    void OnInterstitialDisplayed(int level);

    /// `realTimeSinceStartup` in seconds.
    bool IsTimerReady(float realTimeSinceStartup);
    AdShowResult ShouldShowInterstitial();
    AdShowResult ShouldShowBanner();

    bool _isAdFreeDay = false;

private:
    AdShowResult CheckLevelRules(int level) const;

    bool _rulesInitialized = false;
    bool _bannerRulesInitialized = false;
    int _interstitialDisplayInterval = 60;
    float _lastTimeAdDisplayed = 0;
    int _addedValue = 0;
    float _timeSinceLastTimeAdDisplayed = 0;
    int _firstLevelToDisplay = 15;
    int _levelFrequency = 2;
    int _lastLevelAdDisplayed = 0;
    std::string _interShowLogic = std::string(ShowLogicLevelBased);
    int _firstInterDisplayTimeAfterStart = 90;
    bool _isInterstitialEnabled = true;
    bool _isBannerEnabled = false;
    FirstDelayLock _interstitialLock;
    FirstDelayLock _bannerLock;
};

}  // namespace ads
