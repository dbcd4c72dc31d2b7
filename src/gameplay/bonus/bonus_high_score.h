#pragma once

#include "engine/spline/spline_positioner.h"

namespace gameplay {

/// Marks the best bonus run on the bonus path: it waits at the record until the ball passes it, then runs ahead of
/// the ball up to the last wall slot.
class BonusHighScore : public engine::Component {
public:
    engine::Ref<engine::SplinePositioner> splinePositioner;
    float offset = 6;  ///< Metres ahead of the ball.

    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float metres) { _maxDistance = metres; }
    /// Shows it and starts tracking the ball.
    void Initialize();
    bool IsFollowing() const { return _openFollow; }

private:
    void OnUpdate() override;

    float _maxDistance = 9999;  ///< Metres along the path.
    bool _openFollow = false;
    bool _bonusStart = false;
};

}  // namespace gameplay
