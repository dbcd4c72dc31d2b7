#pragma once

#include "engine/camera/camera_source.h"

namespace engine {

/// The hand-over from one camera to the next. The camera left behind keeps moving during the blend; when a blend is
/// cut short, the next one starts from the pose shown at that moment.
class CameraBlender {
public:
    void Switch(CameraSource& next, const CameraBlend& blend);
    void Advance(float seconds);

    /// The camera switched to last, or null.
    CameraSource* Live() const { return _next.Get(); }
    bool IsBlending() const;
    CameraPose Output() const;

private:
    Ref<CameraSource> _previous;
    CameraPose _previousPose;  ///< Where the previous camera, or the blend that was cut short, stood.
    Ref<CameraSource> _next;
    CameraBlend _blend{BlendStyle::Cut, 0};
    float _elapsed = 0;
    CameraPose _lastOutput;
};

}  // namespace engine
