/*
 * Declares the ball's rail-mode component: the references it works on, the calls that switch the
 * mode and steer, and the state carried between frames. Init must run before OnUpdate does
 * anything, as it supplies the follower and the sample. ChangePhysicModeStatus then turns the mode
 * on or off and raises OnPhysicModeChanged; LeftApplyForce and RightApplyForce store a sideways
 * velocity that ApplyResultForce adds to the forward one.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_positioner.h"
#include "framework/input/swerve_input.h"

namespace gameplay {

class BallLocomotion;

/// Runs the ball's rail mode: the follower stops, and the ball moves as a body along the road's direction, swerves
/// become sideways velocity and a constant pull drops it off the rails.
class PlayerPhysicHandler : public engine::Component {
public:
    static constexpr float LeftRightSpeedMultiplier = 20;
    static constexpr float DownwardPull = 30;  ///< Metres per second squared, in frame time.

    // Made dynamic on entering the rails and kinematic on leaving them; engine gravity is switched
    // off both times.
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::SphereCollider> collisionSphere;
    engine::Ref<engine::SphereCollider> triggerSphere;
    framework::HorizontalSwerveSettings horizontalSwerveSettings;
    engine::Ref<engine::GameObject> cameraTarget;
    engine::Ref<BallLocomotion> ballLocomotion;
    engine::Ref<framework::HorizontalSwerveInputController> playerController;
    engine::Ref<framework::HorizontalSwerveInputController> cameraTargetController;

    static PlayerPhysicHandler* Instance();

    void Init(engine::GameObject& followerParentTransform, engine::SplineFollower& parentFollower);
    void ChangePhysicModeStatus(bool physicEnabled);
    void LeftApplyForce(float touchDelta);
    void RightApplyForce(float touchDelta);
    void StopLeftRightMovement();
    void ApplyResultForce();
    void SetFollowerAndLocalPoses();
    void DestroySampleFollower();

    bool InPhysicMode() const { return _inPhysicMode; }
    engine::GameObject* SampleFollower() const { return _sampleObject.Get(); }
    engine::GameObject* FollowerParent() const { return _followerParent.Get(); }
    engine::SplineFollower* Follower() const { return _follower.Get(); }
    // Forward and vertical velocity of the latest step, without the sideways part.
    engine::Vec3 VelocityDir() const { return _velocityDir; }
    engine::Vec3 LeftRightDir() const { return _leftRightDir; }

    engine::Event<bool> OnPhysicModeChanged;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    engine::Vec3 Sideways(float touchDelta, float sign) const;
    void LandOnFollower();

    engine::Ref<engine::GameObject> _followerParent;
    engine::Ref<engine::SplineFollower> _follower;
    engine::Ref<engine::GameObject> _sampleObject;
    engine::Ref<engine::SplinePositioner> _sampleFollower;
    engine::Vec3 _velocityDir{0};
    engine::Vec3 _leftRightDir{0};
    bool _inPhysicMode = false;
    bool _isMovingRight = false;
    bool _isMovingLeft = false;
    bool _isInitialized = false;
    // Set on entry, cleared by ApplyResultForce once it can set up the sample.
    bool _enteredRails = false;
    // Lets that first step take the follower's percent instead of projecting the ball.
    bool _firstCreated = false;
};

}  // namespace gameplay
