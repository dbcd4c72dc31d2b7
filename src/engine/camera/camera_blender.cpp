/*
 * Tracks the live camera and the blend towards it: `Switch` sets the start of a blend, `Advance`
 * moves its clock and `Output` works out the pose on demand.
 */
#include "engine/camera/camera_blender.h"

namespace engine {

void CameraBlender::Switch(CameraSource& next, const CameraBlend& blend) {
    const bool wasBlending = IsBlending();
    // Must come before the members below change, as `Output` reads them. After a blend cut short
    // `_previous` is null, and this frozen pose is the start instead.
    _previousPose = Output();
    _previous = wasBlending ? nullptr : _next;
    // The first camera has none to blend from, so it cuts.
    _blend = _next ? blend : CameraBlend{BlendStyle::Cut, 0};
    _next = &next;
    _elapsed = 0;
}

void CameraBlender::Advance(float seconds) {
    _elapsed += seconds;
    _lastOutput = Output();
}

bool CameraBlender::IsBlending() const {
    return _next && !_blend.IsCut() && _elapsed < _blend.seconds;
}

CameraPose CameraBlender::Output() const {
    // If the live camera is gone, the last pose that `Advance` stored stays.
    const CameraSource* next = _next.Get();
    if (!next) return _lastOutput;
    if (!IsBlending()) return next->Pose();
    const CameraSource* previous = _previous.Get();
    return Lerp(previous ? previous->Pose() : _previousPose, next->Pose(), _blend.ShareAt(_elapsed));
}

}  // namespace engine
