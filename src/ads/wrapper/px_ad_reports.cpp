/*
 * Passes advertisement events on to the parent publisher's adapter and supplies the callback names
 * used in logs. Each report looks the adapter up for itself and is dropped without a log line when
 * there is none, so callers need no check of their own.
 */
#include "ads/wrapper/px_ad_reports.h"

#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_core.h"

namespace ads {
namespace {

using platform::AdInfo;
using publisher::TundrelCore;

/// The parent publisher's analytics, when an integration registered it.
publisher::IQuorvaPublishingTundrelAdapter* ParentPublisher() {
    // Not cached, so an adapter registered late receives the reports that follow.
    const TundrelCore* core = TundrelCore::Instance();
    return core ? core->QuorvaPublishingTundrelAdapter : nullptr;
}

}  // namespace

namespace px {

// Every format but Rewarded gets the interstitial names, Banner included. The tables are static,
// so the returned reference stays valid.
const CallbackNames& NamesOf(platform::AdFormat format) {
    static constexpr CallbackNames interstitial{"OnInterstitialLoadedEvent", "OnInterstitialFailedEvent",
                                                "OnInterstitialShownEvent", "OnInterstitialFailedToShowEvent",
                                                "OnInterstitialDismissedEvent"};
    static constexpr CallbackNames rewarded{"OnRewardedVideoLoadedEvent", "OnRewardedVideoFailedEvent",
                                            "OnRewardedVideoShownEvent", "OnRewardedVideoFailedToPlayEvent",
                                            "OnRewardedVideoClosedEvent"};
    return format == platform::AdFormat::Rewarded ? rewarded : interstitial;
}

void ReportRequest(const std::string& unitId) {
    if (auto* parent = ParentPublisher()) parent->LogAdLoadEvent(unitId);
}

// Sends two events: the first knows only the tracker id, the second ties it to the unit id and
// adds network and revenue.
void ReportLoaded(const std::string& unitId, const std::string& trackerId, const AdInfo& info,
                  publisher::QVAdFormat format) {
    auto* parent = ParentPublisher();
    if (!parent) return;
    parent->LogAdLoadedEvent(trackerId, info.creativeId, info.latencyMillis);
    parent->LogAdLoadedDetailsEvent(unitId, trackerId, info.networkName, format, info.revenue);
}

void ReportLoadFailed(const std::string& trackerId, const platform::AdError& error) {
    if (auto* parent = ParentPublisher())
        parent->LogAdLoadFailedEvent(trackerId, error.latencyMillis, error.codeName, error.message);
}

// The latency is that of the advertisement's own info, whereas a failed load takes it from the
// error.
void ReportDisplayFailed(const std::string& trackerId, const AdInfo& info, const platform::AdError& error) {
    if (auto* parent = ParentPublisher())
        parent->LogAdFailedEvent(trackerId, info.creativeId, info.latencyMillis, error.codeName, error.message);
}

void ReportClick(const std::string& trackerId, const AdInfo& info) {
    if (auto* parent = ParentPublisher()) parent->LogAdClickEvent(trackerId, info.creativeId, info.latencyMillis);
}

// Only logs; the caller has to return by itself.
void NotInitialized() {
    Log::Error("{}", PXAdvertisementManager::NotInitializedError);
}

}  // namespace px
}  // namespace ads
