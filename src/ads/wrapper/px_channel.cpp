/*
 * Runs each step of a full-screen ad (request, readiness, show, retry, network callback) on the
 * route that applies: post-bid chain, bid-floor units or plain unit. Steps that the wrapper starts
 * pick the route with Current(), from the format's present state; callbacks pick it with Of(),
 * from the unit id. A request goes through Resolve, which settles the id, and Load, which hands it
 * to mediation; the outcome comes back through Loaded or LoadFailed. What must last between steps
 * (ready flags, cycle ids, unit status) lives in the wrapper. In both route tests a running chain
 * comes first.
 */
#include "ads/wrapper/px_channel.h"

#include "ads/wrapper/px_ad_reports.h"
#include "publisher/core/tundrel_log.h"

namespace ads {
namespace {

using publisher::TundrelLog;

}  // namespace

using namespace px;

const std::string& PXAdvertisementManager::Channel::PlainUnit() const {
    return IsRewarded() ? _wrapper._rewardedVideoAdUnit : _wrapper._interstitialAdUnit;
}

const std::string& PXAdvertisementManager::Channel::HighUnit() const {
    return IsRewarded() ? _wrapper._rewardedVideoHighAdUnit : _wrapper._interstitialHighAdUnit;
}

bool PXAdvertisementManager::Channel::IsReady(const std::string& unitId) const {
    return _wrapper._mediation.IsReady(_format, unitId);
}

void PXAdvertisementManager::Channel::SetPlainReady(bool isReady) {
    if (!IsRewarded()) _wrapper._isInterstitialReady = isReady;
}

// The flag drops before the request, so the old ad no longer counts as ready while the new one
// loads. The empty id stands for the plain unit, as in Resolve.
void PXAdvertisementManager::Channel::RefillPlain() {
    SetPlainReady(false);
    _wrapper.Request(_format, {});
}

auto PXAdvertisementManager::Channel::Current() -> Route {
    if (_wrapper.PostBidChain(_format)) return Route::PostBid;
    return _wrapper.IsBidFloorActive(_format) ? Route::BidFloor : Route::Plain;
}

// Goes by the id and not by IsBidFloorActive, so a callback for a High unit still takes the
// bid-floor steps when Current() would by then say Plain.
auto PXAdvertisementManager::Channel::Of(const std::string& unitId) -> Route {
    if (_wrapper.PostBidChain(_format)) return Route::PostBid;
    return unitId == PlainUnit() ? Route::Plain : Route::BidFloor;
}

std::string PXAdvertisementManager::Channel::FirstUnit() {
    switch (Current()) {
    case Route::PostBid: return {};
    case Route::BidFloor: return HighUnit();
    case Route::Plain: break;
    }
    return PlainUnit();
}

// A bid-floor cycle starts at High and a chain's at its first unit; the plain unit runs no cycles.
std::optional<std::string> PXAdvertisementManager::Channel::Resolve(std::string unitId) {
    PostBidAdUnitManager* chain = _wrapper.PostBidChain(_format);
    // A reference, so the increments below change the wrapper's own counter, which the request's
    // record reads afterwards.
    int& cycleId = IsRewarded() ? _wrapper.rewardedAdCycleId : _wrapper.interstitialCycleId;
    if (!chain) {
        if (unitId.empty()) unitId = PlainUnit();
        // Without a chain only the High unit's id raises the counter: from 4, a request for High
        // makes it 5, and one for another unit leaves it at 4.
        if (unitId == HighUnit()) ++cycleId;
        return unitId;
    }
    // An interstitial asks for the current cycle's start in place of a unit that the chain does not hold, and starts
    // no cycle with it; a rewarded request keeps the id it was given.
    if (!IsRewarded() && !chain->GetUnit(unitId)) {
        const PostBidAdUnitState* start = chain->GetFirstUnit();
        return start ? std::optional(start->Id) : std::nullopt;
    }
    if (unitId.empty()) {
        const PostBidAdUnitState* start = chain->GetFirstUnit();
        if (!start) return std::nullopt;
        unitId = start->Id;
    }
    if (chain->IsFirstUnit(unitId)) ++cycleId;
    return unitId;
}

void PXAdvertisementManager::Channel::Load(const std::string& unitId) {
    // The lambda holds this channel, which lives only for the step, so it must be called before
    // Load returns and not be kept.
    const auto load = [this](const std::string& id) { _wrapper._mediation.Load(_format, id); };
    if (PostBidAdUnitManager* chain = _wrapper.PostBidChain(_format))
        chain->LoadWithEcpmFloor(unitId, load);
    else
        load(unitId);
}

std::pair<std::string, bool> PXAdvertisementManager::Channel::Readiness() {
    switch (Current()) {
    case Route::PostBid: {
        std::string unit = _wrapper.PostBidReadyUnit(_format);
        // Read before the move in the next line, because a moved-from string no longer tells
        // whether it was empty.
        const bool isReady = !unit.empty();
        return {std::move(unit), isReady};
    }
    case Route::BidFloor: {
        // An interstitial is ready only through a unit that waits; a rewarded ad falls back on Normal.
        std::map<std::string, bool>& status = _wrapper.UnitStatus(_format);
        const std::vector<std::string> units = _wrapper.BidFloorUnits(_format);
        const std::size_t tested = IsRewarded() ? 2 : 3;
        for (std::size_t i = 0; i < tested; ++i)
            if (status[units[i]]) return {units[i], IsReady(units[i])};
        if (IsRewarded()) return {units[2], IsReady(units[2])};
        return {{}, false};
    }
    case Route::Plain: break;
    }
    return {PlainUnit(), IsRewarded() ? IsReady(PlainUnit()) : _wrapper._isInterstitialReady};
}

// The caller of an interstitial show has asked for readiness first; a rewarded show tests it here.
std::optional<std::string> PXAdvertisementManager::Channel::UnitToShow() {
    switch (Current()) {
    case Route::PostBid: {
        std::string unit = _wrapper.PostBidReadyUnit(_format);
        if (unit.empty()) return std::nullopt;
        // The id was picked from the chain's own units, so GetUnit is expected to find it and its
        // result is used without a null test.
        TundrelLog::Log(Tag, fmt::format("{}, unit[{}]", IsRewarded() ? "showRewardedVideo" : "showInterstitial",
                                         _wrapper.PostBidChain(_format)->GetUnit(unit)->Index));
        return unit;
    }
    case Route::BidFloor: return _wrapper.BidFloorBestUnit(_format);
    case Route::Plain: break;
    }
    if (IsRewarded() && !IsReady(PlainUnit())) return std::nullopt;
    return PlainUnit();
}

// An empty id is the plain unit's, which retries itself.
void PXAdvertisementManager::Channel::Retry(const std::string& unitId) {
    // The route is read when the wait is over, so a chain that has started or stopped since the
    // failure is taken into account.
    if (Current() == Route::PostBid)
        _wrapper.PostBidRetry(_format, unitId);
    else
        _wrapper.Request(_format, _wrapper.BidFloorRetryUnit(_format, unitId));
}

void PXAdvertisementManager::Channel::Loaded(const std::string& unitId, const platform::AdInfo& info) {
    switch (Of(unitId)) {
    case Route::PostBid: _wrapper.PostBidLoaded(_format, unitId, info); break;
    case Route::BidFloor: _wrapper.BidFloorLoaded(_format, unitId); break;
    case Route::Plain: SetPlainReady(true); break;
    }
    // A load that worked resets the timer index whatever the route; LoadFailed has no such reset.
    _wrapper.TimerIndex(_format) = 0;
}

// A rewarded chain retries only the units that it holds.
void PXAdvertisementManager::Channel::LoadFailed(const std::string& unitId) {
    const Route route = Of(unitId);
    if (route == Route::Plain) {
        SetPlainReady(false);
        _wrapper.Retry(_format, {});
        return;
    }
    if (route == Route::BidFloor)
        TundrelLog::Log(BidFloorTag, std::string(NamesOf(_format).loadFailed) + " ad unit id : " + unitId);
    _wrapper.UnitStatus(_format)[unitId] = false;
    // The order of the tests matters: PostBidChain is null on the bid-floor route, and the first
    // test keeps that route from reaching the dereference.
    if (route == Route::BidFloor || !IsRewarded() || _wrapper.PostBidChain(_format)->GetUnit(unitId))
        _wrapper.Retry(_format, unitId);
}

void PXAdvertisementManager::Channel::Displayed(const std::string& unitId) {
    switch (Of(unitId)) {
    case Route::PostBid:
        // The shown unit becomes the cycle's start; RewardReceived and PostBidHidden set it too,
        // so it holds whichever of these callbacks comes first.
        _wrapper.PostBidChain(_format)->SetCycleStartUnit(unitId);
        _wrapper.UnitStatus(_format)[unitId] = false;
        // The waiting show has now appeared, so a later display failure must not be taken for a
        // failure of that show.
        _wrapper.PostBid(_format).isServingPendingShow = false;
        break;
    case Route::BidFloor:
        TundrelLog::Log(BidFloorTag, std::string(NamesOf(_format).displayed) + " ad unit id : " + unitId);
        _wrapper.UnitStatus(_format)[unitId] = false;
        break;
    case Route::Plain: SetPlainReady(false); break;
    }
}

// Only the chain can answer true. The other two routes refill and return false, so the format's
// callback goes on to report the failure.
bool PXAdvertisementManager::Channel::DisplayFailed(const std::string& unitId) {
    switch (Of(unitId)) {
    case Route::PostBid: return _wrapper.PostBidDisplayFailed(_format, unitId);
    case Route::BidFloor: _wrapper.BidFloorRefill(_format, unitId, true); break;
    case Route::Plain: RefillPlain(); break;
    }
    return false;
}

void PXAdvertisementManager::Channel::Hidden(const std::string& unitId) {
    switch (Of(unitId)) {
    case Route::PostBid: _wrapper.PostBidHidden(_format, unitId); break;
    case Route::BidFloor: _wrapper.BidFloorRefill(_format, unitId, false); break;
    case Route::Plain: RefillPlain(); break;
    }
}

void PXAdvertisementManager::Channel::RewardReceived(const std::string& unitId) {
    if (Of(unitId) == Route::PostBid) _wrapper.PostBidChain(_format)->SetCycleStartUnit(unitId);
}

}  // namespace ads
