/*
 * Builds a chain of ad units from configuration and keeps the running state of each.
 * TryFromAdChain joins the configured slots with their unit ids, and Create sorts them and fixes
 * their limits. From then on each load that succeeds should pass through UpdateLastEcpm, because
 * the next unit's floor and validity test are computed from that amount. The unit pointers handed
 * out point into the manager's own vector, so they are valid only as long as the manager lives and
 * the vector is not resized.
 */
#include "ads/wrapper/post_bid.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"

#include <algorithm>
#include <cmath>

namespace ads {
namespace {

using publisher::TundrelLog;

void Note(const std::string& message) {
    TundrelLog::Log(PostBidAdUnitManager::Tag, message);
}

}  // namespace

// Slots are taken in the order a, b, c whatever their configured order, which Create applies
// later. The unit's name is the chain key plus a suffix, such as "postbid_rewarded_adunit_b".
std::optional<PostbidResolvedChain>
PostbidResolvedChain::TryFromAdChain(const std::optional<publisher::PostbidAdunitsConfig>& section,
                                     const std::string& idA, const std::string& idB, const std::string& idC,
                                     const std::string& postbidChainKey) {
    if (!section || !section->enabled) return std::nullopt;
    PostbidResolvedChain chain{true, section->disable_unit_after_consecutive_fail_cycles, {}};
    const std::pair<const publisher::PostbidAdunitConfig*, const std::string*> slots[] = {
        {&section->adunit_a, &idA}, {&section->adunit_b, &idB}, {&section->adunit_c, &idC}};
    const char* const names[] = {"_adunit_a", "_adunit_b", "_adunit_c"};
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        const auto& [slot, id] = slots[i];
        if (!slot->enabled || id->empty()) continue;
        chain.Units.push_back({true, slot->order, slot->multiplier, slot->max_retry, slot->max_consecutive_fail_cycles,
                               *id, postbidChainKey + names[i]});
    }
    if (chain.Units.empty()) return std::nullopt;
    return chain;
}

std::unique_ptr<PostBidAdUnitManager> PostBidAdUnitManager::Create(const std::optional<PostbidResolvedChain>& chain) {
    if (!chain) return nullptr;
    // Each unit is paired with its position, which breaks ties in the sort below, as
    // std::ranges::sort is not stable.
    std::vector<std::pair<std::size_t, PostbidResolvedUnit>> slots;
    for (const PostbidResolvedUnit& unit : chain->Units)
        if (unit.Enabled && !unit.AdUnitId.empty()) slots.emplace_back(slots.size(), unit);
    // Equal orders keep the order of the slots.
    std::ranges::sort(slots, [](const auto& left, const auto& right) {
        // Orders 2, 1, 1 for slots a, b, c become the pairs (2,0), (1,1), (1,2) and sort to b, c,
        // a.
        return std::pair(left.second.Order, left.first) < std::pair(right.second.Order, right.first);
    });
    std::vector<PostbidResolvedUnit> kept;
    kept.reserve(slots.size());
    for (auto& slot : slots) kept.push_back(std::move(slot.second));
    if (kept.empty()) return nullptr;
    PostBidConfig config{true, chain->DisableUnitAfterConsecutiveFailCycles, {}};
    std::string described;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const PostbidResolvedUnit& unit = kept[i];
        PostBidAdUnitState state;
        // The position after sorting, not the slot letter. Neighbour lookups, floors and the
        // special treatment of the first unit all rest on Index matching the place in the vector.
        state.Index = static_cast<int>(i);
        state.Id = unit.AdUnitId;
        // Any negative setting means no limit and 0 is raised to 1, so -5 gives -1, 0 gives 1 and
        // 3 stays 3.
        state.MaxRetryCount = unit.MaxRetry < 0 ? UnlimitedRetries : unit.MaxRetry == 0 ? 1 : unit.MaxRetry;
        // The first unit has no limit while units can be switched off, as it is the base on which
        // the later floors are built.
        state.MaxConsecutiveFailCycles = !config.DisableUnitAfterConsecutiveFailCycles ? 0
                                         : i == 0                                      ? UnlimitedConsecutiveFailCycles
                                                                                       : unit.MaxConsecutiveFailCycles;
        // A multiplier of zero or less becomes 1, which makes the floor equal to the previous
        // unit's eCPM.
        state.FloorMultiplier = unit.Multiplier > 0 ? unit.Multiplier : 1.0;
        state.PostbidAdUnitName = unit.PostbidAdUnitName;
        described += fmt::format("{}[{}]{}(mult={},maxRetry={},maxConsecFail={})", i == 0 ? "" : ", ", state.Index,
                                 state.Id, state.FloorMultiplier, state.MaxRetryCount, state.MaxConsecutiveFailCycles);
        config.Units.push_back(std::move(state));
    }
    Note("Floor units: " + described);
    return std::make_unique<PostBidAdUnitManager>(config);
}

// Null outside the chain, which is how GetNextUnit reports the end and GetChainFirstUnit an empty
// chain.
PostBidAdUnitState* PostBidAdUnitManager::UnitAt(int index) {
    if (index < 0 || index >= static_cast<int>(_config.Units.size())) return nullptr;
    return &_config.Units[static_cast<std::size_t>(index)];
}

PostBidAdUnitState* PostBidAdUnitManager::GetUnit(const std::string& adUnitId) {
    const auto found = std::ranges::find(_config.Units, adUnitId, &PostBidAdUnitState::Id);
    return found == _config.Units.end() ? nullptr : &*found;
}

PostBidAdUnitState* PostBidAdUnitManager::GetNextUnit(const PostBidAdUnitState& unit) {
    return UnitAt(unit.Index + 1);
}

PostBidAdUnitState* PostBidAdUnitManager::GetPreviousUnit(const PostBidAdUnitState& unit) {
    return unit.Index > 0 ? UnitAt(unit.Index - 1) : nullptr;
}

// The start of the current cycle, which SetCycleStartUnit may have moved along the chain;
// GetChainFirstUnit ignores that move.
PostBidAdUnitState* PostBidAdUnitManager::GetFirstUnit() {
    return UnitAt(_cycleStartIndex);
}

PostBidAdUnitState* PostBidAdUnitManager::GetChainFirstUnit() {
    return UnitAt(0);
}

bool PostBidAdUnitManager::IsFirstUnit(const std::string& adUnitId) const {
    return !_config.Units.empty() && _config.Units.front().Id == adUnitId;
}

// Searches from the end because later units are asked for at higher floors, and stops at the
// cycle's start: with three units and a start of 1 it tests 2, then 1, and never 0.
PostBidAdUnitState* PostBidAdUnitManager::GetHighestPriorityReadyUnit(const ReadyTest& isReady) {
    if (!_config.PostBidEnabled || !isReady) return nullptr;
    for (int i = static_cast<int>(_config.Units.size()) - 1; i >= _cycleStartIndex; --i)
        if (isReady(UnitAt(i)->Id)) return UnitAt(i);
    return nullptr;
}

// The same search, but down to unit 0, so it also finds an advertisement left from before the
// start was moved.
PostBidAdUnitState* PostBidAdUnitManager::GetAnyReadyUnit(const ReadyTest& isReady) {
    if (!_config.PostBidEnabled || !isReady) return nullptr;
    for (int i = static_cast<int>(_config.Units.size()) - 1; i >= 0; --i)
        if (isReady(UnitAt(i)->Id)) return UnitAt(i);
    return nullptr;
}

std::optional<std::string> PostBidAdUnitManager::TryGetFloorPrice(const PostBidAdUnitState* unit) const {
    if (!unit || !_config.PostBidEnabled || unit->Index == 0) return std::nullopt;
    const PostBidAdUnitState& previous = _config.Units[static_cast<std::size_t>(unit->Index - 1)];
    // Written as a negated comparison so that NaN is refused along with 0, the value before the
    // first load.
    if (!(previous.LastECPM > 0)) return std::nullopt;
    const double floor = previous.LastECPM * (unit->FloorMultiplier > 0 ? unit->FloorMultiplier : 1);
    // A floor that is no finite amount would ask the network for nothing sensible.
    if (!(floor > 0) || !std::isfinite(floor)) return std::nullopt;
    // A previous eCPM of 4.00 with a multiplier of 1.25 gives "5.00".
    return fmt::format("{:.2f}", floor);
}

// The floor is handed over before the load, so that it is in place when the request is made. The
// load itself always runs, with or without a floor.
void PostBidAdUnitManager::LoadWithEcpmFloor(const std::string& adUnitId,
                                             const std::function<void(const std::string&)>& loadAdFunc) {
    if (_config.PostBidEnabled) {
        const std::string key =
            publisher::RemoteConfig::GetInstance().Get("price_floor_extra_param_key", "price_floor");
        if (const auto floor = TryGetFloorPrice(GetUnit(adUnitId)); floor && OnApplyFloorPrice)
            OnApplyFloorPrice(adUnitId, key, *floor);
    }
    loadAdFunc(adUnitId);
}

// The amount must be strictly above the previous unit's: after 4.00, 4.00 fails and 4.01 passes.
// If the previous unit has no eCPM yet, nothing passes; the first unit takes any amount.
bool PostBidAdUnitManager::IsEcpmValid(const PostBidAdUnitState& unit, double ecpm) const {
    if (unit.Index == 0) return true;
    const double previous = _config.Units[static_cast<std::size_t>(unit.Index - 1)].LastECPM;
    return previous > 0 && previous < ecpm;
}

void PostBidAdUnitManager::UpdateLastEcpm(PostBidAdUnitState* unit, double ecpm) {
    // A refused amount leaves everything as it was, including the fail and retry counts that a
    // valid one clears.
    if (!unit || !(ecpm > 0) || !std::isfinite(ecpm)) return;
    unit->ConsecutiveFailCycles = 0;
    unit->RetryAttempts = 0;
    unit->LastECPM = ecpm;
    Note(fmt::format("Updated eCPM: unit[{}] {}: {:.4f}", unit->Index, unit->Id, ecpm));
}

// With a limit of 2 the unit is out once its second failed cycle in a row is counted; an
// UpdateLastEcpm with a valid amount brings it back.
bool PostBidAdUnitManager::IsUnitDisabledDueToConsecutiveFails(const PostBidAdUnitState& unit) const {
    return unit.Index != 0 && _config.DisableUnitAfterConsecutiveFailCycles && unit.MaxConsecutiveFailCycles >= 0 &&
           unit.ConsecutiveFailCycles >= unit.MaxConsecutiveFailCycles;
}

void PostBidAdUnitManager::AddConsecutiveFailCycle(PostBidAdUnitState& unit) {
    if (unit.Index == 0 || !_config.DisableUnitAfterConsecutiveFailCycles || unit.MaxConsecutiveFailCycles < 0) return;
    ++unit.ConsecutiveFailCycles;
    Note(fmt::format("Unit[{}] {} consecutive fail cycles: {}/{}", unit.Index, unit.Id, unit.ConsecutiveFailCycles,
                     unit.MaxConsecutiveFailCycles));
}

// With a budget of 2, successive calls give true, true, false, and then true again, because the
// refusal clears the count. Asking is itself counting, so call it once per failure.
bool PostBidAdUnitManager::HasRetryAttemptsLeft(PostBidAdUnitState* unit) {
    if (!unit) return false;
    if (unit->Index == 0 || unit->MaxRetryCount == UnlimitedRetries) {
        ++unit->RetryAttempts;
        return true;
    }
    if (unit->RetryAttempts >= unit->MaxRetryCount) {
        unit->RetryAttempts = 0;
        return false;
    }
    ++unit->RetryAttempts;
    return true;
}

// Clears retry counts only; fail cycles, last eCPMs and the start index carry over into the next
// cycle.
void PostBidAdUnitManager::ResetCycle() {
    for (PostBidAdUnitState& unit : _config.Units) unit.RetryAttempts = 0;
    Note(fmt::format("Cycle reset. Start index = {}", _cycleStartIndex));
}

// An unknown id leaves the start where it was.
void PostBidAdUnitManager::SetCycleStartUnit(const std::string& adUnitId) {
    const PostBidAdUnitState* unit = GetUnit(adUnitId);
    if (!unit) return;
    _cycleStartIndex = unit->Index;
    Note(fmt::format("Next cycle will start from unit[{}] {}", unit->Index, unit->Id));
}

}  // namespace ads
