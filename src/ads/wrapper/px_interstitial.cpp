// The wrapper's interstitial: its request, its readiness, its show and what mediation reports of it.
#include "ads/wrapper/ilrd.h"
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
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

void PXAdvertisementManager::RequestInterstitial(std::string unitId) {
    PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial);
    if (!chain) {
        if (unitId.empty()) unitId = _interstitialAdUnit;
        // A bid-floor cycle starts at High; the plain unit runs no cycles.
        if (unitId == _interstitialHighAdUnit) ++interstitialCycleId;
    } else if (const PostBidAdUnitState* unit = chain->GetUnit(unitId)) {
        if (unit->Index == 0) ++interstitialCycleId;
    } else if (const PostBidAdUnitState* first = chain->GetFirstUnit()) {
        unitId = first->Id;
    } else {
        return;
    }
    TundrelLog::Log(Tag, "RequestInterstitial: " + unitId);
    SendRecord("OnInterstitialRequested", Record(unitId, PXAdFormat::Interstitial, interstitialCycleId, nullptr));
    ReportRequest(unitId);
    _pentraxInterstitialAd = PentraxInterstitialAd::RefreshAd();
    LoadAfterHeaderBid(AdFormat::Interstitial, unitId, isFirstVideoInterstitialRequest,
                       _headerBiddingInterstitialVideoSlotId, [this, unitId] {
                           const auto load = [this](const std::string& id) {
                               _mediation.Load(AdFormat::Interstitial, id);
                           };
                           if (PostBidAdUnitManager* now = PostBidChain(AdFormat::Interstitial))
                               now->LoadWithEcpmFloor(unitId, load);
                           else
                               load(unitId);
                       });
}

bool PXAdvertisementManager::isInterstitialReady() {
    std::string unit = _interstitialAdUnit;
    bool isReady = _isInterstitialReady;
    if (PostBidChain(AdFormat::Interstitial)) {
        unit = PostBidReadyUnit(AdFormat::Interstitial);
        isReady = !unit.empty();
    } else if (IsBidFloorActive(AdFormat::Interstitial)) {
        unit.clear();
        isReady = false;
        for (const std::string& candidate : BidFloorUnits(AdFormat::Interstitial))
            if (_interstitialAdUnitIdStatus[candidate]) {
                unit = candidate;
                isReady = _mediation.IsReady(AdFormat::Interstitial, unit);
                break;
            }
    }
    Ilrd record;
    record.adUnitId = unit;
    record.isReadyToShow = isReady;
    record.cycleId = interstitialCycleId;
    SendRecord("OnInterstitialUserShowCall", record.ToJson());
    return isReady;
}

void PXAdvertisementManager::showInterstitial(const std::string& source) {
    PentraxInterstitialAd::ShowCalled(_pentraxInterstitialAd, source);
    _showPlacement = source;
    std::string unit = _interstitialAdUnit;
    if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial)) {
        unit = PostBidReadyUnit(AdFormat::Interstitial);
        if (unit.empty()) return;
        TundrelLog::Log(Tag, fmt::format("showInterstitial, unit[{}]", chain->GetUnit(unit)->Index));
    } else if (IsBidFloorActive(AdFormat::Interstitial)) {
        unit = BidFloorBestUnit(AdFormat::Interstitial);
    }
    _mediation.Show(AdFormat::Interstitial, unit, source);
}

void PXAdvertisementManager::RegisterInterstitialCallbacks() {
    platform::AdListener interstitial;
    interstitial.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialLoadedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Interstitial))
            PostBidLoaded(AdFormat::Interstitial, unit, info);
        else if (unit == _interstitialAdUnit)
            _isInterstitialReady = true;
        else
            BidFloorLoaded(AdFormat::Interstitial, unit);
        interstitialRequestTimerIndex = 0;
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
        if (unit == _interstitialAdUnit && !PostBidChain(AdFormat::Interstitial)) {
            _isInterstitialReady = false;
            Retry(AdFormat::Interstitial, {});
        } else {
            if (!PostBidChain(AdFormat::Interstitial))
                TundrelLog::Log("Bidfloor test: ", "OnInterstitialFailedEvent ad unit id : " + unit);
            _interstitialAdUnitIdStatus[unit] = false;
            Retry(AdFormat::Interstitial, unit);
        }
        PentraxInterstitialAd::VideoFailedToLoad(_pentraxInterstitialAd);
        SendRecord("OnInterstitialFailedEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error));
        ReportLoadFailed(_pentraxInterstitialAd.adUuid, error);
        OnPentraxAdsInterstitialFailedEvent().Raise({error.mediatedNetworkErrorCode, error.message});
    };
    interstitial.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialShownEvent: " + info.networkName);
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Interstitial)) {
            chain->SetCycleStartUnit(unit);
            _interstitialAdUnitIdStatus[unit] = false;
            _interstitialPostBid.isServingPendingShow = false;
        } else if (unit == _interstitialAdUnit) {
            _isInterstitialReady = false;
        } else {
            TundrelLog::Log("Bidfloor test: ", "OnInterstitialShownEvent ad unit id : " + unit);
            _interstitialAdUnitIdStatus[unit] = false;
        }
        PentraxInterstitialAd::VideoShown(_pentraxInterstitialAd);
        _displayRules.OnInterstitialDisplayed(publisher::MonitoringUtils::GetInstance().GetCurrentLevel().level);
        SendRecord("OnInterstitialShownEvent",
                   Record(unit, PXAdFormat::Interstitial, interstitialCycleId, &info, true));
        OnPentraxAdsInterstitialShownEvent().Raise();
    };
    interstitial.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialFailedToShowEvent: " + error.message);
        if (PostBidChain(AdFormat::Interstitial)) {
            if (PostBidDisplayFailed(AdFormat::Interstitial, unit)) return;
        } else if (unit == _interstitialAdUnit) {
            _isInterstitialReady = false;
            RequestInterstitial();
        } else {
            BidFloorRefill(AdFormat::Interstitial, unit, true);
        }
        PentraxInterstitialAd::VideoFailedToPlay(_pentraxInterstitialAd);
        SendRecord("OnInterstitialFailedToShowEvent",
                   Json(Record(unit, PXAdFormat::Interstitial, interstitialCycleId, nullptr, false, &error).dump()));
        ReportDisplayFailed(_pentraxInterstitialAd.adUuid, info, error);
        OnPentraxAdsInterstitialAdShowFailedEvent().Raise();
    };
    interstitial.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnInterstitialDismissedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Interstitial)) {
            PostBidHidden(AdFormat::Interstitial, unit);
        } else if (unit == _interstitialAdUnit) {
            _isInterstitialReady = false;
            RequestInterstitial();
        } else {
            BidFloorRefill(AdFormat::Interstitial, unit, false);
        }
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
    interstitial.revenuePaid = [this](const std::string&, const AdInfo& info) {
        OnRevenuePaid(PXAdFormat::Interstitial, info);
    };
    _mediation.SetListener(AdFormat::Interstitial, std::move(interstitial));
}

}  // namespace ads
