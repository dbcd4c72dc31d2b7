/*
 * Runs the game's advertisements on top of the ad wrapper. The first manager registers itself,
 * waits the remote delay, sets the reward callback and starts the wrapper; the wrapper's
 * initialized event then subscribes the status reports, loads the banner and opens the
 * interstitial pacing. From there the update advances two timers and decides whether an
 * interstitial may show, and PlayInterAd, called by the idle rule, trigger points or the
 * framework's event, acts on that decision. Rewarded requests store their reward object first, and
 * the wrapper's result is later handed to it.
 */
#include "ads/ads_manager.h"

#include "engine/core/immortal.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

#include <cmath>
#include <iostream>

namespace ads {
namespace {

using framework::HalvexParams;
using framework::MonetizationEventKeys;
using framework::MonetizationRemoteKeys;
using framework::PublisherEvents;
using framework::PublisherExtension;

engine::Ref<AdsManager>& TheInstance() {
    return engine::Immortal<engine::Ref<AdsManager>>();
}

// The pointer is read during the call and its text handed on, so the handlers below may pass the
// address of their own argument; null leaves the parameter out.
void Status(std::string_view key, std::string desc, const std::string* adUnit = nullptr) {
    HalvexParams params = HalvexParams::New().Set("desc", std::move(desc));
    if (adUnit) params.Set("ad_unit", *adUnit);
    PublisherEvents::HalvexEventDebug(key, params);
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return TheInstance().Get();
}

AdsManager::~AdsManager() {
    EndLifetime();
}

float AdsManager::InterAdTriggerThreshold() const {
    return PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::InterAdTriggerTime, interAdTriggerThreshold);
}

float AdsManager::InterAdIdleThreshold() const {
    return PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::InterAdIdleTriggerTime, interAdTriggerThreshold);
}

float AdsManager::InterAdTriggerInstantPlayThreshold() const {
    return PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::InterAdTriggerInstantPlayThreshold,
                                              interAdTriggerInstantThreshold);
}

bool AdsManager::EnableAdTriggerPoints() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableAdTriggerPoints, false);
}

bool AdsManager::EnableAdTriggerInstantPlay() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdTriggerInstantPlay, false);
}

// While this is on, PlayInterAd and the banner's loading and removal do nothing, and
// PlayRewardedAd grants the reward without showing a video.
bool AdsManager::EnableGodMode() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableGodMode, false);
}

// The one switch here that defaults to on: banners need a remote value to turn them off, the
// others one to turn them on.
bool AdsManager::EnableBannerAds() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableBannerAd, true);
}

bool AdsManager::DestroyAds() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::DestroyAds, false);
}

void AdsManager::OnCreate() {
    if (DestroyAds() || Instance()) {
        Object().Destroy();
        return;
    }
    TheInstance() = engine::Ref<AdsManager>(this);
    // OnDestroy reads this flag, so a duplicate that goes away does not reset the wrapper the
    // first manager is using.
    _isTheInstance = true;
    Object().KeepAcrossLoads();
    // Requests from the framework pass the same conditions as the game's own, because they run the
    // same method.
    PublisherEvents::OnInterstitialWanted().Subscribe(this, &AdsManager::PlayInterAd);
}

void AdsManager::OnStart() {
    // Keeps a duplicate from starting the wrapper a second time, and covers a remote switch that
    // turned on since OnCreate.
    if (Instance() != this || DestroyAds()) return;
    InitAfterDelay();
}

engine::Task<> AdsManager::InitAfterDelay() {
    const float delay = PublisherExtension::GetRemoteFloat(MonetizationRemoteKeys::DelayAdsInitDuration, 0);
    // A delay of 0 skips the wait altogether, so initialization then runs inside OnStart.
    if (delay != 0) co_await engine::Seconds(delay);
    InitializeAds();
}

void AdsManager::InitializeAds() {
    try {
        auto& wrapper = PXAdvertisementManager::Instance();
        // Set before the wrapper starts, so that no result can come while nobody receives it.
        wrapper.rewardedAdResultCallback = [self = engine::Ref<AdsManager>(this)](PXRewardedAdResult result) {
            // This callback is a plain function, not a subscription bound to the manager, so it
            // tests its reference before it calls.
            if (self) self->OnRewardedResult(result);
        };
        // Subscribed before init, so the event is caught even if the wrapper raises it during that
        // call.
        PXAdvertisementManager::OnPentraxAdsSdkInitializedEvent().Subscribe(this, &AdsManager::OnSdkInitialized);
        wrapper.init(false);
    } catch (const std::exception& error) {
        // A failed start is printed and the game goes on; as long as the initialized event has not
        // come, IsAdsInit stays false.
        std::cout << error.what() << std::endl;
    }
}

void AdsManager::OnSdkInitialized() {
    // A repeated event must stop here: subscribing the status handlers twice would report each ad
    // event twice.
    if (IsAdsInit) return;
    Status(MonetizationEventKeys::PentraxAdsInit, "Pentrax ads init.");
    IsAdsInit = true;
    SubscribeAdStatus();
    if (EnableBannerAds() && !IsAdsDisabled) {
        OnAdsDisabled.Subscribe(this, &AdsManager::StopBannerAd);
        PlayBannerAd();
    }
    // InterAdCheck counts no time until this is set, so the wait for the first interstitial
    // normally starts here rather than at launch.
    IsInterAdReady = true;
    // Raised last, so that subscribers such as the banner area find the flags already set.
    if (OnAdsInitAction.HasSubscribers()) OnAdsInitAction.Raise();
}

// Nearly all of these handlers just report. The exception is the interstitial's shown event, which
// also restarts the pacing timer. The keys are captured by value because the handlers outlive this
// call.
void AdsManager::SubscribeAdStatus() {
    using W = PXAdvertisementManager;
    const auto banner = MonetizationEventKeys::BannerAdStatus;
    const auto inter = MonetizationEventKeys::InterAdStatus;
    const auto rewarded = MonetizationEventKeys::RewardedAdStatus;
    W::OnPentraxAdsAdLoadedEvent().Subscribe(this, [banner] { Status(banner, "Banner ad loaded."); });
    W::OnPentraxAdsAdClickedEvent().Subscribe(this, [banner] { Status(banner, "Banner ad clicked."); });
    W::OnPentraxAdsAdExpandedEvent().Subscribe(
        this, [banner](const std::string& network) { Status(banner, "Banner ad expanded..", &network); });
    W::OnPentraxAdsAdCollapsedEvent().Subscribe(
        this, [banner](const std::string& network) { Status(banner, "Banner ad collapsed.", &network); });
    W::OnPentraxAdsInterstitialLoadedEvent().Subscribe(
        this, [inter](const std::string& network) { Status(inter, "Inter ad loaded.", &network); });
    W::OnPentraxAdsInterstitialFailedEvent().Subscribe(this, [inter](const MediationCompatError& error) {
        PublisherEvents::HalvexEventDebug(
            inter, HalvexParams::New().Set("desc", "Inter ad failed.").Set("error_code", error.code));
    });
    W::OnPentraxAdsInterstitialDismissedEvent().Subscribe(this, [inter] { Status(inter, "Inter ad dismissed."); });
    W::OnPentraxAdsInterstitialExpiredEvent().Subscribe(
        this, [inter](const std::string& unit) { Status(inter, "Inter ad expired.", &unit); });
    W::OnPentraxAdsInterstitialShownEvent().Subscribe(this, [this, inter] {
        Status(inter, "Inter ad shown.");
        // PlayInterAd already set the timer to 0 on request; this second reset leaves out the time
        // between the request and the ad's appearance.
        ResetInterAdTimer("Inter shown");
        PublisherEvents::HalvexEvent(MonetizationEventKeys::InterAdImpression);
    });
    W::OnPentraxAdsInterstitialClickedEvent().Subscribe(this, [inter] { Status(inter, "Inter ad clicked."); });
    W::OnPentraxAdsRewardedVideoLoadedEvent().Subscribe(
        this, [rewarded](const std::string& network) { Status(rewarded, "Rewarded loaded.", &network); });
    W::OnPentraxAdsRewardedVideoFailedEvent().Subscribe(
        this, [rewarded](const std::string& unit, const std::string& message) {
            PublisherEvents::HalvexEventDebug(
                rewarded,
                HalvexParams::New().Set("desc", "Rewarded failed.").Set("ad_unit", unit).Set("error_message", message));
        });
    W::OnPentraxAdsRewardedVideoShownEvent().Subscribe(this, [rewarded] { Status(rewarded, "Rewarded shown."); });
    W::OnPentraxAdsRewardedVideoClickedEvent().Subscribe(this, [rewarded] { Status(rewarded, "Rewarded clicked."); });
    W::OnPentraxAdsRewardedVideoFailedToPlayEvent().Subscribe(
        this, [rewarded] { Status(rewarded, "Rewarded failed to play."); });
    W::OnPentraxAdsRewardedVideoClosedEvent().Subscribe(this, [rewarded] { Status(rewarded, "Rewarded closed."); });
    W::OnPentraxAdsRewardedVideoLeavingApplicationEvent().Subscribe(
        this, [rewarded](const std::string& unit) { Status(rewarded, "Rewarded leaving application.", &unit); });
}

// The manager lives as long as the game: the wrapper it started ends with it.
void AdsManager::OnDestroy() {
    if (_isTheInstance) PXAdvertisementManager::Reset();
}

void AdsManager::OnUpdate() {
    InterAdCheck();
}

// Runs once per update. A pause freezes the decision, not the clocks: with a threshold of 30, a
// pause from second 20 to second 40 lets an interstitial through at the first update after it.
// While IsInterAdReady is false, the clocks stand still too.
void AdsManager::InterAdCheck() {
    if (!IsInterAdReady) return;
    const float delta = engine::Time::Delta();
    if (IsIdleTimerStarted) _interAdIdleTimer += delta;
    _interAdCurrentTimer += delta;
    if (IsInterAdPaused) return;
    CanTriggerInterAd = _interAdCurrentTimer >= InterAdTriggerThreshold();
    // The idle rule needs both times to be reached: the time since the last reset and the time
    // counted while the idle timer was on.
    if (IsIdleTimerStarted && _interAdCurrentTimer >= InterAdTriggerThreshold() &&
        _interAdIdleTimer >= InterAdIdleThreshold()) {
        PlayInterAd();
        // Cleared even if PlayInterAd showed nothing. With both thresholds at 30 and no ad loaded
        // at second 30, the idle rule tries again at about second 60, not on the next frame.
        _interAdIdleTimer = 0;
    }
}

void AdsManager::PlayInterAd() {
    if (IsAdsDisabled || !IsInterAdReady || !CanTriggerInterAd || EnableGodMode()) return;
    auto& wrapper = PXAdvertisementManager::Instance();
    // Leaves before the timer is touched, so the permission stays and a later request can succeed
    // as soon as an ad is loaded.
    if (!wrapper.isInterstitialReady()) return;
    wrapper.showInterstitial(GetEnumMemberValue(PentraxInterstitialAd::InterstitialAdSource::Other));
    // Cleared at once, so a second request in the same frame is refused instead of waiting for the
    // next InterAdCheck to notice the reset timer.
    CanTriggerInterAd = false;
    _interAdCurrentTimer = 0;
}

void AdsManager::ResetInterAdTimer() {
    CanTriggerInterAd = false;
    _interAdCurrentTimer = 0;
}

// Unlike the overload without an argument, this one reports the elapsed time and leaves
// CanTriggerInterAd to the next InterAdCheck. The time is rounded to a whole number, in the
// default rounding mode with halves going to the even one: 30.5 is sent as 30, 31.5 as 32.
void AdsManager::ResetInterAdTimer(const std::string& calledFrom) {
    PublisherEvents::HalvexEventDebug(
        MonetizationEventKeys::InterTimerDebug,
        HalvexParams::New()
            .Set("time_before_reset", static_cast<int>(std::nearbyint(_interAdCurrentTimer)))
            .Set("called_from", calledFrom));
    _interAdCurrentTimer = 0;
}

void AdsManager::PlayRewardedAd(std::shared_ptr<IAdReward> adReward) {
    // Stored before anything is shown, because OnRewardedResult finds the receiver through this
    // field. A new request replaces the earlier receiver.
    _currentAdReward = std::move(adReward);
    if (EnableGodMode()) {
        // The answer comes inside the request here, so callers must have their subscriptions in
        // place before they call.
        if (_currentAdReward) _currentAdReward->OnReward();
        return;
    }
    auto& wrapper = PXAdvertisementManager::Instance();
    if (wrapper.isRewardedVideoAvailable())
        wrapper.showRewardedVideo(GetEnumMemberValue(PentraxRewardedAd::RewardedAdCategory::Other),
                                  GetEnumMemberValue(PentraxRewardedAd::RewardedAdSource::Other), "");
    // A rewarded request also restarts the interstitial wait, which keeps an interstitial from
    // following closely on a video.
    CanTriggerInterAd = false;
    _interAdCurrentTimer = 0;
}

// The stored reward is not cleared after its answer, so a repeated result reaches the same object
// again; a receiver that must pay out once has to see to that itself, as StoreAdReward does.
void AdsManager::OnRewardedResult(PXRewardedAdResult result) {
    // Held for the call: a reward may start the next request, which replaces the current one.
    const std::shared_ptr<IAdReward> reward = _currentAdReward;
    switch (result) {
    case PXRewardedAdResult::Finished:
        if (reward) reward->OnReward();
        // A finished video restarts the wait from its end; after a skip or a failure the wait goes
        // on from the request.
        ResetInterAdTimer("Rewarded finished callback");
        break;
    case PXRewardedAdResult::Skipped:
        if (reward) reward->OnRewardSkipped();
        break;
    case PXRewardedAdResult::Failed:
        if (reward) reward->OnRewardFailed();
        break;
    }
}

void AdsManager::PlayBannerAd() {
    if (!EnableGodMode()) PXAdvertisementManager::Instance().loadBanner(true);
}

void AdsManager::StopBannerAd() {
    if (!EnableGodMode()) PXAdvertisementManager::Instance().destroyBanner();
}

void AdsManager::ShowBanner() {
    PXAdvertisementManager::Instance().showBanner();
}

void AdsManager::HideBanner() {
    PXAdvertisementManager::Instance().hideBanner();
}

void AdsManager::StopGameTime() {
    OnStopGameTime.Raise();
    // The event above runs first, so a scale set by a subscriber is the one saved. At scale 2 the
    // first stop saves 2; without the flag a second stop would save the 0 set below.
    if (!_isGameTimeStopped) _cachedTimeScale = engine::Time::Scale();
    _isGameTimeStopped = true;
    engine::Time::SetScale(0);
    GameLauncher::SetGameStatus(true);
}

// Stops are not counted: one start ends any number of them. Its subscribers run before the saved
// scale is restored.
void AdsManager::StartGameTime() {
    OnStartGameTime.Raise();
    if (_isGameTimeStopped) engine::Time::SetScale(_cachedTimeScale);
    _isGameTimeStopped = false;
    GameLauncher::SetGameStatus(false);
}

}  // namespace ads
