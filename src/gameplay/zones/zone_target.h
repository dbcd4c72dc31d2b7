#pragma once

#include <unordered_map>

namespace gameplay {

/// Something that pays for zones by standing in them, such as a character carrying money.
class IZoneTarget {
public:
    virtual ~IZoneTarget() = default;
    /// The instance id of the object whose collider enters the zone.
    virtual int InstanceID() const = 0;
    virtual bool IsStationary() const = 0;
    virtual int GetSpendableAmount() const = 0;
};

/// The registered zone targets by instance id. Main thread; a target removes itself before it goes.
class ZoneTargetHelper {
public:
    static std::unordered_map<int, IZoneTarget*>& ZoneTargetObjectDict();
    static void AddZoneTarget(IZoneTarget& target);
    static void RemoveZoneTarget(IZoneTarget& target);
    static IZoneTarget* GetZoneTarget(int instanceID);
    static bool CheckZoneTarget(int targetID) { return GetZoneTarget(targetID) != nullptr; }
};

}  // namespace gameplay
