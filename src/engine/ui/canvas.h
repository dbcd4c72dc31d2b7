#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

#include <vector>

namespace engine {

/// The root of an interface drawn over the scene. Its units scale with the screen so that a layout made for the
/// reference resolution fits any portrait screen from 9:21 to 3:4, at any density.
class Canvas : public Component {
public:
    int sortOrder = 0;  ///< Higher is drawn later, on top, and is hit first.
    Vec2 referenceResolution{1080, 1920};
    float match = 0.5f;  ///< 0 keeps the reference width, 1 the reference height; between, a blend of the two.
    bool isConstantPixelSize = false;  ///< One unit is one screen pixel, whatever the reference.

    /// Screen pixels for one canvas unit.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const;
    Rect LocalRect() const { return {{0, 0}, Size()}; }

    /// Those enabled, in drawing order: by sort order, then by when they were enabled. Valid until one is enabled or
    /// disabled.
    static const std::vector<Canvas*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t _sequence = 0;
};

}  // namespace engine
