#pragma once

#include "ads/ad_reward.h"
#include "ads/wrapper/px_advertisement_manager.h"

#include <memory>
#include <string>

namespace ads {

/// The game's one way to advertisements: it starts the ad wrapper after the remote delay, paces interstitials on game
/// time, hands each rewarded result to the reward object that asked for it and keeps the banner. One lives for the
/// process, kept across scene loads; callers test `Instance()` first and grant at once when there is none.
class AdsManager final : public engine::Component {
public:
    float interAdTriggerThreshold = 30;         ///< Game seconds: the default trigger and idle times.
    float interAdTriggerInstantThreshold = 90;  ///< Game seconds.

    /// Null when the scene has none, also after "mt_destroy_ads" removed it.
    static AdsManager* Instance();

    ~AdsManager() override;

    void PlayRewardedAd(std::shared_ptr<IAdReward> adReward);
    void PlayInterAd();
    void StartInterAdTimer() { IsInterAdReady = true; }
    void StopInterAdTimer() { IsInterAdReady = false; }
    void ResetInterAdTimer();
    void ResetInterAdTimer(const std::string& calledFrom);
    void PauseInterAd() { IsInterAdPaused = true; }
    void ResumeInterAd() { IsInterAdPaused = false; }
    void StartIdleTimer() { IsIdleTimerStarted = true; }
    void StopIdleTimer() { IsIdleTimerStarted = false; }
    void ResetIdleTimer() { _interAdIdleTimer = 0; }
    void PlayBannerAd();
    void StopBannerAd();
    void ShowBanner();
    void HideBanner();
    /// A second stop keeps the scale saved by the first, and a start without a stop leaves the scale as it is, so the
    /// game is never left frozen.
    void StopGameTime();
    void StartGameTime();

    float InterAdTriggerThreshold() const;
    float InterAdIdleThreshold() const;
    float InterAdTriggerInstantPlayThreshold() const;
    static bool EnableAdTriggerPoints();
    static bool EnableAdTriggerInstantPlay();
    static bool EnableGodMode();
    static bool EnableBannerAds();
    static bool DestroyAds();

    float InterAdTimer() const { return _interAdCurrentTimer; }
    float IdleTimer() const { return _interAdIdleTimer; }
    const std::shared_ptr<IAdReward>& CurrentAdReward() const { return _currentAdReward; }

    bool IsInterAdReady = false;
    bool IsAdsInit = false;
    bool IsAdsDisabled = false;
    bool CanTriggerInterAd = false;
    bool IsInterAdPaused = false;
    bool IsIdleTimerStarted = false;

    engine::Event<> OnAdsDisabled;
    engine::Event<> OnAdsInitAction;
    engine::Event<> OnStopGameTime;
    engine::Event<> OnStartGameTime;
    engine::Event<> InterOpenedAction;
    engine::Event<> InterClosedAction;
    engine::Event<> RewardedOpenedAction;
    engine::Event<> RewardedClosedAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    engine::Task<> InitAfterDelay();
    void InitializeAds();
    void OnSdkInitialized();
    void OnRewardedResult(PXRewardedAdResult result);
    void SubscribeAdStatus();
    void InterAdCheck();

    float _interAdCurrentTimer = 0;
    float _interAdIdleTimer = 0;
    float _cachedTimeScale = 1;
    bool _isGameTimeStopped = false;
    bool _isTheInstance = false;
    std::shared_ptr<IAdReward> _currentAdReward;
};

}  // namespace ads
