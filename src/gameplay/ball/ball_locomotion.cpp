/*
 * Drives a ball along a spline and rolls its visible body to match. The StartMovement overloads
 * enable movement, after which OnUpdate copies moveSpeed to the follower and turns the body each
 * frame. Crashes and the glass slowdown do not touch the follower's speed directly while they run:
 * they tween a signed speed whose size goes to moveSpeed and whose sign sets the direction. The
 * bump is separate and only lifts and lowers bumpTransform.
 */
#include "gameplay/ball/ball_locomotion.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "framework/helpers/formula.h"
#include "gameplay/ball/ball_scale_handler.h"

#include <cmath>

namespace gameplay {
namespace {

using framework::GameState;
using framework::GameStateHandler;

constexpr float StartRadius = 1;  ///< Metres: the roll radius once moving.
constexpr float GlassSpeedShare = 0.25f;
constexpr float GlassRecoveryDelay = 0.02f;  ///< Game seconds, as the recovery itself.
constexpr float GlassRecoveryTime = 0.02f;
constexpr float CrashImpulseStartShare = 0.25f;

// Without a handler in the scene the answer is false for any state.
bool IsState(GameState state) {
    const GameStateHandler* handler = GameStateHandler::Instance();
    return handler && handler->CurrentState() == state;
}

}  // namespace

void BallLocomotion::OnCreate() {
    _inputController = Object().Get<framework::IInputController>();
    _ballScaleHandler = Object().Get<BallScaleHandler>();
    // Settings assigned beforehand win; the lookup by player or enemy only fills a gap.
    if (!ballSettings)
        ballSettings = BallSettings::Find(isPlayer ? BallSettings::PlayerAssetName : BallSettings::EnemyAssetName);
    moveSpeed = ballSettings->BallMoveSpeed();
    turnSpeed = ballSettings->BallTurnSpeed();
    // Kept apart from moveSpeed, which the tweens overwrite, so that StartMovement can restore it.
    _targetedMoveSpeed = moveSpeed;
    if (!crashSettings) crashSettings = BallCrashAnimationSettings::Find(BallCrashAnimationSettings::AssetName);
    if (!bumpSettings) bumpSettings = BallBumpAnimationSettings::Find(BallBumpAnimationSettings::AssetName);
    if (!splineFollower) splineFollower = Object().GetInParents<engine::SplineFollower>();
}

void BallLocomotion::OnDisable() {
    for (const engine::Tween& tween :
         {_crashTween, _recoveryTween, _bumpTween, _recoveryBumpTween, _glassRecoveryTween})
        tween.Kill();
    // The delayed glass recovery is not a tween, so it needs its own cancel, or it could start a
    // new tween after disabling.
    _glassDelay.Disconnect();
}

void BallLocomotion::Construct() {
    moveSpeed = ballSettings->BallMoveSpeed();
    turnSpeed = ballSettings->BallTurnSpeed();
    _virtualMoveSpeed = moveSpeed;
    SetIsConstructed(true);
    // Without a scale handler the radius is 0, which SetVerticalRotationValue turns into no
    // rotation.
    _mRadius = _ballScaleHandler ? _ballScaleHandler->CurrentRadius() : 0;
}

void BallLocomotion::SetFollowerSpeed(float speed) {
    if (splineFollower) splineFollower->followSpeed = speed;
}

void BallLocomotion::StartMovement() {
    if (turnSpeed <= 0) turnSpeed = FallbackTurnSpeed;
    SetFollowerSpeed(moveSpeed);
    if (splineFollower) splineFollower->follow = true;
    _mRadius = StartRadius;
    _movementEnabled = true;
    // The follower gets this value from the next OnUpdate, which writes moveSpeed every frame
    // while the ball moves.
    moveSpeed = _targetedMoveSpeed;
}

// Leaves the follower's `follow` flag as it is, unlike the overload without arguments.
void BallLocomotion::StartMovement(float speed, float radius) {
    _mRadius = radius;
    moveSpeed = speed;
    _movementEnabled = true;
}

void BallLocomotion::StartMovement(GameState state) {
    if (state != GameState::InGame) return;
    if (stayOnStart)
        StartMovementWithLessSpeed();
    else
        StartMovement();
    _movementEnabled = true;
    _mRadius = StartRadius;
}

void BallLocomotion::StartMovementWithLessSpeed() {
    moveSpeed = staySpeed;
    SetFollowerSpeed(staySpeed);
    if (splineFollower) splineFollower->follow = true;
    _movementEnabled = true;
    _mRadius = StartRadius;
}

void BallLocomotion::OnUpdate() {
    // A pause zeroes only the follower and leaves moveSpeed alone, so the first frame after it
    // restores the speed.
    if (IsState(GameState::Paused))
        SetFollowerSpeed(0);
    else if (!_movementEnabled)
        return;
    else
        SetFollowerSpeed(moveSpeed);
    SetVerticalRotationValue();
    RotateBallByRadiusAndSpeed();
}

// Turns a surface speed into degrees per second: speed over circumference gives turns, times 360.
// A turn speed of 6.28 on a radius of 1 is about one turn, or 360 degrees, a second.
void BallLocomotion::SetVerticalRotationValue() {
    // Before the first start the radius is 0: a ball paused then stands still instead of spinning without bound.
    _mVerticalRotationValue = _mRadius > 0 ? turnSpeed / (_mRadius * 2 * engine::Pi) * 360 : 0;
}

void BallLocomotion::RotateBallByRadiusAndSpeed() {
    if (targetTransform) targetTransform->Rotate(engine::AxisX, _mVerticalRotationValue * engine::Time::Delta());
}

// Takes a signed speed: the sign picks the direction along the spline, and 0 leaves the direction
// as it was.
void BallLocomotion::SetSplineMotion(float value) {
    _virtualMoveSpeed = value;
    MapTurnSpeedByMoveSpeed();
    if (value < 0)
        SetBackwardSplineMotion(value);
    else if (value > 0)
        SetForwardSplineMotion(value);
}

void BallLocomotion::SetForwardSplineMotion(float value) {
    if (value > 0 && splineFollower) splineFollower->direction = engine::SplineDirection::Forward;
}

void BallLocomotion::SetBackwardSplineMotion(float value) {
    if (value < 0 && splineFollower) splineFollower->direction = engine::SplineDirection::Backward;
}

void BallLocomotion::MapTurnSpeedByMoveSpeed() {
    const double m = ballSettings->BallMoveSpeed();
    const double t = ballSettings->BallTurnSpeed();
    // The settings' move speed maps to the settings' turn speed, and its negative to the negative,
    // so a ball driven backward also rolls backward. The range comes from the settings because
    // moveSpeed itself changes during a tween.
    turnSpeed = _auxiliaryTurnSpeed + static_cast<float>(framework::Formula1::Map(_virtualMoveSpeed, -m, m, -t, t));
}

engine::Tween BallLocomotion::SpeedTween(float from, float to, float duration) {
    return engine::TweenValue<float>(this, from, to, duration, [this](float value) {
        // The follower's speed stays positive and the sign travels through SetSplineMotion: a
        // value of -4 means speed 4 backward.
        moveSpeed = std::abs(value);
        SetSplineMotion(value);
    });
}

void BallLocomotion::Recover() {
    _recoveryTween.Kill();
    // Raised when the impulse ends, before the ball is back at its normal speed.
    OnCrashComplete.Raise();
    // moveSpeed holds the size of the impulse, so the recovery runs forward even after a backward
    // crash: an impulse of 8 and a normal speed of 5 give a tween from 8 to 5.
    _recoveryTween = SpeedTween(moveSpeed, ballSettings->BallMoveSpeed(), crashSettings->recoveryTime);
}

void BallLocomotion::PlayFrontCrashSequence(bool dontRecover) {
    // Both tweens write moveSpeed and the direction, so an older one left running would fight the
    // new one.
    _crashTween.Kill();
    _recoveryTween.Kill();
    OnCrashStarted.Raise();
    const float impulse = crashSettings->crashImpulseSpeed;
    const float duration = dontRecover ? crashSettings->bonusRecoveryTime : crashSettings->crashImpulseTime;
    // An impulse of 8 runs from -2 to -8, so the ball is thrown backward at once and speeds up.
    _crashTween = SpeedTween(-CrashImpulseStartShare * impulse, -impulse, duration).OnComplete([this, dontRecover] {
        if (!dontRecover) return Recover();
        // Disabling movement keeps OnUpdate from writing moveSpeed back over the 0 set next. On
        // this path OnCrashComplete is not raised.
        _movementEnabled = false;
        SetFollowerSpeed(0);
        if (splineFollower) splineFollower->follow = false;
    });
}

void BallLocomotion::PlayBackCrashAnimation() {
    _crashTween.Kill();
    _recoveryTween.Kill();
    OnCrashStarted.Raise();
    // Positive values push the ball forward, from a standstill up to the impulse speed.
    _crashTween = SpeedTween(0, crashSettings->crashImpulseSpeed, crashSettings->crashImpulseTime).OnComplete([this] {
        Recover();
    });
}

void BallLocomotion::PlayBumpAnimation() {
    if (!bumpTransform) return;
    _bumpTween.Kill();
    // Killing a running rise starts its return, and completing that return puts the object back at
    // rest. The position read below must be the resting one, or repeated bumps would climb.
    _recoveryBumpTween.Complete();
    engine::GameObject& lifted = *bumpTransform;
    const engine::Vec3 rest = lifted.LocalPosition();
    const engine::Vec3 top = rest + engine::Vec3(0, bumpSettings->bumpHeightValue, 0);
    const float back = bumpSettings->bumpRecoveryDuration;
    // The return hangs on the kill of the rise rather than its completion, so a rise cut short
    // also comes down. The object is checked again because it may be gone by then.
    _bumpTween = engine::MoveLocalTo(lifted, top, bumpSettings->bumpDuration).OnKill([this, rest, back] {
        if (bumpTransform) _recoveryBumpTween = engine::MoveLocalTo(*bumpTransform, rest, back);
    });
}

void BallLocomotion::PlayGlassAnimation() {
    _glassRecoveryTween.Complete();
    // A normal speed of 8 drops to 2 for the delay of 0.02 seconds, then the recovery runs from 0
    // to 8.
    moveSpeed = GlassSpeedShare * ballSettings->BallMoveSpeed();
    SetSplineMotion(moveSpeed);
    // Another hit during the delay drops the pending recovery and starts the delay over.
    _glassDelay.Disconnect();
    _glassDelay = engine::CallAfter(this, GlassRecoveryDelay, [this] {
        _glassRecoveryTween = SpeedTween(0, ballSettings->BallMoveSpeed(), GlassRecoveryTime);
    });
}

namespace {

// The code above tolerates both being unset, but then the ball does not roll or does not travel.
const engine::Requires<BallLocomotion> ballLocomotionNeeds([](const BallLocomotion& locomotion,
                                                              engine::RequiredFields& field) {
    field("targetTransform", locomotion.targetTransform);
    field("splineFollower", locomotion.splineFollower);
});

}  // namespace

}  // namespace gameplay
