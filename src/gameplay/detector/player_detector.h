#pragma once

#include "engine/physics/collider.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_positioner.h"

namespace gameplay {

class PlayerManager;

/// How a track object finds the player ball: once when the ball comes within a distance along the road, once when
/// it has left the object a distance behind, and on every contact with the object's trigger, always with whether the
/// object lies ahead of the ball.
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
    void OnDisable() override { StopRoutines(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// The ball, when `other` sits on the ball's own object.
    static PlayerManager* BallOf(const engine::Collider& other);
    double TrackedPercent() const;

    bool _atPlayerFront = false;
    bool _isDistanceCheckCompleted = false;
    bool _isFarAway = false;
    engine::Ref<engine::Spline> _computer;
};

}  // namespace gameplay
