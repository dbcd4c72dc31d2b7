/*
 * Moves a camera's object toward the pose its targets ask for, first the position and then the
 * rotation, because AimAt measures from where the camera now stands. The object's transform is the
 * only stored pose: Pose reads it back, and a warp or forced position writes to it directly.
 * _isFresh makes the first Advance after enabling land exactly on the goal.
 */
#include "engine/camera/virtual_camera.h"

namespace engine {
namespace {

/// Metres: a target nearer than that gives no direction to look in.
constexpr float MinimumAim = 0.0001f;

}  // namespace

void VirtualCamera::ForceCameraPosition(Vec3 position, Quat rotation) {
    Object().SetPosition(position).SetRotation(rotation);
    // Otherwise the next Advance of a newly enabled camera would skip damping and jump away from
    // the forced pose.
    _isFresh = false;
}

void VirtualCamera::OnTargetObjectWarped(const GameObject& target, Vec3 delta) {
    if (FollowTarget() == &target) Object().SetPosition(Object().Position() + delta);
    if (LookAtTarget() != &target) return;
    // Uses the target's current position, so the target must have moved before this call.
    const Vec3 aim = AimAt(target);
    if (glm::length(aim) > MinimumAim) Object().SetRotation(LookRotation(aim));
}

CameraPose VirtualCamera::Pose() const {
    return {Object().Position(), Object().Rotation(), lens};
}

void VirtualCamera::OnEnable() {
    CameraSource::OnEnable();
    _isFresh = true;
}

void VirtualCamera::Advance(float seconds) {
    GameObject& self = Object();
    if (const GameObject* target = FollowTarget()) {
        const Quat frame = BindingFrame(*target);
        const Vec3 wanted = target->Position() + frame * followOffset;
        // The gap is turned into the binding's axes so that each axis has its own damping. With
        // World binding, a gap of 4 along z of which Damped leaves 1 puts the camera 1 short of
        // its goal.
        Vec3 gap = glm::inverse(frame) * (wanted - self.Position());
        for (int axis = 0; axis < 3; ++axis) gap[axis] = _isFresh ? 0 : Damped(gap[axis], followDamping[axis], seconds);
        self.SetPosition(wanted - frame * gap);
    }
    if (const GameObject* target = LookAtTarget()) {
        const Vec3 aim = AimAt(*target);
        if (glm::length(aim) > MinimumAim) {
            const Quat wanted = LookRotation(aim);
            // The share of the turn still to go: 0.25 left means a slerp of 0.75 toward the goal.
            const float left = _isFresh ? 0 : Damped(1, lookAtDamping, seconds);
            self.SetRotation(glm::slerp(self.Rotation(), wanted, 1 - left));
        }
    }
    // Cleared even without targets, so a target assigned later is approached with damping.
    _isFresh = false;
}

Vec3 VirtualCamera::AimAt(const GameObject& target) const {
    return target.Position() + target.Rotation() * lookAtOffset - Object().Position();
}

Quat VirtualCamera::BindingFrame(const GameObject& target) const {
    switch (binding) {
    case FollowBinding::World: return NoRotation;
    case FollowBinding::TargetRotation: return target.Rotation();
    case FollowBinding::TargetYaw: return AngleAxis(target.EulerAngles().y, AxisY);
    }
    return NoRotation;
}

}  // namespace engine
