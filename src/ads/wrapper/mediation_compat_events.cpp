/*
 * Defines the event accessors that the header declares for the mediation's older interface,
 * together with the few bodies its helper types need. A local macro binds the shared event macro
 * to MediationCompatEvents, and one line per event then gives its name and the types it passes to
 * listeners. Nothing here raises an event; these lines only provide the objects that listeners
 * attach to.
 */
#include "ads/wrapper/mediation_compat_events.h"

#include "ads/wrapper/static_event.h"

namespace ads {

// The code comes first: code 7 with the description "no fill" gives "7 : no fill".
std::string MediationCompatError::ToString() const {
    return fmt::format("{} : {}", code, description);
}

// The parameters are left unnamed because their values are dropped on purpose. The members keep
// their defaults, so a placement made with an amount of 50 still returns -1 and empty names.
MediationCompatPlacement::MediationCompatPlacement(const std::string&, const std::string&, int) {}

// The arguments are variadic because events pass none, one or two values to their listeners. It
// also keeps the offerwall credit event whole: the comma inside its std::map type splits that type
// into two macro arguments, and __VA_ARGS__ joins them again. The macro is undefined after the
// list, so it does not leak further.
#define TALLYBALL_COMPAT_EVENT(...) TALLYBALL_STATIC_EVENT(MediationCompatEvents, __VA_ARGS__)
// Each line has to match its declaration in the header, both the name and the listener types in
// order. An event added to the header needs a line here too, or code that uses it will not link.
// The DemandOnly events pass a string first, and those that report a failure pass the error after
// it.
TALLYBALL_COMPAT_EVENT(onImpressionDataReadyEvent, const MediationCompatImpressionData&)
TALLYBALL_COMPAT_EVENT(onImpressionSuccessEvent, const MediationCompatImpressionData&)
TALLYBALL_COMPAT_EVENT(onSdkInitializationCompletedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdShowFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdStartedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdEndedEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdRewardedEvent, const MediationCompatPlacement&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClickedEvent, const MediationCompatPlacement&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAvailabilityChangedEvent, bool)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdLoadFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdReadyEvent)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdOpenedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClosedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdLoadedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdRewardedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdShowFailedDemandOnlyEvent, const std::string&, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdClickedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onRewardedVideoAdLoadFailedDemandOnlyEvent, const std::string&, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdReadyEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdLoadFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdOpenedEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClosedEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdShowSucceededEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdShowFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClickedEvent)
TALLYBALL_COMPAT_EVENT(onInterstitialAdReadyDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdOpenedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClosedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdLoadFailedDemandOnlyEvent, const std::string&, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdClickedDemandOnlyEvent, const std::string&)
TALLYBALL_COMPAT_EVENT(onInterstitialAdShowFailedDemandOnlyEvent, const std::string&, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onOfferwallAvailableEvent, bool)
TALLYBALL_COMPAT_EVENT(onOfferwallOpenedEvent)
TALLYBALL_COMPAT_EVENT(onOfferwallAdCreditedEvent, const std::map<std::string, Json>&)
TALLYBALL_COMPAT_EVENT(onGetOfferwallCreditsFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onOfferwallClosedEvent)
TALLYBALL_COMPAT_EVENT(onOfferwallShowFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onBannerAdLoadedEvent)
TALLYBALL_COMPAT_EVENT(onBannerAdLeftApplicationEvent)
TALLYBALL_COMPAT_EVENT(onBannerAdScreenDismissedEvent)
TALLYBALL_COMPAT_EVENT(onBannerAdScreenPresentedEvent)
TALLYBALL_COMPAT_EVENT(onBannerAdClickedEvent)
TALLYBALL_COMPAT_EVENT(onBannerAdLoadFailedEvent, const MediationCompatError&)
TALLYBALL_COMPAT_EVENT(onSegmentReceivedEvent, const std::string&)
#undef TALLYBALL_COMPAT_EVENT

}  // namespace ads
