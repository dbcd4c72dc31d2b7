#pragma once

#include "engine/physics/collider.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_positioner.h"

namespace gameplay {

class PlayerManager;

/// How a piece of the bonus stage finds the ball on the bonus path: once when the ball comes within a distance during
/// the stage, once when the ball has left it a distance behind, and on contact with the ball.
class BonusPlayerDetection : public engine::Component {
public:
    static constexpr std::string_view MissingTrackerMessage = "Spline positioner or follower is null!";

    bool checkDistance = true;
    bool checkFarAway = true;
    float distanceToEnable = 25;   ///< Metres along the path.
    float distanceToFarAway = 15;  ///< Metres along the path.
    engine::Ref<engine::SplinePositioner> positioner;
    engine::Ref<engine::SplineFollower> follower;

    bool AtPlayerFront() const { return _atPlayerFront; }

    engine::Event<bool> OnContactEnterEvent;
    engine::Event<bool> OnContactExitEvent;
    engine::Event<bool> OnDistanceComplete;
    engine::Event<> OnFarAway;

    /// True for the ball's bonus collider, the one thing that the bonus stage reacts to.
    static bool IsBallBonusCollider(const engine::Collider& other);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    double TrackedPercent() const;

    bool _atPlayerFront = true;
    bool _isDistanceCheckCompleted = false;
    bool _isFarAway = false;
    engine::Ref<engine::Spline> _computer;
};

}  // namespace gameplay
