/*
 * Turns sideways drags into a lateral offset on the spline follower found at creation, and yaws
 * that follower while the offset moves. A touch start sets the reference point, each accepted drag
 * event moves the offset according to the distance from it and then makes its own position the new
 * reference, and a touch end levels the yaw. The follower may be missing, so dragging and yawing
 * both check for it.
 */
#include "framework/input/swerve_offset_controller.h"

#include "engine/tween/tweens.h"
#include "framework/registry/singleton.h"

namespace framework {
namespace {

constexpr float DragShare = 0.3f;
constexpr float StillDistance = 0.02f;

}  // namespace

void HorizontalSwerveController::OnCreate() {
    _follower = Object().Get<engine::SplineFollower>();
}

void HorizontalSwerveController::OnStart() {
    if (InputManager* input = Singleton::Get<InputManager>()) {
        input->OnStartTouch.Subscribe(this, &HorizontalSwerveController::StartTouch);
        input->OnPerformingTouch.Subscribe(this, &HorizontalSwerveController::PerformingTouch);
        input->OnEndTouch.Subscribe(this, &HorizontalSwerveController::EndTouch);
    }
}

void HorizontalSwerveController::OnDestroy() {
    _tilt.Kill();
}

void HorizontalSwerveController::StartTouch(InputManager&, const TouchEventArgs& args) {
    if (_disableInput) return;
    _reference = args;
    _touchStarted = true;
    if (_tilt.IsActive()) _tilt.Kill();
}

void HorizontalSwerveController::PerformingTouch(InputManager&, const TouchEventArgs& args) {
    if (_disableInput || !_follower) return;
    const float travel = HorizontalSwerveSettings::ToReferencePixels(glm::distance(args.Position, _reference.Position));
    // A short move leaves the reference where it is, so a slow drag adds up over several events
    // until it passes the threshold.
    if (travel < minSwerveDistance) {
        YawTo(0);
        return;
    }
    const engine::Vec2 before = _follower->motionOffset;
    const float reach = engine::Time::FixedDelta * swerveSpeed;
    // With the default settings, 20 reference pixels ask for 20 * 0.3 * 0.05 = 0.3 of offset;
    // reach then caps what one event may apply.
    const float step = travel * DragShare * minDistanceToMove;
    engine::Vec2& offset = _follower->motionOffset;
    if (before.x <= xBound && args.Position.x > _reference.Position.x) {
        offset = engine::Vec2(
            engine::MoveTowards(engine::Vec3(offset, 0), engine::Vec3(before.x + step, before.y, 0), reach));
        YawTo(TiltDegrees);
        if (offset.x > xBound) {
            offset = {xBound, before.y};
            YawTo(0);
        }
    }
    if (before.x >= -xBound && args.Position.x < _reference.Position.x) {
        offset = engine::Vec2(
            engine::MoveTowards(engine::Vec3(offset, 0), engine::Vec3(before.x - step, before.y, 0), reach));
        YawTo(-TiltDegrees);
        if (offset.x < -xBound) {
            offset = {-xBound, before.y};
            YawTo(0);
        }
    }
    // A purely vertical drag, or a push against a bound already reached, leaves the offset
    // unchanged and so levels the yaw.
    if (glm::distance(offset, before) < StillDistance) YawTo(0);
    _reference = args;
}

void HorizontalSwerveController::EndTouch(InputManager&, const TouchEventArgs&) {
    YawTo(0);
}

void HorizontalSwerveController::YawTo(float degrees) {
    if (!rotateObject || !_follower) return;
    _tilt.Kill();
    // The tween holds its own reference and checks it at each step, because the follower can go
    // away while the tween runs.
    engine::Ref<engine::SplineFollower> follower = _follower;
    _tilt = engine::TweenValue<float>(this, _follower->rotationOffset.y, degrees, TiltSeconds, [follower](float yaw) {
        if (follower) follower->rotationOffset.y = yaw;
    });
}

}  // namespace framework
