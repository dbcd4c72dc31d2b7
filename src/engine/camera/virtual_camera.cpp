#include "engine/camera/virtual_camera.h"

namespace engine {

void VirtualCamera::ForceCameraPosition(Vec3 position, Quat rotation) {
    Object().SetPosition(position).SetRotation(rotation);
    _isFresh = false;
}

void VirtualCamera::OnTargetObjectWarped(const GameObject& target, Vec3 delta) {
    if (FollowTarget() == &target || LookAtTarget() == &target) Object().SetPosition(Object().Position() + delta);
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
        Vec3 gap = glm::inverse(frame) * (wanted - self.Position());
        for (int axis = 0; axis < 3; ++axis) gap[axis] = _isFresh ? 0 : Damped(gap[axis], followDamping[axis], seconds);
        self.SetPosition(wanted - frame * gap);
    }
    if (const GameObject* target = LookAtTarget()) {
        const Vec3 aim = target->Position() + target->Rotation() * lookAtOffset - self.Position();
        if (glm::length(aim) > 0.0001f) {
            const Quat wanted = LookRotation(aim);
            const float left = _isFresh ? 0 : Damped(1, lookAtDamping, seconds);
            self.SetRotation(glm::slerp(self.Rotation(), wanted, 1 - left));
        }
    }
    _isFresh = false;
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
