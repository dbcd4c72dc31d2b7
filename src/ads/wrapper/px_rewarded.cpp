// The wrapper's rewarded ad: its request, its readiness, its show, its result and what mediation reports of it.
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/tundrel.h"

namespace ads {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using publisher::Tundrel;
using publisher::TundrelLog;

}  // namespace

using namespace px;

void PXAdvertisementManager::RequestRewardedAd(std::string unitId) {
    PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded);
    if (!chain) {
        if (unitId.empty()) unitId = _rewardedVideoAdUnit;
        if (unitId == _rewardedVideoHighAdUnit) ++rewardedAdCycleId;
    } else if (unitId.empty()) {
        const PostBidAdUnitState* first = chain->GetFirstUnit();
        if (!first) return;
        unitId = first->Id;
    }
    if (chain && chain->IsFirstUnit(unitId)) ++rewardedAdCycleId;
    TundrelLog::Log(Tag, "RequestRewardedAd: " + unitId);
    SendRecord("OnRewardedRequested", Record(unitId, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr));
    ReportRequest(unitId);
    _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
    LoadAfterHeaderBid(AdFormat::Rewarded, unitId, isFirstRewardedVideoRequest, _headerBiddingRewardedVideoSlotId,
                       [this, unitId] {
                           const auto load = [this](const std::string& id) { _mediation.Load(AdFormat::Rewarded, id); };
                           if (PostBidAdUnitManager* now = PostBidChain(AdFormat::Rewarded))
                               now->LoadWithEcpmFloor(unitId, load);
                           else
                               load(unitId);
                       });
}

bool PXAdvertisementManager::isRewardedVideoAvailable() {
    if (!_isMediationInitialized) {
        NotInitialized();
        return false;
    }
    if (PostBidChain(AdFormat::Rewarded)) return !PostBidReadyUnit(AdFormat::Rewarded).empty();
    if (IsBidFloorActive(AdFormat::Rewarded)) {
        const std::vector<std::string> units = BidFloorUnits(AdFormat::Rewarded);
        const std::string& unit = _rewardedAdUnitIdStatus[units[0]]   ? units[0]
                                  : _rewardedAdUnitIdStatus[units[1]] ? units[1]
                                                                      : units[2];
        return _mediation.IsReady(AdFormat::Rewarded, unit);
    }
    return _mediation.IsReady(AdFormat::Rewarded, _rewardedVideoAdUnit);
}

void PXAdvertisementManager::showRewardedVideo(const std::string& category, const std::string& source,
                                               const std::string& item) {
    if (!_isMediationInitialized) {
        NotInitialized();
        return;
    }
    PentraxRewardedAd::ShowTapped(_pentraxRewardedAd, category, source, item);
    _showPlacement = source;
    if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
        const std::string unit = PostBidReadyUnit(AdFormat::Rewarded);
        if (unit.empty()) return;
        TundrelLog::Log(Tag, fmt::format("showRewardedVideo, unit[{}]", chain->GetUnit(unit)->Index));
        _mediation.Show(AdFormat::Rewarded, unit, source);
    } else if (IsBidFloorActive(AdFormat::Rewarded)) {
        _mediation.Show(AdFormat::Rewarded, BidFloorBestUnit(AdFormat::Rewarded), source);
    } else if (_mediation.IsReady(AdFormat::Rewarded, _rewardedVideoAdUnit)) {
        _mediation.Show(AdFormat::Rewarded, _rewardedVideoAdUnit, source);
    }
}

void PXAdvertisementManager::RegisterRewardedCallbacks() {
    platform::AdListener rewarded;
    rewarded.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoLoadedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Rewarded))
            PostBidLoaded(AdFormat::Rewarded, unit, info);
        else if (unit != _rewardedVideoAdUnit)
            BidFloorLoaded(AdFormat::Rewarded, unit);
        rewardedRequestTimerIndex = 0;
        SendRecord("OnRewardedVideoLoadedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        ReportLoaded(unit, _pentraxRewardedAd.adUuid, info, publisher::QVAdFormat::Rewarded);
        OnPentraxAdsRewardedVideoLoadedEvent().Raise(info.networkName);
        Tundrel::ResetSoundWithDelay();
    };
    rewarded.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedEvent: " + error.message);
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
            _rewardedAdUnitIdStatus[unit] = false;
            if (chain->GetUnit(unit)) Retry(AdFormat::Rewarded, unit);
        } else if (unit == _rewardedVideoAdUnit) {
            Retry(AdFormat::Rewarded, {});
        } else {
            TundrelLog::Log("Bidfloor test: ", "OnRewardedVideoFailedEvent ad unit id : " + unit);
            _rewardedAdUnitIdStatus[unit] = false;
            Retry(AdFormat::Rewarded, unit);
        }
        SendRecord("OnRewardedVideoFailedEvent",
                   Json(Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr, false, &error).dump()));
        ReportLoadFailed(_pentraxRewardedAd.adUuid, error);
        PentraxRewardedAd::VideoFailedToPlay(_pentraxRewardedAd);
        _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
        OnPentraxAdsRewardedVideoFailedEvent().Raise(unit, error.message);
    };
    rewarded.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoShownEvent: " + info.networkName);
        _isRewardAvailable = false;
        _isRewardedResultOwed = true;
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) {
            chain->SetCycleStartUnit(unit);
            _rewardedAdUnitIdStatus[unit] = false;
            _rewardedPostBid.isServingPendingShow = false;
        } else if (unit != _rewardedVideoAdUnit) {
            TundrelLog::Log("Bidfloor test: ", "OnRewardedVideoShownEvent ad unit id : " + unit);
            _rewardedAdUnitIdStatus[unit] = false;
        }
        PentraxRewardedAd::VideoShown(_pentraxRewardedAd,
                                      MediationInfo(info.creativeId, info.networkName, info.placement));
        SendRecord("OnRewardedVideoShownEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        OnPentraxAdsRewardedVideoShownEvent().Raise();
    };
    rewarded.rewardReceived = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoReceivedRewardEvent: " + info.networkName);
        _isRewardAvailable = true;
        if (PostBidAdUnitManager* chain = PostBidChain(AdFormat::Rewarded)) chain->SetCycleStartUnit(unit);
        SendRecord("OnRewardedVideoReceivedRewardEvent",
                   Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoReceivedRewardEvent().Raise(info.networkName);
        publisher::PentraxEventUtils::GetInstance().SendRewardedEvents();
    };
    rewarded.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoClosedEvent: " + info.networkName);
        if (PostBidChain(AdFormat::Rewarded))
            PostBidHidden(AdFormat::Rewarded, unit);
        else if (unit == _rewardedVideoAdUnit)
            RequestRewardedAd();
        else
            BidFloorRefill(AdFormat::Rewarded, unit, false);
        if (_isRewardedResultOwed) {
            _isRewardedResultOwed = false;
            const PXRewardedAdResult result =
                _isRewardAvailable ? PXRewardedAdResult::Finished : PXRewardedAdResult::Skipped;
            _isRewardAvailable = false;
            if (result == PXRewardedAdResult::Skipped) {
                PentraxRewardedAd::VideoSkipped(_pentraxRewardedAd);
                _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
            }
            if (rewardedAdResultCallback) rewardedAdResultCallback(result);
        }
        SendRecord("OnRewardedVideoClosedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoClosedEvent().Raise();
        Tundrel::ResetSoundWithDelay();
    };
    rewarded.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedToPlayEvent: " + error.message);
        if (PostBidChain(AdFormat::Rewarded)) {
            if (PostBidDisplayFailed(AdFormat::Rewarded, unit)) return;
        } else if (unit == _rewardedVideoAdUnit) {
            RequestRewardedAd();
        } else {
            BidFloorRefill(AdFormat::Rewarded, unit, true);
        }
        _isRewardedResultOwed = false;
        if (rewardedAdResultCallback) rewardedAdResultCallback(PXRewardedAdResult::Failed);
        SendRecord("OnRewardedVideoFailedToPlayEvent",
                   Json(Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr, false, &error).dump()));
        ReportDisplayFailed(_pentraxRewardedAd.adUuid, info, error);
        OnPentraxAdsRewardedVideoFailedToPlayEvent().Raise();
    };
    rewarded.clicked = [this](const std::string& unit, const AdInfo& info) {
        SendRecord("OnRewardedVideoClickedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        ReportClick(_pentraxRewardedAd.adUuid, info);
        OnPentraxAdsRewardedVideoClickedEvent().Raise();
    };
    rewarded.revenuePaid = [this](const std::string&, const AdInfo& info) {
        OnRevenuePaid(PXAdFormat::RewardedAd, info);
    };
    _mediation.SetListener(AdFormat::Rewarded, std::move(rewarded));
}

}  // namespace ads
