/*
 * Moves a target sideways by finger travel, fed either by the touch manager's events or by polling
 * the pointer; OnStart settles which. Both ways pass the disabled and interface checks, then step
 * through the started, performing and ended flags, and Move acts on the result. No drag begins
 * before Init. `_currentPos` carries the position from step to step, and `_cachedOldTouchPos` is
 * the point travel is measured from. Tilting and the tween that undoes it write the same rotation,
 * so tilting kills the tween first.
 */
#include "framework/input/swerve_input.h"

#include "engine/core/screen.h"
#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"

namespace framework {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float TiltReturnSeconds = 0.1f;
constexpr float DefaultTiltDegrees = 30;
constexpr float TiltRate = 5;  ///< Share of the way to the tilt angle per second.
// Movement in one step, in local units, below which the target counts as still and straightens up.
constexpr float StillDistance = 0.075f;

}  // namespace

float HorizontalSwerveSettings::ToReferencePixels(float pixels) {
    // On a screen 540 pixels wide, 100 pixels count as 200.
    return pixels * ReferenceScreenWidth / static_cast<float>(engine::Screen::Width());
}

float HorizontalSwerveSettings::SwerveSpeed() const {
    return PublisherExtension::GetRemoteFloat(SwerveSpeedKey, swerveSpeed);
}

float HorizontalSwerveSettings::MinDistanceToMove() const {
    return PublisherExtension::GetRemoteFloat(MinDistanceToMoveKey, minDistanceToMove);
}

float HorizontalSwerveSettings::MinSwerveDelta() const {
    return PublisherExtension::GetRemoteFloat(MinSwerveDeltaKey, minSwerveDelta);
}

void HorizontalSwerveInputController::OnStart() {
    if (InputManager* input = Singleton::Get<InputManager>()) {
        // Switches off the pointer polling through UsesPointer, so one drag is not handled twice.
        _usingTouchInput = true;
        input->OnStartTouch.Subscribe(this, &HorizontalSwerveInputController::StartTouch);
        input->OnPerformingTouch.Subscribe(this, &HorizontalSwerveInputController::PerformingTouch);
        input->OnEndTouch.Subscribe(this, &HorizontalSwerveInputController::EndTouch);
    }
    if (GameStateHandler* state = GameStateHandler::Instance())
        state->OnGameStateChanged.Subscribe(this, &HorizontalSwerveInputController::DisableInputByGameState);
    if (rotateObject && rotateAngle == 0) rotateAngle = DefaultTiltDegrees;
    if (!parentTransform && targetTransform)
        parentTransform = targetTransform->Parent() ? targetTransform->Parent() : targetTransform.Get();
}

void HorizontalSwerveInputController::OnDisable() {
    _rotateTween.Kill();
    if (InputManager* input = Singleton::Get<InputManager>(); input && _usingTouchInput) {
        input->OnStartTouch.Unsubscribe(this);
        input->OnPerformingTouch.Unsubscribe(this);
        input->OnEndTouch.Unsubscribe(this);
    }
    if (GameStateHandler* state = GameStateHandler::Instance()) state->OnGameStateChanged.Unsubscribe(this);
}

// Keeps the reference under the finger while input is off, so the target does not jump when it
// comes back on. Each call in that state raises OnEndedTouch again, so its listeners must bear
// repeats.
bool HorizontalSwerveInputController::OffCheck(Vec2 position) {
    if (!_disableInput) return false;
    _cachedCurrentTouchPos = _cachedOldTouchPos = position;
    EndTouchNow();
    return true;
}

// Drops the drag at once, without straightening the target. A polled pointer still held when it
// leaves the interface starts a new drag from there.
bool HorizontalSwerveInputController::UiCheck(Vec2 position) {
    if (!InputManager::IsRaycastHittingUIObject(position)) return false;
    _touchEnded = _touchStarted = _touchPerforming = false;
    _cachedCurrentTouchPos = _cachedOldTouchPos = position;
    OnEndedTouch.Raise();
    return true;
}

void HorizontalSwerveInputController::StartCheck(Vec2 position) {
    if (!_isInitialized || _touchStarted || _touchPerforming) return;
    _cachedOldTouchPos = position;
    // Something else may have moved the target since the last drag, so its position is read
    // afresh.
    if (targetTransform) _currentPos = targetTransform->LocalPosition();
    if (!_isFirstTouch) {
        _isFirstTouch = true;
        _onFirstTouch.Raise();
    }
    _touchStarted = true;
}

void HorizontalSwerveInputController::PerformCheck() {
    if (!_isInitialized || _touchPerforming || !_touchStarted) return;
    _touchStarted = false;
    _touchPerforming = true;
}

// Only leaves a mark, which Move turns into EndTouchNow; with fixed updating a pointer's release
// therefore waits for the next physics step.
void HorizontalSwerveInputController::EndCheck() {
    if (!_isInitialized) return;
    _touchEnded = true;
    _touchStarted = _touchPerforming = false;
}

void HorizontalSwerveInputController::EndTouchNow() {
    _touchPerforming = _touchEnded = false;
    RotateToZeroByYAxis(TiltReturnSeconds);
    _touchStarted = false;
    OnEndedTouch.Raise();
}

void HorizontalSwerveInputController::Move(Vec2 position, float stepTime) {
    if (_disableInput) return;
    if (_touchEnded)
        EndTouchNow();
    else if (_touchPerforming)
        SwerveStep(position, stepTime);
}

void HorizontalSwerveInputController::StartTouch(InputManager&, const TouchEventArgs& args) {
    if (LoadingStateHandler::InLoadingScreen() || OffCheck(args.Position) || UiCheck(args.Position)) return;
    StartCheck(args.Position);
    PerformCheck();
}

void HorizontalSwerveInputController::PerformingTouch(InputManager&, const TouchEventArgs& args) {
    if (LoadingStateHandler::InLoadingScreen() || OffCheck(args.Position) || UiCheck(args.Position)) return;
    PerformCheck();
    Move(args.Position, engine::Time::Delta());
}

void HorizontalSwerveInputController::EndTouch(InputManager&, const TouchEventArgs&) {
    if (LoadingStateHandler::InLoadingScreen()) return;
    EndCheck();
    EndTouchNow();
}

void HorizontalSwerveInputController::OnUpdate() {
    if (!UsesPointer()) return;
    const Vec2 position = engine::Input::PointerPosition();
    if (OffCheck(position) || UiCheck(position)) return;
    if (engine::Input::WasPointerReleased()) EndCheck();
    if (engine::Input::IsPointerHeld()) {
        // Performing is tested before starting, so a new press starts in this frame and can move
        // the target from the next one on.
        PerformCheck();
        StartCheck(position);
    }
    if (updateType == SwerveUpdateType::Normal) Move(position, engine::Time::Delta());
}

void HorizontalSwerveInputController::OnFixedUpdate() {
    if (UsesPointer() && updateType == SwerveUpdateType::Fixed)
        Move(engine::Input::PointerPosition(), engine::Time::FixedDelta);
}

void HorizontalSwerveInputController::SwerveStep(Vec2 position, float stepTime) {
    _cachedCurrentTouchPos = position;
    const Vec2 reference = _cachedOldTouchPos;
    const float travel = HorizontalSwerveSettings::ToReferencePixels(glm::distance(position, reference));
    // The reference stays where it is, so slow drags add up: with a minimum of 3, steps of one
    // reference pixel count as a swerve on the third.
    if (travel < MinSwerveDelta()) {
        OnHoldingAndNotSwerving.Raise();
        RotateToZeroByYAxis(TiltReturnSeconds);
        if (targetTransform) _currentPos = targetTransform->LocalPosition();
        return;
    }
    if (isInPhysicsMode && isInPhysicsMode()) {
        if (position.x > reference.x)
            OnSwerveRight.Raise(travel);
        else if (position.x < reference.x)
            OnSwerveLeft.Raise(travel);
        // Each event then carries only the travel since the one before.
        _cachedOldTouchPos = position;
        return;
    }
    const Vec3 before = _currentPos;
    const Vec3 right = parentTransform ? engine::Normalized(parentTransform->Right()) : engine::AxisX;
    // Travel is measured in both axes, though only x picks the side: 54 reference pixels at 8/540
    // give a step of 0.8.
    const float step = travel * MinDistanceToMove();
    if (position.x > reference.x && _currentPos.x <= xBound) {
        TiltToward(rotateAngle, stepTime);
        _currentPos += right * step;
        // From 3.9 a step of 0.3 along x reaches 4.2, is held at a bound of 4, and the tilt is
        // undone.
        if (_currentPos.x > xBound) {
            _currentPos.x = xBound;
            RotateToZeroByYAxis(TiltReturnSeconds);
        }
    }
    if (position.x < reference.x && _currentPos.x >= -xBound) {
        TiltToward(-rotateAngle, stepTime);
        _currentPos -= right * step;
        if (_currentPos.x < -xBound) {
            _currentPos.x = -xBound;
            RotateToZeroByYAxis(TiltReturnSeconds);
        }
    }
    // Compared after the bounds are applied, so pushing against an edge counts as still. At 8/540
    // along x, 5 reference pixels move 0.074 and straighten the target, while 6 move 0.089 and
    // keep the tilt.
    if (glm::distance(before, _currentPos) < StillDistance) RotateToZeroByYAxis(TiltReturnSeconds);
    // A turned parent's right direction also has y or z parts, which are dropped to keep the
    // target on its sideways line.
    _currentPos = {_currentPos.x, 0, 0};
    if (targetTransform) targetTransform->SetLocalPosition(_currentPos);
    _cachedOldTouchPos = position;
}

void HorizontalSwerveInputController::TiltToward(float angle, float stepTime) {
    if (!rotateObject || !targetTransform) return;
    _rotateTween.Kill();
    engine::Quat goal = engine::Euler({0, angle < 0 ? angle + 360 : angle, 0});
    // The blend works on the components, so the goal needs the sign nearer the current rotation to
    // turn the shorter way.
    if (glm::dot(targetTransform->LocalRotation(), goal) < 0) goal = -goal;
    // A step of 0.02 seconds covers 0.1 of the remaining turn; the cap stops steps longer than 0.2
    // seconds from overshooting.
    const float fraction = std::min(TiltRate * stepTime, 1.0f);
    targetTransform->SetLocalRotation(glm::normalize(glm::lerp(targetTransform->LocalRotation(), goal, fraction)));
}

void HorizontalSwerveInputController::RotateToZeroByYAxis(float duration) {
    // Holding still calls this at every step, and restarting a running return each time would keep
    // it from finishing.
    if (!rotateObject || !targetTransform || _rotateTween.IsActive()) return;
    _rotateTween = engine::RotateLocalTo(*targetTransform, Vec3(0), duration);
}

void HorizontalSwerveInputController::DisableInputByGameState(GameState state) {
    // Every state but Store turns input on again, even if a road transition had turned it off.
    _disableInput = state == GameState::Store;
    if (state == GameState::Store) EndTouchNow();
}

void HorizontalSwerveInputController::EnableInputByRoadTransition(Vec3 position) {
    _currentPos = position;
    _disableInput = false;
}

namespace {

// Only the target is listed, since OnStart fills in an unset parent from it.
const engine::Requires<HorizontalSwerveInputController> horizontalSwerveInputControllerNeeds(
    [](const HorizontalSwerveInputController& swerve, engine::RequiredFields& field) {
        field("targetTransform", swerve.targetTransform);
    });

}  // namespace

}  // namespace framework
