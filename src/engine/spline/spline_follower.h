#pragma once

#include "engine/core/event.h"
#include "engine/spline/spline.h"

namespace engine {

enum class SplineDirection { Forward, Backward };
enum class SplineWrap {
    Clamp,  ///< Stops at either end.
    Loop,   ///< Goes round again from the other end.
};

/// Carries its object along a spline at a speed, after the frame's updates have set it. Where it starts is its percent
/// when it is enabled.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    float followSpeed = 0;  ///< Metres per second, along `direction`.
    SplineDirection direction = SplineDirection::Forward;
    bool follow = true;
    SplineWrap wrap = SplineWrap::Clamp;
    /// Metres along the place's right (x) and up (y).
    Vec2 motionOffset{0};
    bool applyRotation = true;
    Vec3 rotationOffset{0};  ///< Euler degrees, after the spline's own turn.

    /// Raised with the percent each time it arrives at the end moving forward, or at the start moving backward.
    /// Being put there with `SetPercent` does not count.
    Event<double> OnEndReached;
    Event<double> OnBeginningReached;

    double Percent() const { return _percent; }
    /// Moves the object there at once.
    void SetPercent(double percent);
    void SetDistance(double metres);
    /// Changes the spline and puts the object on it at its present percent.
    void SetSpline(Spline& newSpline);
    /// Puts the object at its place now, as after a change of the spline.
    void Rebuild();
    /// Moves this many metres along `direction` at once, with the end events.
    void Move(double metres);
    SplineSample Sample() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    double _percent = 0;
    bool _isAtEnd = false;
    bool _isAtBeginning = false;
    Connection _motion;
};

}  // namespace engine
