/*
 * Keeps an object at a percent of a spline and moves it along in the motion phase while enabled.
 * Advance turns speed and frame time into metres, Move works out the new percent and any end
 * reached, and Rebuild places the object. The two end flags remember a stop between calls, so that
 * resting at an end does not raise its event again.
 */
#include "engine/spline/spline_follower.h"

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"

namespace engine {

void SplineFollower::SetPercent(double percent) {
    _percent = spline ? spline->Travel(percent, 0) : std::clamp(percent, 0.0, 1.0);
    // Setting the flags here is what keeps a later clamped Move from reporting an end the follower
    // was put at.
    _isAtEnd = _percent >= 1;
    _isAtBeginning = _percent <= 0;
    Rebuild();
}

void SplineFollower::SetDistance(double metres) {
    SetPercent(spline ? spline->PercentAtDistance(metres) : 0);
}

void SplineFollower::SetSpline(Spline& newSpline) {
    spline = &newSpline;
    Rebuild();
}

void SplineFollower::Rebuild() {
    if (spline) PlaceAt(Object(), Sample(), motionOffset, applyRotation, rotationOffset);
}

SplineSample SplineFollower::Sample() const {
    return spline ? spline->Evaluate(_percent) : SplineSample{.position = Object().Position()};
}

void SplineFollower::Move(double metres) {
    if (!spline) return;
    const double step = direction == SplineDirection::Forward ? metres : -metres;
    const double before = _percent;
    double after = spline->Travel(before, step);
    bool reachedEnd = false;
    bool reachedBeginning = false;
    if (wrap == SplineWrap::Loop && !spline->IsClosed()) {
        // An open spline loops by jumping to the other end once this one is reached.
        const double length = spline->Length();
        // On 100 m, 10 m on from 0.95 gives 1.05, which reports the end and continues at 0.05.
        const double unclamped = before + (length > 0 ? step / length : 0);
        reachedEnd = unclamped >= 1 && step > 0;
        reachedBeginning = unclamped <= 0 && step < 0;
        after = unclamped - std::floor(unclamped);
    } else if (wrap == SplineWrap::Loop) {
        // A forward step that lands on a smaller percent has crossed the seam, as from 0.95 to
        // 0.05; this holds for steps shorter than a lap.
        reachedEnd = step > 0 && after < before;
        reachedBeginning = step < 0 && after > before;
    } else {
        reachedEnd = step > 0 && after >= 1 && !_isAtEnd;
        reachedBeginning = step < 0 && after <= 0 && !_isAtBeginning;
    }
    _percent = after;
    // A zero step leaves the flags alone, while moving away from an end clears its flag so that
    // the next arrival counts.
    if (step != 0) {
        _isAtEnd = wrap == SplineWrap::Clamp && after >= 1;
        _isAtBeginning = wrap == SplineWrap::Clamp && after <= 0;
    }
    Rebuild();
    // Last, since a handler may put the follower on another spline or destroy it.
    if (reachedEnd) OnEndReached.Raise(_percent);
    if (reachedBeginning) OnBeginningReached.Raise(_percent);
}

void SplineFollower::OnEnable() {
    _motion = FrameLoop::On(Phase::Motion).Subscribe(this, &SplineFollower::Advance);
    if (spline) SetPercent(_percent);
}

void SplineFollower::OnDisable() {
    _motion.Disconnect();
}

void SplineFollower::Advance() {
    if (follow && IsActiveAndEnabled() && !IsAwaitingDestruction())
        Move(static_cast<double>(followSpeed) * Time::Delta());
}

}  // namespace engine
