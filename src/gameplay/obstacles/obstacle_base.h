#pragma once

#include "engine/animation/animator.h"
#include "gameplay/detector/player_detector.h"
#include "gameplay/obstacles/obstacle_type.h"

#include <string>

namespace gameplay {

/// A fixed track object that lowers the ball's number when the ball touches it; the kind decides the ball's
/// reaction (a bump, nothing, or a crash).
class ObstacleBase : public engine::Component {
public:
    engine::Ref<PlayerDetector> playerDetector;
    int damageAmount = 1;  ///< Before the economy's scaling, which the start applies.

    virtual ObstacleType MyType() const { return ObstacleType::Default; }
    int DamageAmount() const { return damageAmount; }

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void PlayerDetectorOnContactEnter(PlayerManager& /*ball*/, bool /*atPlayerFront*/) {}
    virtual void PlayerDetectorOnContactExit(PlayerManager& /*ball*/, bool /*atPlayerFront*/) {}
    void ReportHit(PlayerManager& ball, bool atPlayerFront) const;

private:
    static constexpr float GrazeClearance = 0.1f;  ///< Metres between a knocked-clear ball and the obstacle.
    void ClearGrazingBall(PlayerManager& ball) const;
};

/// Reports every contact; it is never used up.
class DefaultObstacle : public ObstacleBase {
protected:
    void PlayerDetectorOnContactEnter(PlayerManager& ball, bool atPlayerFront) override {
        ReportHit(ball, atPlayerFront);
    }
};

/// The default obstacle under the name of its kind.
template <ObstacleType Kind>
class DefaultObstacleOf : public DefaultObstacle {
public:
    ObstacleType MyType() const override { return Kind; }
};

using BumpObstacle = DefaultObstacleOf<ObstacleType::Bump>;
using CylinderObstacle = DefaultObstacleOf<ObstacleType::Cylinder>;
using GroundSpikeObstacle = DefaultObstacleOf<ObstacleType::GroundSpike>;
using GroundSpikeTripleObstacle = DefaultObstacleOf<ObstacleType::GroundSpikeTriple>;
using RotatorCenterObstacle = DefaultObstacleOf<ObstacleType::RotatorCenter>;
using RotatorStickObstacle = DefaultObstacleOf<ObstacleType::RotatorStick>;
using SideSpikeObstacle = DefaultObstacleOf<ObstacleType::SideSpike>;
using SmasherObstacle = DefaultObstacleOf<ObstacleType::Smasher>;

/// A door that the ball breaks through at the cost of its damage, without a crash.
class BreakableDoorObstacle : public ObstacleBase {
public:
    ObstacleType MyType() const override { return ObstacleType::BreakableDoor; }

protected:
    void PlayerDetectorOnContactEnter(PlayerManager& ball, bool atPlayerFront) override {
        ReportHit(ball, atPlayerFront);
    }
};

/// Blades that strike once and then close.
class StabbaObstacle : public ObstacleBase {
public:
    engine::Ref<engine::Animator> stabbaAnimator;
    std::string closeAnimation = "Close";

    ObstacleType MyType() const override { return ObstacleType::Stabba; }
    bool IsCollidable() const { return _isCollidable; }

protected:
    void PlayerDetectorOnContactEnter(PlayerManager& ball, bool atPlayerFront) override;

private:
    bool _isCollidable = true;
};

}  // namespace gameplay
