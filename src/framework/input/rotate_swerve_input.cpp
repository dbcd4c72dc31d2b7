/*
 * Turns the target by the length of finger travel between touch reports. The first report of a
 * touch sets the reference point, the next one far enough away marks the drag as started, and
 * later ones turn the target and move the reference along. Ending the touch clears both, so each
 * touch begins afresh.
 */
#include "framework/input/rotate_swerve_input.h"

#include "framework/helpers/rotation.h"
#include "framework/registry/singleton.h"

namespace framework {

void HorizontalRotateSwerveInputController::OnStart() {
    _inputManager = Singleton::Get<InputManager>();
    // Until this is set OnEnable does nothing, because the manager is looked up only here.
    _isStarted = true;
    Subscribe();
}

void HorizontalRotateSwerveInputController::OnEnable() {
    if (_isStarted) Subscribe();
}

// One set of handlers at a time, however often it is enabled.
void HorizontalRotateSwerveInputController::Subscribe() {
    if (!_inputManager) return;
    InputManager& input = *_inputManager;
    input.OnStartTouch.Unsubscribe(this);
    input.OnPerformingTouch.Unsubscribe(this);
    input.OnEndTouch.Unsubscribe(this);
    input.OnStartTouch.Subscribe(this, &HorizontalRotateSwerveInputController::StartTouch);
    input.OnPerformingTouch.Subscribe(this, &HorizontalRotateSwerveInputController::PerformingTouch);
    input.OnEndTouch.Subscribe(this, &HorizontalRotateSwerveInputController::EndTouch);
}

void HorizontalRotateSwerveInputController::OnDisable() {
    if (!_inputManager) return;
    _inputManager->OnStartTouch.Unsubscribe(this);
    _inputManager->OnPerformingTouch.Unsubscribe(this);
    _inputManager->OnEndTouch.Unsubscribe(this);
}

void HorizontalRotateSwerveInputController::PerformingTouch(InputManager&, const TouchEventArgs& args) {
    // With no earlier point there is no travel to measure, so this report only supplies one.
    if (!_touchEventArgs) {
        _touchEventArgs = args;
        return;
    }
    const float distance = glm::distance(args.Position, _touchEventArgs->Position);
    // Returning without moving the reference lets short moves add up: with a minimum of 1, steps
    // of 0.4 pixels in one direction pass on the third, at 1.2.
    if (distance < minSwerveDistance || _disableInput || !CanRotate) return;
    if (!_touchStarted) {
        _touchEventArgs = args;
        _touchStarted = true;
        return;
    }
    if (targetTransform) {
        const engine::Vec3 euler = targetTransform->EulerAngles();
        if (euler.y <= rightYAngle && args.Position.x > _touchEventArgs->Position.x) {
            TurnToward(euler, rightYAngle, distance);
            if (targetTransform->EulerAngles().y > rightYAngle)
                targetTransform->SetRotation(engine::Euler({euler.x, rightYAngle, euler.z}));
        }
        if (euler.y >= leftYAngle && args.Position.x < _touchEventArgs->Position.x) {
            TurnToward(euler, leftYAngle, distance);
            if (targetTransform->EulerAngles().y < leftYAngle)
                targetTransform->SetRotation(engine::Euler({euler.x, leftYAngle, euler.z}));
        }
    }
    _touchEventArgs = args;
}

void HorizontalRotateSwerveInputController::TurnToward(engine::Vec3 euler, float yAngle, float distance) {
    const engine::Quat goal = engine::Euler({euler.x, yAngle, euler.z});
    // At speed 1, 50 pixels of travel allow 50 * FixedDelta degrees, and RotateTowards stops at
    // the goal when less than that is left.
    targetTransform->SetRotation(
        RotateTowards(targetTransform->Rotation(), goal, swerveSpeed * distance * engine::Time::FixedDelta));
}

void HorizontalRotateSwerveInputController::EndTouch(InputManager&, const TouchEventArgs&) {
    // A kept point would make the next touch measure its travel from where this one was lifted.
    _touchEventArgs.reset();
    _touchStarted = false;
}

}  // namespace framework
