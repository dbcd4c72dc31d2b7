#pragma once

#include "engine/engine.h"

namespace framework {

/// Walks its object straight to its destination at a steady speed: the stand-in for a navigation mesh, which this
/// game's scenes do not have. It moves only while enabled and not stopped.
class NavMeshAgent : public engine::Component {
public:
    float speed = 3.5f;              ///< Metres per game second.
    float stoppingDistance = 0.01f;  ///< Metres.
    bool isStopped = false;

    void SetDestination(engine::Vec3 destination);
    engine::Vec3 Destination() const { return _destination; }
    /// Within the stopping distance of the destination, or never sent anywhere.
    bool HasArrived() const;

private:
    void OnUpdate() override;

    engine::Vec3 _destination{0};
    bool _hasDestination = false;
};

}  // namespace framework
