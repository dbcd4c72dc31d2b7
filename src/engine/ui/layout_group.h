#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

#include <vector>

namespace engine {

class RectNode;

/// Space inside a layout's rectangle, in canvas units.
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Lines its shown children up in a row, or in a column from the top. A child's size is what it prefers when it is a
/// text or a layout, else the size of its rectangle.
class RowLayout : public Component, public LayoutController, public LayoutElement {
public:
    bool vertical = false;
    float spacing = 0;
    Padding padding;
    Vec2 alignment{0.5f, 0.5f};  ///< Of the children in the space left over: 0 left or bottom, 1 right or top.
    bool stretchAcross = false;  ///< Children take the whole width of a column, or height of a row.
    bool fitContent = false;     ///< Its rectangle takes the children's length, where its anchors do not stretch.

    void ApplyLayout() override;
    Vec2 PreferredSize(float maxWidth) const override;

private:
    std::vector<Vec2> _sizes;  ///< Of the children in the last layout, kept so that a steady frame allocates nothing.
};

/// Cells of one size, left to right and then down.
class GridLayout : public Component, public LayoutController, public LayoutElement {
public:
    Vec2 cellSize{200, 200};
    Vec2 spacing{0, 0};
    Padding padding;
    int columns = 0;          ///< As many as fit when 0.
    float alignment = 0.5f;   ///< Of the block of cells across the width.
    bool fitContent = false;  ///< Its rectangle takes the rows' height, where its anchors do not stretch.

    void ApplyLayout() override;
    Vec2 PreferredSize(float maxWidth) const override;

private:
    int ColumnsFor(float width) const;
};

/// Sizes its element to what its text or layout prefers, on the axes where its anchors do not stretch.
class ContentFit : public Component, public LayoutController {
public:
    bool fitWidth = true;
    bool fitHeight = true;

    void ApplyLayout() override;
};

/// Places a child at a point of its parent's rectangle, in the parent's units, by its bottom left corner.
void PlaceChild(RectNode& child, const RectNode& parent, Vec2 bottomLeft, Vec2 size);

}  // namespace engine
