// The wrapper's steps for a format that loads its High, Mid and Normal units one after the other and shows the best.
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"

namespace ads {
namespace {

using platform::AdFormat;
using publisher::TundrelLog;

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded;
}

/// The first filled unit from `start` on, going round: a unit the build left empty is passed over, as it never loads.
const std::string& FilledFrom(const std::vector<std::string>& units, std::size_t start) {
    // With units {"H", "", "N"}, start 1 passes over the empty Mid and gives "N". With only "H"
    // filled, start 1 goes round and gives "H".
    for (std::size_t i = 0; i < units.size(); ++i)
        if (const std::string& unit = units[(start + i) % units.size()]; !unit.empty()) return unit;
    // Reached only when all units are empty, so the result is empty too. The result refers into
    // `units`, which must outlive it, and `start` must be a valid index.
    return units[start];
}

}  // namespace

/// Each bid-floor unit with its test and its normal id of the table, in the order interstitial High, Mid, Normal,
/// rewarded High, Mid, Normal.
struct BidFloorSlot {
    // The ids are references, so a slot may not outlive the strings it was built from. The field
    // name is only for reporting an id that is missing.
    std::string_view testField;
    const std::string& testId;
    const std::string& normalId;
};

void PXAdvertisementManager::ReadBidFloorUnits() {
    using Ids = PentraxAdNetworkIDs;
    // `slots` and `units` are matched by index alone, so a change to the order of one must be made
    // in the other.
    const BidFloorSlot slots[] = {
        {"TestInterstitialHighAdUnitAndroid", Ids::TestInterstitialHighAdUnitAndroid,
         Ids::InterstitialHighAdUnitAndroid},
        {"TestInterstitialMidAdUnitAndroid", Ids::TestInterstitialMidAdUnitAndroid, Ids::InterstitialMidAdUnitAndroid},
        {"TestInterstitialNormalAdUnitAndroid", Ids::TestInterstitialNormalAdUnitAndroid,
         Ids::InterstitialNormalAdUnitAndroid},
        {"TestRewardedHighAdUnitAndroid", Ids::TestRewardedHighAdUnitAndroid, Ids::RewardedHighAdUnitAndroid},
        {"TestRewardedMidAdUnitAndroid", Ids::TestRewardedMidAdUnitAndroid, Ids::RewardedMidAdUnitAndroid},
        {"TestRewardedNormalAdUnitAndroid", Ids::TestRewardedNormalAdUnitAndroid, Ids::RewardedNormalAdUnitAndroid}};
    std::string* const units[] = {&_interstitialHighAdUnit,  &_interstitialMidAdUnit,  &_interstitialNormalAdUnit,
                                  &_rewardedVideoHighAdUnit, &_rewardedVideoMidAdUnit, &_rewardedVideoNormalAdUnit};
    // Cleared first, so that without a core instance the bid floor stays off and the normal ids
    // are used.
    _isBidFloorEnabled = _isBidFloorIntEnabled = _isBidFloorRwEnabled = _isBidFloorTestFlowEnabled = false;
    if (const publisher::TundrelCore* core = publisher::TundrelCore::Instance()) {
        const publisher::AdConfig& config = core->GetOpenResponse().ad_config;
        _isBidFloorEnabled = config.bidfloor_enabled;
        _isBidFloorIntEnabled = config.bidfloor_int_enabled;
        _isBidFloorRwEnabled = config.bidfloor_rw_enabled;
        _isBidFloorTestFlowEnabled = config.bidfloor_test_flow_enabled;
    }
    // Must come before the ids are copied, as it may turn the test flow off. The choice holds for
    // all six units, so test and normal ids never mix.
    if (_isBidFloorTestFlowEnabled) ValidateBidFloorTestIds(slots);
    for (std::size_t i = 0; i < std::size(slots); ++i)
        *units[i] = _isBidFloorTestFlowEnabled ? slots[i].testId : slots[i].normalId;
}

// The test flow runs only when the build filled all six of its units.
void PXAdvertisementManager::ValidateBidFloorTestIds(std::span<const BidFloorSlot> slots) {
    std::string missing;
    for (const BidFloorSlot& slot : slots)
        if (slot.testId.empty()) missing += std::string(slot.testField) + ",";
    if (missing.empty()) {
        publisher::Tundrel::Event("bidfloor_test_flow_enabled", -1);
        return;
    }
    // Drops the comma after the last name. The return above guarantees that the string is not
    // empty here.
    missing.pop_back();
    TundrelLog::Log("BIDFLOOR", "Bid floor test flow disabled due to missing IDs: " + missing);
    auto parameters = publisher::Params::New().Set("missing_ids", missing);
    publisher::Tundrel::Event("bidfloor_test_flow_disabled", -1, &parameters);
    _isBidFloorTestFlowEnabled = false;
}

bool PXAdvertisementManager::IsIntBidFloorAdUnitIdsOk() const {
    // One filled unit is enough, because the request steps pass over the empty ones.
    return !_interstitialHighAdUnit.empty() || !_interstitialMidAdUnit.empty() || !_interstitialNormalAdUnit.empty();
}

bool PXAdvertisementManager::IsRwBidFloorAdUnitIdsOk() const {
    return !_rewardedVideoHighAdUnit.empty() || !_rewardedVideoMidAdUnit.empty() || !_rewardedVideoNormalAdUnit.empty();
}

// A format whose three units are all empty stays on its plain unit: asking for an empty unit never loads.
bool PXAdvertisementManager::IsBidFloorActive(AdFormat format) const {
    // Needs the general switch, the format's own switch and at least one filled unit. A banner
    // gets false whatever the switches say.
    if (!_isBidFloorEnabled) return false;
    if (IsRewarded(format)) return _isBidFloorRwEnabled && IsRwBidFloorAdUnitIdsOk();
    return format == AdFormat::Interstitial && _isBidFloorIntEnabled && IsIntBidFloorAdUnitIdsOk();
}

std::vector<std::string> PXAdvertisementManager::BidFloorUnits(AdFormat format) const {
    if (IsRewarded(format)) return {_rewardedVideoHighAdUnit, _rewardedVideoMidAdUnit, _rewardedVideoNormalAdUnit};
    // Any format but rewarded gets the interstitial units. The order High, Mid, Normal is what the
    // other steps index by.
    return {_interstitialHighAdUnit, _interstitialMidAdUnit, _interstitialNormalAdUnit};
}

std::map<std::string, bool>& PXAdvertisementManager::UnitStatus(AdFormat format) {
    return IsRewarded(format) ? _rewardedAdUnitIdStatus : _interstitialAdUnitIdStatus;
}

// Interstitials pick by the status map, rewarded ads by the network's own readiness.
std::string PXAdvertisementManager::BidFloorBestUnit(AdFormat format) {
    const std::vector<std::string> units = BidFloorUnits(format);
    const char* names[] = {"high", "mid", "normal"};
    const char* show = IsRewarded(format) ? "showRewardedVideo, " : "showInterstitial, ";
    // Only High and Mid are checked. Normal is the fallback and is returned unchecked, so the
    // caller may get a unit that has no ad or is empty.
    for (std::size_t i = 0; i < 2; ++i) {
        // The map lookup adds a false entry for a unit that it has not seen yet, so an unknown
        // unit counts as not waiting.
        const bool isWaiting = IsRewarded(format) ? _mediation.IsReady(format, units[i]) : UnitStatus(format)[units[i]];
        if (isWaiting) {
            TundrelLog::Log(px::BidFloorTag, std::string(show) + names[i]);
            return units[i];
        }
    }
    TundrelLog::Log(px::BidFloorTag, std::string(show) + names[2]);
    return units[2];
}

std::string PXAdvertisementManager::BidFloorRetryUnit(AdFormat format, const std::string& unitId) const {
    const std::vector<std::string> units = BidFloorUnits(format);
    // Tested before the comparisons, since an empty id would equal a unit that the build left
    // empty.
    if (unitId.empty()) return IsRewarded(format) ? _rewardedVideoAdUnit : _interstitialAdUnit;
    // A failure moves one unit down: High to Mid, Mid to Normal, and Normal or an unknown id back
    // to High. With Mid empty, High goes straight to Normal. If High is the only filled unit, it
    // retries itself.
    if (unitId == units[0]) return FilledFrom(units, 1);
    if (unitId == units[1]) return FilledFrom(units, 2);
    return FilledFrom(units, 0);
}

// Each load that succeeds requests the next unit down, so one request for High ends with all
// filled units loaded. Normal requests nothing further and ends the run.
void PXAdvertisementManager::BidFloorLoaded(AdFormat format, const std::string& unitId) {
    const std::vector<std::string> units = BidFloorUnits(format);
    const std::string event(px::NamesOf(format).loaded);
    TundrelLog::Log(px::BidFloorTag, event + " ad unit id : " + unitId);
    UnitStatus(format)[unitId] = true;
    // Without the check on the lower units, `FilledFrom` would go round to High and request the
    // unit that has just loaded, again after each load.
    if (unitId == units[0] && !(units[1].empty() && units[2].empty())) {
        TundrelLog::Log(px::BidFloorTag, event + " high.. request mid");
        Request(format, FilledFrom(units, 1));
    } else if (unitId == units[1] && !units[2].empty()) {
        TundrelLog::Log(px::BidFloorTag, event + " mid.. request norm");
        // Takes Normal directly, as there is nothing below it and going round would start the run
        // again from High.
        Request(format, units[2]);
    }
}

void PXAdvertisementManager::BidFloorRefill(AdFormat format, const std::string& unitId, bool isDisplayFailure) {
    const std::vector<std::string> units = BidFloorUnits(format);
    const std::string_view event = isDisplayFailure ? px::NamesOf(format).displayFailed : px::NamesOf(format).hidden;
    TundrelLog::Log(px::BidFloorTag, std::string(event) + " ad unit id : " + unitId);
    // Cleared before the new request, so that `BidFloorBestUnit` no longer picks an interstitial
    // that is used up.
    UnitStatus(format)[unitId] = false;
    // High that failed to show starts from Mid, so the unit that just failed is not asked for
    // first. In the other cases the start is High: after Mid failed to show, or after any unit was
    // closed. `BidFloorLoaded` then carries the run on downwards.
    Request(format, FilledFrom(units, isDisplayFailure && unitId == units[0] ? 1 : 0));
}

}  // namespace ads
