#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

/// Where an interface element sits in its parent's rectangle, in canvas units. On top of that, the object's local scale
/// scales it and its children about its pivot, and its local x and y shift them in the parent's units, so that the
/// tweens that move and scale objects move and scale interface elements too. Layouts see neither.
class RectNode : public Component {
public:
    Vec2 anchorMin{0.5f};  ///< Fractions of the parent's rectangle.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  ///< A fraction of its own rectangle: what `position` places and what scaling keeps still.
    Vec2 position{0};  ///< Of the pivot, from the point that the pivot names between the anchors.
    Vec2 size{100};    ///< Added to the anchors' span: with stretched anchors, a negative size insets it.

    /// Pins it to one point of the parent, with the pivot at the same fraction of itself.
    RectNode& Anchor(Vec2 point, Vec2 nodeSize, Vec2 offset = {0, 0});
    /// Fills the parent, inset by these many units at each side.
    RectNode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// Corners relative to the anchors' corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// In the units of the parent's own rectangle.
    Rect LocalRect() const;
    /// Maps its own units (those of `LocalRect`) onto screen pixels.
    Placement ToScreen() const;
    /// Screen pixels from the bottom left.
    Rect ScreenRect() const { return ToScreen().Apply(LocalRect()); }

    /// The nearest node above it, or null at the top of a canvas.
    RectNode* ParentNode() const;
    Canvas* FindCanvas() const;
    /// The rectangle that it sits in, in the units of `LocalRect`.
    Rect ParentRect() const;

    /// `LocalRect` for a parent of that rectangle.
    Rect RectWithin(const Rect& parent) const;
    /// Its own units onto its parent's: the object's scale about the pivot of `rect`, then its shift.
    Placement PoseWithin(const Rect& rect) const;
};

}  // namespace engine
