/*
 * Declares a drag steering component whose public fields tune it and whose private state links one
 * touch event to the next. The input manager's touch events drive it, and the disable flag makes
 * it ignore touch starts and drags, though a touch end still levels the yaw.
 */
#pragma once

#include "engine/spline/spline_follower.h"
#include "engine/tween/tween.h"
#include "framework/input/swerve_input.h"

namespace framework {

/// Steers by moving the lateral offset of its own object's spline follower, yawing the follower while it moves.
class HorizontalSwerveController : public engine::Component, public IInputController {
public:
    static constexpr float TiltDegrees = 30;
    static constexpr float TiltSeconds = 0.3f;

    float swerveSpeed = 10;  ///< Metres per second at most.
    // Scales drag distance into offset, together with a fixed share in the source file; it is a
    // factor, not a threshold.
    float minDistanceToMove = 0.05f;
    float minSwerveDistance = 3;  ///< Reference pixels.
    // Limits the offset on both sides, from -xBound to xBound.
    float xBound = 4;
    bool rotateObject = false;

    engine::Event<>& OnFirstTouch() override { return _onFirstTouch; }
    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool isDisabled) override { _disableInput = isDisabled; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool isStarted) override { _touchStarted = isStarted; }
    void StartTouch(InputManager& sender, const TouchEventArgs& args) override;
    void PerformingTouch(InputManager& sender, const TouchEventArgs& args) override;
    void EndTouch(InputManager& sender, const TouchEventArgs& args) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void YawTo(float degrees);

    engine::Ref<engine::SplineFollower> _follower;
    engine::Event<> _onFirstTouch;
    // The touch position that the next drag event is measured from.
    TouchEventArgs _reference;
    engine::Tween _tilt;
    bool _disableInput = false;
    bool _touchStarted = false;
};

}  // namespace framework
