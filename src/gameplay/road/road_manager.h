#pragma once

#include "engine/spline/spline_follower.h"
#include "gameplay/ball/ball_settings.h"

#include <memory>
#include <vector>

namespace gameplay {

class PlayerHolder;
class PlayerManager;

/// A switch point from one road spline to another, taken when the ball is in its window on the side it asks for.
struct RoadTransition {
    engine::Ref<engine::Spline> fromComputer;
    engine::Ref<engine::Spline> toComputer;
    double transitionBeginPercent = 0;
    float transitionDistanceByMeter = 3;  ///< Metres along the source from the begin position.
    bool left = false;                    ///< The ball must be left of the centre; otherwise right.
    bool center = false;                  ///< Either side will do.
    bool toSideRoad = false;
    float fromXBound = 4;
    float toXBound = 4;  ///< Metres either side of the target road's centre.
    float fromToXMinMap = 0;
    float fromToXMaxMap = 0;

    engine::Spline* FromComputer() const { return fromComputer.Get(); }
    engine::Spline* ToComputer() const { return toComputer.Get(); }
    double TransitionBeginPercent() const { return transitionBeginPercent; }
    float TransitionDistanceByMeter() const { return transitionDistanceByMeter; }
    bool Left() const { return left; }
    bool Center() const { return center; }
    bool ToSideRoad() const { return toSideRoad; }
    float ToXBound() const { return toXBound; }
};

/// Moves the ball's follower between the main road and the side roads at the level's switch points.
class RoadManager : public engine::Component {
public:
    static constexpr float CameraTargetBound = 1.25f;

    std::vector<RoadTransition> roadTransitions;
    std::shared_ptr<BallSettings> playerBallSettings;

    static RoadManager* Instance();
    engine::Spline* CurrentComputer() const { return _currentComputer.Get(); }

    engine::Event<> OnRoadTransitionStarted;
    /// With the ball's new local position.
    engine::Event<engine::Vec3> OnRoadTransitionEnded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void TakePlayer();
    bool Check(const RoadTransition& transition);
    void Switch(const RoadTransition& transition);

    engine::Ref<PlayerManager> _playerManager;
    engine::Ref<engine::SplineFollower> _playerFollower;
    engine::Ref<engine::Spline> _currentComputer;
    bool _transitionsEnabled = false;
};

}  // namespace gameplay
