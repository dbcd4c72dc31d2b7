/*
 * Each frame turns the camera target from the change in a reference pitch since the last call,
 * with yaw and roll copied from the ball holder. On the physics rails the pitch and roll come from
 * the sample follower and the yaw from the ball itself. Nothing turns until Init has stored the
 * first reference pitch.
 */
#include "gameplay/player/player_camera_target_setter.h"

#include "engine/scene/required_fields.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/rails/player_physic_handler.h"

namespace gameplay {

bool PlayerCameraTargetSetter::InPhysicMode() const {
    return _playerManager && _playerManager->inPhysicMode;
}

void PlayerCameraTargetSetter::Init() {
    const engine::Vec3 own = Object().EulerAngles();
    const engine::Vec3 reference = copyTransformRotation ? copyTransformRotation->EulerAngles() : own;
    Object().SetRotation(engine::Euler({own.x, reference.y, reference.z}));
    _oldCopyAngle = reference.x;
    _isInitialized = true;
    OnTargetReady.Raise(Object());
}

void PlayerCameraTargetSetter::SetVerticalAngleValueByDelta() {
    if (!_isInitialized || !copyTransformRotation) return;
    const PlayerPhysicHandler* physics = _playerManager ? _playerManager->PhysicHandler() : nullptr;
    const engine::GameObject* sample = physics ? physics->SampleFollower() : nullptr;
    const bool fromSample = InPhysicMode() && sample;
    const engine::Vec3 source = fromSample ? sample->EulerAngles() : copyTransformRotation->EulerAngles();
    const engine::Vec3 reference = copyTransformRotation->EulerAngles();
    // The change is measured from the previous call, not from level: going from 10 to 12 degrees
    // gives a pitch of 25 - 2 = 23, and a further call at 12 gives 25 again.
    const float delta = source.x - _oldCopyAngle;
    const float yaw = fromSample && _playerManager ? _playerManager->Object().EulerAngles().y : reference.y;
    const float roll = fromSample ? source.z : reference.z;
    Object().SetRotation(engine::Euler({RestingPitch - delta, yaw, roll}));
    _oldCopyAngle = source.x;
}

void PlayerCameraTargetSetter::OnUpdate() {
    // Counts 0 off the rails, 1 in the first update on them and 2 from then on; the late update
    // skips its turn only at 1.
    _frameCount = InPhysicMode() ? std::min(_frameCount + 1, 2) : 0;
    SetVerticalAngleValueByDelta();
}

void PlayerCameraTargetSetter::OnLateUpdate() {
    if (_frameCount != 1) SetVerticalAngleValueByDelta();
}

namespace {

const engine::Requires<PlayerCameraTargetSetter>
    playerCameraTargetSetterNeeds([](const PlayerCameraTargetSetter& setter, engine::RequiredFields& field) {
        field("copyTransformRotation", setter.copyTransformRotation);
    });

}  // namespace

}  // namespace gameplay
