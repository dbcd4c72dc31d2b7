/*
 * Each Advance moves the enabled child cameras, asks Chosen which camera the state calls for,
 * switches the blender when that is a new one, then advances the blend. Pose only hands out the
 * blender's output. The state comes from the animator if there is one, otherwise from SetState.
 */
#include "engine/camera/state_driven_camera.h"

#include <algorithm>

namespace engine {

std::string_view StateDrivenCamera::State() const {
    const Animator* animator = animatedTarget.Get();
    // Without an animator the view points into _state, so it must not be kept across a SetState.
    return animator ? animator->StateName() : std::string_view(_state);
}

std::vector<VirtualCamera*> StateDrivenCamera::ChildCameras() const {
    std::vector<VirtualCamera*> cameras;
    for (const GameObject* child : Object().Children())
        if (auto* camera = child->IsAwaitingDestruction() ? nullptr : child->Get<VirtualCamera>())
            cameras.push_back(camera);
    return cameras;
}

CameraPose StateDrivenCamera::Pose() const {
    return _blender.Output();
}

void StateDrivenCamera::OnTargetObjectWarped(const GameObject& target, Vec3 delta) {
    for (VirtualCamera* camera : ChildCameras()) camera->OnTargetObjectWarped(target, delta);
}

void StateDrivenCamera::Advance(float seconds) {
    for (const GameObject* child : Object().Children())
        if (CameraSource* camera = child->Get<VirtualCamera>(); camera && camera->IsActiveAndEnabled())
            camera->Advance(seconds);
    // Null from Chosen means keep the live camera. The comparison with it stops a lasting state
    // from restarting its blend every frame.
    if (VirtualCamera* chosen = Chosen(); chosen && chosen != _blender.Live()) _blender.Switch(*chosen, defaultBlend);
    _blender.Advance(seconds);
}

VirtualCamera* StateDrivenCamera::Chosen() const {
    const std::string_view state = State();
    const auto found = std::ranges::find(instructions, state, &Instruction::state);
    // The first instruction for a state wins; if its camera is gone, later ones for that state are
    // not tried.
    if (found != instructions.end() && found->camera) return found->camera.Get();
    if (_blender.Live()) return nullptr;
    for (const GameObject* child : Object().Children())
        if (auto* camera = child->IsAwaitingDestruction() ? nullptr : child->Get<VirtualCamera>()) return camera;
    return nullptr;
}

}  // namespace engine
