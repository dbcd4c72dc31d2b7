#pragma once

#include "engine/spline/spline.h"

namespace engine {

enum class SplinePlacement {
    Percent,   ///< Keeps its share of the length when the spline changes.
    Distance,  ///< Keeps its metres from the start.
};

/// Holds its object at one place on a spline.
class SplinePositioner : public Component {
public:
    Ref<Spline> spline;
    SplinePlacement placement = SplinePlacement::Percent;
    Vec2 motionOffset{0};  ///< Metres along the place's right (x) and up (y).
    bool applyRotation = true;
    Vec3 rotationOffset{0};  ///< Euler degrees, after the spline's own turn.

    double Percent() const;
    void SetPercent(double percent);
    double Distance() const;
    void SetDistance(double metres);
    void SetSpline(Spline& newSpline);
    /// Puts the object at its place now, as after a change of the spline.
    void Rebuild();

private:
    void OnEnable() override { Rebuild(); }

    double _percent = 0;
    double _distance = 0;
};

}  // namespace engine
