#pragma once

#include "engine/spline/spline_follower.h"
#include "engine/tween/tween.h"
#include "framework/input/swerve_input.h"
#include "framework/state/game_state.h"
#include "gameplay/ball/ball_component.h"
#include "gameplay/ball/ball_settings.h"

#include <memory>

namespace gameplay {

class BallScaleHandler;

/// Carries a ball along its spline follower at its move speed and rolls its model; plays the crash, bump and glass
/// reactions as speed tweens.
class BallLocomotion : public BallComponent {
public:
    /// Used when a start finds no positive turn speed.
    static constexpr float FallbackTurnSpeed = 15;

    std::shared_ptr<BallSettings> ballSettings;
    float turnSpeed = 0;  ///< Metres per second of rolling surface.
    float moveSpeed = 0;  ///< Metres per second along the spline.
    bool stayOnStart = false;
    float staySpeed = 0;
    engine::Ref<engine::GameObject> targetTransform;
    engine::Ref<engine::GameObject> bumpTransform;
    engine::Ref<engine::SplineFollower> splineFollower;
    std::shared_ptr<BallCrashAnimationSettings> crashSettings;
    std::shared_ptr<BallBumpAnimationSettings> bumpSettings;
    bool isPlayer = false;

    void Construct() override;
    void StartMovement();
    void StartMovement(float speed, float radius);
    void StartMovement(framework::GameState state);
    void StartMovementWithLessSpeed();
    void StopMovement() { _movementEnabled = false; }
    void SetSplineMotion(float value);
    void SetForwardSplineMotion(float value);
    void SetBackwardSplineMotion(float value);
    void MapTurnSpeedByMoveSpeed();
    void SetVerticalRotationValue();
    void RotateBallByRadiusAndSpeed();
    void AddAuxiliaryTurnSpeed(float multiplier) { _auxiliaryTurnSpeed = turnSpeed * multiplier; }
    void PlayFrontCrashSequence(bool dontRecover);
    void PlayBackCrashAnimation();
    void PlayBumpAnimation();
    void PlayGlassAnimation();

    const BallSettings& Settings() const { return *ballSettings; }
    engine::SplineFollower* Follower() const { return splineFollower.Get(); }
    float MoveSpeed() const { return moveSpeed; }
    /// The move speed, negative while a crash throws the ball backward.
    float SignedMoveSpeed() const { return _virtualMoveSpeed < 0 ? -moveSpeed : moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    float PositiveSpeed() const { return ballSettings->BallMoveSpeed(); }
    engine::GameObject* TargetTransform() const { return targetTransform.Get(); }
    /// Degrees per second.
    float VerticalRotationValue() const { return _mVerticalRotationValue; }
    bool IsMovementEnabled() const { return _movementEnabled; }

    engine::Event<> OnCrashStarted;
    engine::Event<> OnCrashComplete;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// A tween of the signed speed, each step setting the move speed to its size and the spline direction to its sign.
    engine::Tween SpeedTween(float from, float to, float duration);
    void Recover();
    void SetFollowerSpeed(float speed);

    framework::IInputController* _inputController = nullptr;
    bool _movementEnabled = false;
    float _mRadius = 0;  ///< Metres; 0 until a start.
    float _mVerticalRotationValue = 0;
    BallScaleHandler* _ballScaleHandler = nullptr;
    float _targetedMoveSpeed = 0;
    float _virtualMoveSpeed = 0;
    float _auxiliaryTurnSpeed = 0;
    engine::Tween _crashTween, _recoveryTween, _bumpTween, _recoveryBumpTween, _glassRecoveryTween;
    engine::Connection _glassDelay;
};

}  // namespace gameplay
