/*
 * Switches the ball between following its spline and moving as a free body on rails. Init has to
 * come first: it stores the follower, subscribes to the swerve input and makes a sample object
 * that rides the same spline. While rail mode is on, swerve events set a sideways velocity, and
 * OnUpdate moves the sample to the ball's place on the spline, takes the road's direction from it
 * and sets the body's velocity. Leaving the mode puts the follower back at the ball and lets it
 * run on.
 */
#include "gameplay/rails/player_physic_handler.h"

#include "engine/scene/required_fields.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>

namespace gameplay {
namespace {

constexpr float TiltReturnSeconds = 0.1f;
constexpr float CameraTargetBound = 1.25f;

engine::Ref<PlayerPhysicHandler>& Cached() {
    static engine::Ref<PlayerPhysicHandler> cached;
    return cached;
}

engine::Vec3 Flat(engine::Vec3 direction) {
    return engine::Normalized({direction.x, 0, direction.z});
}

}  // namespace

PlayerPhysicHandler* PlayerPhysicHandler::Instance() {
    // One of the level being replaced does not count.
    if (!Cached() || Cached()->IsAwaitingDestruction()) Cached() = engine::FindInScene<PlayerPhysicHandler>();
    return Cached().Get();
}

// Only the first call has an effect. The sample may start without a spline, as ApplyResultForce
// gives it the follower's current one on entering the rails.
void PlayerPhysicHandler::Init(engine::GameObject& followerParentTransform, engine::SplineFollower& parentFollower) {
    if (_isInitialized) return;
    Cached() = this;
    _followerParent = followerParentTransform;
    _follower = parentFollower;
    if (playerController) {
        playerController->OnSwerveLeft.Subscribe(this, &PlayerPhysicHandler::LeftApplyForce);
        playerController->OnSwerveRight.Subscribe(this, &PlayerPhysicHandler::RightApplyForce);
        playerController->OnEndedTouch.Subscribe(this, &PlayerPhysicHandler::StopLeftRightMovement);
        // Holding still also clears the sideways velocity; otherwise the last swerve's value would
        // go on pushing the ball.
        playerController->OnHoldingAndNotSwerving.Subscribe(this, &PlayerPhysicHandler::StopLeftRightMovement);
        playerController->isInPhysicsMode = [this] { return _inPhysicMode; };
    }
    engine::GameObject& sample = engine::GameObject::Create("SampleFollower");
    _sampleObject = sample;
    _sampleFollower = sample.Add<engine::SplinePositioner>();
    if (parentFollower.spline) {
        _sampleFollower->spline = parentFollower.spline;
        _sampleFollower->Rebuild();
    }
    _isInitialized = true;
}

void PlayerPhysicHandler::OnDisable() {
    DestroySampleFollower();
    if (playerController) {
        playerController->OnSwerveLeft.Unsubscribe(this);
        playerController->OnSwerveRight.Unsubscribe(this);
        playerController->OnEndedTouch.Unsubscribe(this);
        playerController->OnHoldingAndNotSwerving.Unsubscribe(this);
    }
}

void PlayerPhysicHandler::DestroySampleFollower() {
    if (_sampleObject) _sampleObject->Destroy();
}

void PlayerPhysicHandler::ChangePhysicModeStatus(bool physicEnabled) {
    _inPhysicMode = physicEnabled;
    if (PlayerManager* ball = Object().Get<PlayerManager>()) ball->inPhysicMode = physicEnabled;
    if (physicEnabled) {
        if (_enteredRails) return;
        _enteredRails = true;
        if (_follower) _follower->follow = false;
        if (collisionSphere) collisionSphere->SetEnabled(true);
        if (triggerSphere) triggerSphere->SetEnabled(false);
        if (mRigidbody) {
            mRigidbody->isKinematic = false;
            mRigidbody->useGravity = false;
        }
        ApplyResultForce();
    } else {
        if (playerController) playerController->RotateToZeroByYAxis(TiltReturnSeconds);
        if (collisionSphere) collisionSphere->SetEnabled(false);
        if (triggerSphere) triggerSphere->SetEnabled(true);
        if (mRigidbody) {
            // ApplyResultForce reads the vertical speed back from the body, so a fall left over
            // here could carry into the next ride.
            mRigidbody->SetVelocity(engine::Vec3(0));
            mRigidbody->isKinematic = true;
            mRigidbody->useGravity = false;
        }
        LandOnFollower();
    }
    // Raised last, so listeners find the colliders, body and follower already switched.
    OnPhysicModeChanged.Raise(physicEnabled);
}

// Projects the ball onto the spline, moves the follower there and turns the ball's world position
// into a sideways offset within the bound. A ball 5.2 to the side with a bound of 4 lands at x 4;
// y and z become 0. Without a spline nothing moves and the follower stays stopped.
void PlayerPhysicHandler::LandOnFollower() {
    if (!_follower || !_follower->spline) return;
    const engine::Vec3 ball = Object().Position();
    const engine::Vec3 target = cameraTarget ? cameraTarget->Position() : ball;
    _follower->SetPercent(_follower->spline->Project(ball));
    // Moving the follower carries the ball along if it hangs below it, so the world position is
    // put back before the local x is read.
    Object().SetPosition(ball);
    if (cameraTarget) cameraTarget->SetPosition(target);
    const float bound = playerController ? playerController->XBound() : 0;
    const engine::Vec3 landed{std::clamp(Object().LocalPosition().x, -bound, bound), 0, 0};
    Object().SetLocalPosition(landed);
    if (playerController) playerController->SetCurrentPos(landed);
    if (cameraTarget) {
        const float targetBound = cameraTargetController ? cameraTargetController->XBound() : CameraTargetBound;
        cameraTarget->SetLocalPosition({std::clamp(cameraTarget->LocalPosition().x, -targetBound, targetBound), 0, 0});
        if (cameraTargetController) cameraTargetController->SetCurrentPos(landed);
    }
    _follower->follow = true;
}

// Uses the x axis of a frame facing along the road, so the push stays across the road in bends.
// With k 0.1 and a touchDelta of 0.5 the speed is 0.1 * 0.5 * 20 = 1; sign -1 turns it to the
// other side.
engine::Vec3 PlayerPhysicHandler::Sideways(float touchDelta, float sign) const {
    const engine::Vec3 forward = _followerParent ? engine::Normalized(_followerParent->Forward()) : engine::AxisZ;
    const float k = horizontalSwerveSettings.MinDistanceToMove();
    return sign * (k * touchDelta * LeftRightSpeedMultiplier) * (engine::LookRotation(forward) * engine::AxisX);
}

void PlayerPhysicHandler::LeftApplyForce(float touchDelta) {
    if (_isMovingRight) {
        _isMovingRight = false;
        _leftRightDir = engine::Vec3(0);
    }
    _isMovingLeft = true;
    // Replaces the old value instead of adding to it, and holds until the next swerve or stop.
    _leftRightDir = Sideways(touchDelta, -1);
}

void PlayerPhysicHandler::RightApplyForce(float touchDelta) {
    if (_isMovingLeft) {
        _isMovingLeft = false;
        _leftRightDir = engine::Vec3(0);
    }
    _isMovingRight = true;
    _leftRightDir = Sideways(touchDelta, 1);
}

void PlayerPhysicHandler::StopLeftRightMovement() {
    _isMovingLeft = _isMovingRight = false;
    _leftRightDir = engine::Vec3(0);
}

void PlayerPhysicHandler::ApplyResultForce() {
    if (!_sampleFollower || !_follower || !_follower->spline) return;
    if (_enteredRails) {
        _enteredRails = false;
        _firstCreated = true;
        _sampleFollower->spline = _follower->spline;
        _sampleFollower->applyRotation = true;
    }
    if (_firstCreated) {
        // On entry the stopped follower still knows the ball's place; later steps must project,
        // since only the ball moves on.
        _sampleFollower->SetPercent(_follower->Percent());
        _firstCreated = false;
    } else {
        _sampleFollower->SetPercent(_follower->spline->Project(Object().Position()));
    }
    // Flattened, so a sloping road adds no vertical speed; height is left to the pull.
    const engine::Vec3 g = Flat(_sampleObject->Forward());
    // Signed, so that a crash throws the ball back here as it does on the road, not on into what it hit.
    const float s = ballLocomotion ? ballLocomotion->SignedMoveSpeed() : 0;
    // The body's own vertical speed is carried over, so the pull adds up: at 60 frames a second,
    // 30 / 60 = 0.5 is added downwards per frame.
    const float vy = mRigidbody ? mRigidbody->Velocity().y : 0;
    _velocityDir = {g.x * s, vy, g.z * s};
    if (mRigidbody)
        mRigidbody->SetVelocity(
            {g.x * s + _leftRightDir.x, vy - DownwardPull * engine::Time::Delta(), g.z * s + _leftRightDir.z});
}

void PlayerPhysicHandler::SetFollowerAndLocalPoses() {
    if (cameraTarget) cameraTarget->SetPosition(Object().Position());
    if (_sampleObject) Object().SetRotation(engine::LookRotation(Flat(_sampleObject->Forward())));
}

void PlayerPhysicHandler::OnUpdate() {
    if (!_isInitialized || !_inPhysicMode) return;
    ApplyResultForce();
    SetFollowerAndLocalPoses();
}

void PlayerPhysicHandler::OnLateUpdate() {
    // Repeated late, so that the camera target takes the ball's position again after moves made
    // since OnUpdate.
    if (_inPhysicMode) SetFollowerAndLocalPoses();
}

namespace {

const engine::Requires<PlayerPhysicHandler> playerPhysicHandlerNeeds([](const PlayerPhysicHandler& physics,
                                                                        engine::RequiredFields& field) {
    field("mRigidbody", physics.mRigidbody);
    field("collisionSphere", physics.collisionSphere);
    field("triggerSphere", physics.triggerSphere);
    field("cameraTarget", physics.cameraTarget);
    field("ballLocomotion", physics.ballLocomotion);
    field("playerController", physics.playerController);
    field("cameraTargetController", physics.cameraTargetController);
});

}  // namespace

}  // namespace gameplay
