#pragma once

#include "engine/physics/collider.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_positioner.h"

#include <vector>

namespace gameplay {

class PlayerManager;

/// How a track object finds the player ball: once when the ball comes within a distance along the road, once when
/// it has left the object a distance behind, and on every contact with the object's trigger, always with whether the
/// object lies ahead of the ball. A contact belongs to the ball, not to one of its colliders: it begins when the first
/// of them enters and ends when the last has left, so a ball that swaps colliders on the spot meets the object once.
class PlayerDetector : public engine::Component {
public:
    bool checkDistance = true;
    bool checkFarAway = false;
    float distanceToEnable = 15;   ///< Metres along the road.
    float distanceToFarAway = 10;  ///< Metres along the road.
    engine::Ref<engine::SplinePositioner> positioner;
    engine::Ref<engine::SplineFollower> follower;

    bool AtPlayerFront() const { return _atPlayerFront; }
    void FireOnDistanceComplete();
    void FireOnFarAway();

    engine::Event<PlayerManager&, bool> OnContactEnterEvent;
    engine::Event<PlayerManager&, bool> OnContactExitEvent;
    engine::Event<PlayerManager&, bool> OnDistanceComplete;
    engine::Event<PlayerManager&> OnFarAway;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// The ball, when `other` sits on the ball's own object.
    static PlayerManager* BallOf(const engine::Collider& other);
    double TrackedPercent() const;
    void RaiseContactExit();

    bool _atPlayerFront = false;
    bool _isDistanceCheckCompleted = false;
    bool _isFarAway = false;
    std::vector<engine::Ref<engine::Collider>> _ballColliders;  ///< The ball's colliders now inside the trigger.
    /// The last of them was switched off, not moved out: the contact ends at the next update unless another of the
    /// ball's colliders has entered by then.
    bool _isExitHeld = false;
    engine::Ref<engine::Spline> _computer;
};

}  // namespace gameplay
