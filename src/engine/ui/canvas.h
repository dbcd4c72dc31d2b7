#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

#include <vector>

namespace engine {

class Camera;

/// The root of an interface drawn over the scene. Its units scale with the screen so that a layout made for the
/// reference resolution fits any portrait screen from 9:21 to 3:4, at any density.
///
/// With a world camera it stands in the scene instead: its object's position, turn and scale place it, its own
/// `RectNode` gives its size in its own units around the pivot, in the object's xy plane read from the -z side, and
/// that camera draws it among the scene's transparent objects. Fingers pass through it.
class Canvas : public Component {
public:
    int sortOrder = 0;  ///< Higher is drawn later, on top, and is hit first.
    Vec2 referenceResolution{1080, 1920};
    float match = 0.5f;  ///< 0 keeps the reference width, 1 the reference height; between, a blend of the two.
    bool isConstantPixelSize = false;  ///< One unit is one screen pixel, whatever the reference.
    Ref<Camera> worldCamera;           ///< Unset, or gone, it covers the screen.

    Camera* WorldCamera() const { return worldCamera.Get(); }
    /// Screen pixels for one canvas unit. In the world, as its camera sees it at its origin, facing it.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const;
    /// In canvas units: from the bottom left of the screen, or around the pivot in the world.
    Rect LocalRect() const;

    /// Those enabled, in drawing order: by sort order, then by when they were enabled. Valid until one is enabled or
    /// disabled.
    static const std::vector<Canvas*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t _sequence = 0;
};

}  // namespace engine
