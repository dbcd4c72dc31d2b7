/*
 * Runs once in each camera phase while enabled: it advances the unmanaged sources, picks the best,
 * steps the blender and writes the resulting pose and lens to its object. Sources move before the
 * pose is read, so the picture shows where they stand in this frame.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// On equal priority the later in the list wins, which is the one enabled last. Managed sources are
// passed over here.
CameraSource* Best(std::span<CameraSource* const> enabled) {
    CameraSource* best = nullptr;
    for (CameraSource* source : enabled)
        if (!source->IsManaged() && (!best || source->priority >= best->priority)) best = source;
    return best;
}

}  // namespace

void CameraBrain::OnEnable() {
    _step = FrameLoop::On(Phase::Cameras).Subscribe(this, &CameraBrain::Show);
}

void CameraBrain::OnDisable() {
    _step.Disconnect();
}

void CameraBrain::Show() {
    const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
    // A source may enable or disable others as it moves, so they are taken as they stood.
    _sources.assign(CameraSource::Enabled().begin(), CameraSource::Enabled().end());
    for (CameraSource* source : _sources)
        if (!source->IsManaged()) source->Advance(seconds);
    // Switching only on a change matters, since `Switch` restarts the blend clock. If no source
    // qualifies, the live one stays.
    if (CameraSource* best = Best(_sources); best && best != _blender.Live()) _blender.Switch(*best, defaultBlend);
    _blender.Advance(seconds);
    // Without a live camera the object and lens keep their last values.
    if (!_blender.Live()) return;
    const CameraPose pose = _blender.Output();
    Object().SetPosition(pose.position).SetRotation(pose.rotation);
    _lens = pose.lens;
    if (Camera* camera = Object().Get<Camera>()) {
        camera->fieldOfView = _lens.fieldOfView;
        camera->orthographicSize = _lens.orthographicSize;
        camera->nearClip = _lens.nearClip;
        camera->farClip = _lens.farClip;
    }
}

}  // namespace engine
