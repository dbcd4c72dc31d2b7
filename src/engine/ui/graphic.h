#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectNode;
class UiBatch;

/// What an element draws, given where it is.
struct GraphicPlace {
    Rect rect;           ///< Its own rectangle in its own units.
    Placement toScreen;  ///< Its own units onto screen pixels.
    Color tint = White;  ///< Of the groups and disabled buttons around it: it multiplies the element's colours.
};

/// An element that draws and that a finger can hit. It needs a `RectNode` on its object.
class Graphic : public Component {
public:
    Color color = White;
    bool raycastTarget = true;  ///< Off for decoration: touches go to what lies beneath.

    virtual void Fill(UiBatch& batch, const GraphicPlace& place) = 0;
    /// A point in its own units. Its whole rectangle by default.
    virtual bool Covers(const Rect& rect, Vec2 localPoint) const { return rect.Contains(localPoint); }

    RectNode& Node() const;
};

}  // namespace engine
