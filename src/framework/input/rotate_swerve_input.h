#pragma once

#include "engine/engine.h"
#include "framework/input/swerve_input.h"

#include <optional>

namespace framework {

/// Turns sideways drags into a yaw of a target between two angles. It acts only where a scene object carries it, and
/// only once something sets `CanRotate`; it never raises its first-touch event.
class HorizontalRotateSwerveInputController : public engine::Component, public IInputController {
public:
    float swerveSpeed = 1;        ///< Degrees per pixel of travel per second of physics step.
    float minDistanceToMove = 0;  ///< Carried for callers; unused here.
    float minSwerveDistance = 1;  ///< Pixels between two handled moves.
    float leftYAngle = 300;       ///< Degrees in [0, 360).
    float rightYAngle = 60;       ///< Degrees in [0, 360).
    float cameraIdleTime = 0;     ///< Carried for callers; unused here.
    engine::Ref<engine::GameObject> targetTransform;
    bool CanRotate = false;

    float MinDistanceToMove() const { return minDistanceToMove; }
    float CameraIdleTime() const { return cameraIdleTime; }

    engine::Event<>& OnFirstTouch() override { return _onFirstTouch; }
    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool isDisabled) override { _disableInput = isDisabled; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool isStarted) override { _touchStarted = isStarted; }
    void StartTouch(InputManager&, const TouchEventArgs&) override {}
    void PerformingTouch(InputManager& sender, const TouchEventArgs& args) override;
    void EndTouch(InputManager& sender, const TouchEventArgs& args) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void TurnToward(engine::Vec3 euler, float yAngle, float distance);

    engine::Event<> _onFirstTouch;
    engine::Ref<InputManager> _inputManager;
    std::optional<TouchEventArgs> _touchEventArgs;
    bool _disableInput = false;
    bool _touchStarted = false;
    bool _isStarted = false;
};

}  // namespace framework
