// The wrapper's rewarded ad: its request, its readiness, its show, its result and what mediation reports of it.
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "ads/wrapper/px_channel.h"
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

// Works in the same order as RequestInterstitial: the cycle is counted first, the request is
// recorded under that number, and a new tracker is in place before the load starts.
void PXAdvertisementManager::RequestRewardedAd(std::string unitId) {
    const std::optional<std::string> unit = ChannelOf(AdFormat::Rewarded).Resolve(std::move(unitId));
    // No unit to ask for means no record, no new tracker and no load.
    if (!unit) return;
    TundrelLog::Log(Tag, "RequestRewardedAd: " + *unit);
    SendRecord("OnRewardedRequested", Record(*unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr));
    ReportRequest(*unit);
    _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
    LoadAfterHeaderBid(AdFormat::Rewarded, *unit, isFirstRewardedVideoRequest, _headerBiddingRewardedVideoSlotId);
}

// Answers false until mediation is initialized. Unlike isInterstitialReady it sends no record, so
// it can be polled without adding any.
bool PXAdvertisementManager::isRewardedVideoAvailable() {
    if (!_isMediationInitialized) {
        NotInitialized();
        return false;
    }
    return ChannelOf(AdFormat::Rewarded).Readiness().second;
}

void PXAdvertisementManager::showRewardedVideo(const std::string& category, const std::string& source,
                                               const std::string& item) {
    if (!_isMediationInitialized) {
        NotInitialized();
        return;
    }
    // The tap is tracked before a unit is sought. If none is ready the call ends without a show,
    // and no result is delivered from here.
    PentraxRewardedAd::ShowTapped(_pentraxRewardedAd, category, source, item);
    _showPlacement = source;
    if (const std::optional<std::string> unit = ChannelOf(AdFormat::Rewarded).UnitToShow())
        _mediation.Show(AdFormat::Rewarded, *unit, source);
}

// Two flags carry the result from one callback to the next: displayed marks a result as owed,
// rewardReceived marks the reward as earned, and hidden delivers the result. Displayed, rewarded,
// hidden gives Finished; displayed, hidden gives Skipped. A failed display delivers Failed
// instead, unless the chain takes the failure over.
void PXAdvertisementManager::RegisterRewardedCallbacks() {
    platform::AdListener rewarded;
    rewarded.loaded = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoLoadedEvent: " + info.networkName);
        ChannelOf(AdFormat::Rewarded).Loaded(unit, info);
        SendRecord("OnRewardedVideoLoadedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        ReportLoaded(unit, _pentraxRewardedAd.adUuid, info, publisher::QVAdFormat::Rewarded);
        OnPentraxAdsRewardedVideoLoadedEvent().Raise(info.networkName);
        Tundrel::ResetSoundWithDelay();
    };
    rewarded.loadFailed = [this](const std::string& unit, const platform::AdError& error) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedEvent: " + error.message);
        ChannelOf(AdFormat::Rewarded).LoadFailed(unit);
        SendRecord("OnRewardedVideoFailedEvent",
                   Json(Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, nullptr, false, &error).dump()));
        // Needs the failed ad's adUuid, so it has to run before RefreshAd replaces the tracker two
        // lines below.
        ReportLoadFailed(_pentraxRewardedAd.adUuid, error);
        PentraxRewardedAd::VideoFailedToPlay(_pentraxRewardedAd);
        _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
        OnPentraxAdsRewardedVideoFailedEvent().Raise(unit, error.message);
    };
    rewarded.displayed = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoShownEvent: " + info.networkName);
        // Drops a reward left over from an earlier show, which would otherwise turn a skipped ad
        // into a finished one.
        _isRewardAvailable = false;
        _isRewardedResultOwed = true;
        ChannelOf(AdFormat::Rewarded).Displayed(unit);
        PentraxRewardedAd::VideoShown(_pentraxRewardedAd,
                                      MediationInfo(info.creativeId, info.networkName, info.placement));
        SendRecord("OnRewardedVideoShownEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info, true));
        OnPentraxAdsRewardedVideoShownEvent().Raise();
    };
    rewarded.rewardReceived = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoReceivedRewardEvent: " + info.networkName);
        // Only notes the reward. The game hears of it through the result callback when the ad
        // closes, so the reward has to arrive before hidden to count for this show.
        _isRewardAvailable = true;
        ChannelOf(AdFormat::Rewarded).RewardReceived(unit);
        SendRecord("OnRewardedVideoReceivedRewardEvent",
                   Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoReceivedRewardEvent().Raise(info.networkName);
        publisher::PentraxEventUtils::GetInstance().SendRewardedEvents();
    };
    rewarded.hidden = [this](const std::string& unit, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoClosedEvent: " + info.networkName);
        ChannelOf(AdFormat::Rewarded).Hidden(unit);
        // A close without a display before it, or a second close for the same show, owes nothing
        // and delivers no result.
        if (_isRewardedResultOwed) {
            // Both flags are cleared before the callback runs, so a new show started from inside
            // it begins with clean state.
            _isRewardedResultOwed = false;
            const PXRewardedAdResult result =
                _isRewardAvailable ? PXRewardedAdResult::Finished : PXRewardedAdResult::Skipped;
            _isRewardAvailable = false;
            if (result == PXRewardedAdResult::Skipped) {
                // The skip is tracked on the ad that was shown, and only then is the tracker
                // replaced. A finished ad keeps its tracker until the next request or failed load.
                PentraxRewardedAd::VideoSkipped(_pentraxRewardedAd);
                _pentraxRewardedAd = PentraxRewardedAd::RefreshAd();
            }
            // The callback is optional. It runs before the closed record and event, so the game
            // has its result by the time subscribers hear of the close.
            if (rewardedAdResultCallback) rewardedAdResultCallback(result);
        }
        SendRecord("OnRewardedVideoClosedEvent", Record(unit, PXAdFormat::RewardedAd, rewardedAdCycleId, &info));
        OnPentraxAdsRewardedVideoClosedEvent().Raise();
        Tundrel::ResetSoundWithDelay();
    };
    rewarded.displayFailed = [this](const std::string& unit, const platform::AdError& error, const AdInfo& info) {
        TundrelLog::Log(Tag, "OnRewardedVideoFailedToPlayEvent: " + error.message);
        // True means that the chain is showing another unit or has requested one for this show.
        // The result stays open and comes from that unit's own callbacks, so the caller does not
        // get Failed first and Finished later.
        if (ChannelOf(AdFormat::Rewarded).DisplayFailed(unit)) return;
        // Failed is this show's result, so a close that still follows must not deliver another
        // one.
        _isRewardedResultOwed = false;
        if (rewardedAdResultCallback) rewardedAdResultCallback(PXRewardedAdResult::Failed);
        // Dumped to text before it is sent, like the failed load's record above; the other
        // rewarded records are passed as they are.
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
    // Registers the finished listener by moving it, so a callback added below this line would not
    // reach mediation.
    _mediation.SetListener(AdFormat::Rewarded, std::move(rewarded));
}

}  // namespace ads
