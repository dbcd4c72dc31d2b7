#pragma once

#include "ads/wrapper/prelude.h"
#include "engine/core/json.h"

#include <map>
#include <optional>
#include <string>

namespace ads {

/// A failure as the mediation's older interface reports it.
struct MediationCompatError {
    std::string description;
    int code = 0;

    MediationCompatError() = default;
    MediationCompatError(int errorCode, std::string errorDescription)
        : description(std::move(errorDescription)), code(errorCode) {}

    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    std::string ToString() const;
};

/// A rewarded placement as the older interface names it. This build's mediation gives no placement of that kind, so
/// every one reads as empty, with an amount of -1, whatever it was made with.
struct MediationCompatPlacement {
    std::string rewardName;
    int rewardAmount = -1;
    std::string placementName;

    MediationCompatPlacement() = default;
    MediationCompatPlacement(const std::string& placementName, const std::string& rewardName, int rewardAmount);

    const std::string& getRewardName() const { return rewardName; }
    const std::string& getPlacementName() const { return placementName; }
    int getRewardAmount() const { return rewardAmount; }
    std::string ToString() const { return {}; }
};

/// An impression as the compatibility events describe it. Revenue in dollars.
struct MediationCompatImpressionData {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;
    std::string precision;
};

/// The events of the mediation's older interface, which the game still listens to. No ad of this build raises them:
/// a phone build whose mediation speaks that interface would. Main thread only, like every event of the game.
struct MediationCompatEvents {
    static Event<const MediationCompatImpressionData&>& onImpressionDataReadyEvent();
    static Event<const MediationCompatImpressionData&>& onImpressionSuccessEvent();
    static Event<>& onSdkInitializationCompletedEvent();
    static Event<const MediationCompatError&>& onRewardedVideoAdShowFailedEvent();
    static Event<>& onRewardedVideoAdOpenedEvent();
    static Event<>& onRewardedVideoAdClosedEvent();
    static Event<>& onRewardedVideoAdStartedEvent();
    static Event<>& onRewardedVideoAdEndedEvent();
    static Event<const MediationCompatPlacement&>& onRewardedVideoAdRewardedEvent();
    static Event<const MediationCompatPlacement&>& onRewardedVideoAdClickedEvent();
    static Event<bool>& onRewardedVideoAvailabilityChangedEvent();
    static Event<const MediationCompatError&>& onRewardedVideoAdLoadFailedEvent();
    static Event<>& onRewardedVideoAdReadyEvent();
    static Event<const std::string&>& onRewardedVideoAdOpenedDemandOnlyEvent();
    static Event<const std::string&>& onRewardedVideoAdClosedDemandOnlyEvent();
    static Event<const std::string&>& onRewardedVideoAdLoadedDemandOnlyEvent();
    static Event<const std::string&>& onRewardedVideoAdRewardedDemandOnlyEvent();
    static Event<const std::string&, const MediationCompatError&>& onRewardedVideoAdShowFailedDemandOnlyEvent();
    static Event<const std::string&>& onRewardedVideoAdClickedDemandOnlyEvent();
    static Event<const std::string&, const MediationCompatError&>& onRewardedVideoAdLoadFailedDemandOnlyEvent();
    static Event<>& onInterstitialAdReadyEvent();
    static Event<const MediationCompatError&>& onInterstitialAdLoadFailedEvent();
    static Event<>& onInterstitialAdOpenedEvent();
    static Event<>& onInterstitialAdClosedEvent();
    static Event<>& onInterstitialAdShowSucceededEvent();
    static Event<const MediationCompatError&>& onInterstitialAdShowFailedEvent();
    static Event<>& onInterstitialAdClickedEvent();
    static Event<const std::string&>& onInterstitialAdReadyDemandOnlyEvent();
    static Event<const std::string&>& onInterstitialAdOpenedDemandOnlyEvent();
    static Event<const std::string&>& onInterstitialAdClosedDemandOnlyEvent();
    static Event<const std::string&, const MediationCompatError&>& onInterstitialAdLoadFailedDemandOnlyEvent();
    static Event<const std::string&>& onInterstitialAdClickedDemandOnlyEvent();
    static Event<const std::string&, const MediationCompatError&>& onInterstitialAdShowFailedDemandOnlyEvent();
    static Event<bool>& onOfferwallAvailableEvent();
    static Event<>& onOfferwallOpenedEvent();
    static Event<const std::map<std::string, Json>&>& onOfferwallAdCreditedEvent();
    static Event<const MediationCompatError&>& onGetOfferwallCreditsFailedEvent();
    static Event<>& onOfferwallClosedEvent();
    static Event<const MediationCompatError&>& onOfferwallShowFailedEvent();
    static Event<>& onBannerAdLoadedEvent();
    static Event<>& onBannerAdLeftApplicationEvent();
    static Event<>& onBannerAdScreenDismissedEvent();
    static Event<>& onBannerAdScreenPresentedEvent();
    static Event<>& onBannerAdClickedEvent();
    static Event<const MediationCompatError&>& onBannerAdLoadFailedEvent();
    static Event<const std::string&>& onSegmentReceivedEvent();
};

}  // namespace ads
