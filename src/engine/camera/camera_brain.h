#pragma once

#include "engine/camera/camera_blender.h"
#include "engine/core/event.h"

#include <vector>

namespace engine {

/// Sits on the render camera's object and shows the live camera source there: it moves the object to the source's
/// pose, blended on a change, and hands the lens to the render camera, which keeps its own choice of projection.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend{BlendStyle::EaseInOut, 2};
    bool useRealTime = false;  ///< Real seconds, which run while the game is paused, instead of game seconds.

    CameraSource* LiveCamera() const { return _blender.Live(); }
    bool IsBlending() const { return _blender.IsBlending(); }
    const Lens& OutputLens() const { return _lens; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    CameraBlender _blender;
    std::vector<CameraSource*> _sources;  ///< Kept so that a frame allocates nothing.
    Lens _lens;
    Connection _step;
};

}  // namespace engine
