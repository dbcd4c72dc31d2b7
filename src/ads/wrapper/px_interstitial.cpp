// The wrapper's interstitial: its request, its readiness, its show and what mediation reports of it.
#include "ads/wrapper/ilrd.h"
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "ads/wrapper/px_channel.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

namespace ads {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using publisher::Tundrel;
using publisher::TundrelLog;

}  // namespace

using namespace px;

// Resolve comes first because it may raise interstitialCycleId, and the record sent below must
// carry the new number. The load itself starts last, through LoadAfterHeaderBid, once the request
// is logged and its tracker is in place.
void PXAdvertisementManager::RequestInterstitial(std::string unitId) {
    const std::optional<std::string> unit = ChannelOf(AdFormat::Interstitial).Resolve(std::move(unitId));
    // A chain with no unit to ask for ends the request here, before anything is logged, recorded
    // or loaded.
    if (!unit) return;
    TundrelLog::Log(Tag, "RequestInterstitial: " + *unit);
    SendRecord("OnInterstitialRequested", Record(*unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr));
    ReportRequest(*unit);
    // Each request replaces the tracker object. The callbacks below read adUuid from this one
    // member, so they report on the tracker of the latest request.
    _pentraxInterstitialAd = PentraxInterstitialAd::RefreshAd();
    LoadAfterHeaderBid(AdFormat::Interstitial, *unit, isFirstVideoInterstitialRequest,
                       _headerBiddingInterstitialVideoSlotId);
}

// More than a query: each call sends a user show record, also when the answer is no, so calling it
// repeatedly adds records. The record's unit id is empty when no chain or bid-floor unit is ready.
bool PXAdvertisementManager::isInterstitialReady() {
    const auto [unit, isReady] = ChannelOf(AdFormat::Interstitial).Readiness();
    Ilrd record;
    record.adUnitId = unit;
    record.isReadyToShow = isReady;
    record.cycleId = interstitialCycleId;
    SendRecord("OnInterstitialUserShowCall", record.ToJson());
    return isReady;
}

// The show call is tracked before a unit is sought, so it counts even when UnitToShow finds none
// and nothing appears.
void PXAdvertisementManager::showInterstitial(const std::string& source) {
    PentraxInterstitialAd::ShowCalled(_pentraxInterstitialAd, source);
    // Kept for shows that start later without a caller, such as a chain's fallback or waiting
    // show, which ShowUnit makes under this placement.
    _showPlacement = source;
    if (const std::optional<std::string> unit = ChannelOf(AdFormat::Interstitial).UnitToShow())
        _mediation.Show(AdFormat::Interstitial, *unit, source);
}

// Fills one listener with lambdas and hands it to mediation. They capture the wrapper itself, so
// it must outlive the listener's use. Where a callback changes which unit is ready, the channel
// runs its part before the trackers, records and events, so subscribers to the raised event see
// the new state.
void PXAdvertisementManager::RegisterInterstitialCallbacks() {
    platform::AdListener interstitial;
    interstitial.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialLoadedEvent: " + info.networkName);
        ChannelOf(AdFormat::Interstitial).Loaded(unit, info);
        PentraxInterstitialAd::VideoAdReady(_pentraxInterstitialAd,
                                            MediationInfo(info.creativeId, info.networkName, info.placement));
        SendRecord("OnInterstitialLoadedEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info, true));
        ReportLoaded(unit, _pentraxInterstitialAd.adUuid, info, publisher::QVAdFormat::Interstitial);
        OnPentraxAdsInterstitialLoadedEvent().Raise(info.networkName);
        Tundrel::ResetSoundWithDelay();
    };
    interstitial.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnInterstitialFailedEvent: " + error.message);
        // Marks the unit as not ready and sets up the retry before the failure is reported, so
        // reporting does not decide whether another load follows.
        ChannelOf(AdFormat::Interstitial).LoadFailed(unit);
        PentraxInterstitialAd::VideoFailedToLoad(_pentraxInterstitialAd);
        SendRecord("OnInterstitialFailedEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error));
        ReportLoadFailed(_pentraxInterstitialAd.adUuid, error);
        OnPentraxAdsInterstitialFailedEvent().Raise({error.mediatedNetworkErrorCode, error.message});
    };
    interstitial.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialShownEvent: " + info.networkName);
        ChannelOf(AdFormat::Interstitial).Displayed(unit);
        PentraxInterstitialAd::VideoShown(_pentraxInterstitialAd);
        // The display rules get the level that is current when the ad appears, not the one at the
        // time of the request.
        _displayRules.OnInterstitialDisplayed(publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level);
        SendRecord("OnInterstitialShownEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info, true));
        OnPentraxAdsInterstitialShownEvent().Raise();
    };
    interstitial.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialFailedToShowEvent: " + error.message);
        // For an interstitial, true comes only from a chain that shows an earlier ready unit
        // instead, and then the tracker, record and event below are skipped. A chain that merely
        // requests a unit for a waiting show returns false, so the failure is reported although a
        // show may still follow.
        if (ChannelOf(AdFormat::Interstitial).DisplayFailed(unit)) return;
        PentraxInterstitialAd::VideoFailedToPlay(_pentraxInterstitialAd);
        // The record is dumped to text and passed as Json built from that text, unlike the other
        // interstitial records, which are passed as they are.
        SendRecord("OnInterstitialFailedToShowEvent",
                   Json(Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error).dump()));
        ReportDisplayFailed(_pentraxInterstitialAd.adUuid, info, error);
        OnPentraxAdsInterstitialAdShowFailedEvent().Raise();
    };
    interstitial.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialDismissedEvent: " + info.networkName);
        ChannelOf(AdFormat::Interstitial).Hidden(unit);
        PentraxInterstitialAd::VideoClosed(_pentraxInterstitialAd);
        SendRecord("OnInterstitialDismissedEvent", Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info));
        OnPentraxAdsInterstitialDismissedEvent().Raise();
        publisher::PentraxEventUtils::GetInstance().SendInterstitialEvents();
        Tundrel::ResetSoundWithDelay();
    };
    interstitial.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnInterstitialClickedEvent", Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info));
        ReportClick(_pentraxInterstitialAd.adUuid, info);
        OnPentraxAdsInterstitialClickedEvent().Raise();
    };
    // The unit id is ignored; the format and the ad info are all that OnRevenuePaid gets.
    interstitial.revenuePaid = [this](const std::string&, const AdInfo& info) {
        OnRevenuePaid(PXAdFormat::Interstitial, info);
    };
    // The listener is moved away here, so every callback has to be assigned above this line.
    _mediation.SetListener(AdFormat::Interstitial, std::move(interstitial));
}

}  // namespace ads
