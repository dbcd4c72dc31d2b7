/*
 * Keeps one lookup from instance id to zone target, holding plain pointers it does not own.
 */
#include "gameplay/zones/zone_target.h"

namespace gameplay {

std::unordered_map<int, IZoneTarget*>& ZoneTargetHelper::ZoneTargetObjectDict() {
    static std::unordered_map<int, IZoneTarget*> targets;
    return targets;
}

void ZoneTargetHelper::AddZoneTarget(IZoneTarget& target) {
    // The first registration of an id stays; a later one under the same id is ignored.
    ZoneTargetObjectDict().try_emplace(target.InstanceID(), &target);
}

void ZoneTargetHelper::RemoveZoneTarget(IZoneTarget& target) {
    const auto found = ZoneTargetObjectDict().find(target.InstanceID());
    // Comparing the pointer keeps a target whose registration was ignored from removing the one
    // that holds the id.
    if (found != ZoneTargetObjectDict().end() && found->second == &target) ZoneTargetObjectDict().erase(found);
}

IZoneTarget* ZoneTargetHelper::GetZoneTarget(int instanceID) {
    const auto found = ZoneTargetObjectDict().find(instanceID);
    return found == ZoneTargetObjectDict().end() ? nullptr : found->second;
}

}  // namespace gameplay
