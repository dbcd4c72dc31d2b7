/*
 * Places an object on a spline from a stored share or a stored distance, whichever was set last,
 * and converts to the other through the spline when it is asked for.
 */
#include "engine/spline/spline_positioner.h"

namespace engine {

double SplinePositioner::Percent() const {
    // Without a spline there is nothing to convert with, so the stored share is returned under
    // either placement.
    if (placement == SplinePlacement::Percent || !spline) return _percent;
    return spline->PercentAtDistance(_distance);
}

void SplinePositioner::SetPercent(double percent) {
    placement = SplinePlacement::Percent;
    _percent = spline ? spline->Travel(percent, 0) : std::clamp(percent, 0.0, 1.0);
    Rebuild();
}

double SplinePositioner::Distance() const {
    if (placement == SplinePlacement::Distance || !spline) return _distance;
    return _percent * spline->Length();
}

void SplinePositioner::SetDistance(double metres) {
    placement = SplinePlacement::Distance;
    _distance = metres;
    Rebuild();
}

void SplinePositioner::SetSpline(Spline& newSpline) {
    spline = &newSpline;
    Rebuild();
}

void SplinePositioner::Rebuild() {
    if (spline) PlaceAt(Object(), spline->Evaluate(Percent()), motionOffset, applyRotation, rotationOffset);
}

}  // namespace engine
