/*
 * Arranges an object's children in a row, column or grid, and fits an object to its content.
 * `ApplyLayout` measures first, then may resize its own node through `Fit`, and last writes each
 * child's rectangle with `PlaceChild`. `PreferredSize` does the measuring without changing
 * anything, so that a layout further up or a `ContentFit` can ask for it through `LayoutElement`.
 * Own size comes before placement because children are placed against the final rectangle.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_node.h"

#include <limits>

namespace engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// Calls `visit` with each shown child's node, in order, and gives how many there were. Layouts run every frame, so
/// this keeps no list.
template <class Visit>
int ForShownChildren(const GameObject& object, Visit&& visit) {
    int count = 0;
    for (GameObject* child : object.Children()) {
        // A child that is inactive, about to be destroyed or without a node takes no place and
        // leaves no gap.
        RectNode* node = child->IsActiveSelf() && !child->IsAwaitingDestruction() ? child->Get<RectNode>() : nullptr;
        if (!node) continue;
        visit(*node);
        ++count;
    }
    return count;
}

/// What a child would like: its own layout's or text's choice, else its rectangle's size.
Vec2 SizeOf(const RectNode& child, float maxWidth) {
    // The first enabled component that has a preference decides; later ones are not asked.
    for (const auto& component : child.Object().Components())
        if (auto* element = dynamic_cast<LayoutElement*>(component.get()); element && component->IsActiveAndEnabled())
            return element->PreferredSize(maxWidth);
    return child.LocalRect().Size();
}

/// Sets its length along an axis, unless its anchors stretch it along that one.
void Fit(RectNode& node, int axis, float length) {
    // Between spread anchors `size` is a difference from the parent's span, so a plain length
    // would be wrong there.
    if (node.anchorMin[axis] == node.anchorMax[axis]) node.size[axis] = length;
}

}  // namespace

// `bottomLeft` is in the parent's local units, while `position` counts from the anchor, here the
// parent's lower left corner, to the child's pivot. With an area starting at (-200, -100), a
// corner at (-180, -50), a size of (100, 40) and a centred pivot, the position is (70, 70). The
// child's own anchors are overwritten.
void PlaceChild(RectNode& child, const RectNode& parent, Vec2 bottomLeft, Vec2 size) {
    const Rect area = parent.LocalRect();
    child.anchorMin = child.anchorMax = Vec2(0);
    child.size = size;
    child.position = bottomLeft - area.min + size * child.pivot;
}

Vec2 RowLayout::PreferredSize(float maxWidth) const {
    const int main = vertical ? 1 : 0, cross = 1 - main;
    Vec2 total{0};
    const float inner = maxWidth - padding.left - padding.right;
    const int count = ForShownChildren(Object(), [&](const RectNode& child) {
        const Vec2 size = SizeOf(child, vertical ? inner : Unbounded);
        total[main] += size[main];
        total[cross] = std::max(total[cross], size[cross]);
    });
    // Gaps lie only between children: three of 100 with a spacing of 10 and paddings of 20 want
    // 360. Without children only the padding remains.
    if (count > 0) total[main] += spacing * static_cast<float>(count - 1);
    return total + Vec2(padding.left + padding.right, padding.bottom + padding.top);
}

void RowLayout::ApplyLayout() {
    auto* node = Object().Get<RectNode>();
    if (!node) return;
    const int main = vertical ? 1 : 0, cross = 1 - main;
    // Measured once, before this rectangle changes: a child that stretches with it would measure differently after.
    const float offered = node->LocalRect().Width() - padding.left - padding.right;
    // A member, so its storage is reused from frame to frame. The placing walk below takes the
    // sizes by index and relies on meeting the same children in the same order.
    _sizes.clear();
    ForShownChildren(Object(),
                     [&](const RectNode& child) { _sizes.push_back(SizeOf(child, vertical ? offered : Unbounded)); });
    float content = _sizes.empty() ? 0 : spacing * static_cast<float>(_sizes.size() - 1);
    for (const Vec2 size : _sizes) content += size[main];
    if (fitContent)
        Fit(*node, main, content + (vertical ? padding.bottom + padding.top : padding.left + padding.right));
    // Read again, as `Fit` may have changed it.
    const Rect area = node->LocalRect();
    const Rect inner{area.min + Vec2(padding.left, padding.bottom), area.max - Vec2(padding.right, padding.top)};
    // Space left along the main axis, negative when the children overflow. With 200 left and an
    // alignment of 0.5, a row starts 100 units in.
    const float slack = inner.Size()[main] - content;
    // Rows run left to right, columns top to bottom.
    float cursor = vertical ? inner.max.y - slack * (1 - alignment.y) : inner.min.x + slack * alignment.x;
    std::size_t index = 0;
    ForShownChildren(Object(), [&](RectNode& child) {
        Vec2 size = _sizes[index++];
        if (stretchAcross) size[cross] = inner.Size()[cross];
        Vec2 at;
        at[cross] = inner.min[cross] + (inner.Size()[cross] - size[cross]) * alignment[cross];
        // In a column the cursor marks the child's top edge, so its bottom lies one height lower.
        at[main] = vertical ? cursor - size.y : cursor;
        PlaceChild(child, *node, at, size);
        cursor += (vertical ? -1.0f : 1.0f) * (size[main] + spacing);
    });
}

int GridLayout::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    // The last column needs no gap after it, hence the extra spacing in the sum: 430 units hold
    // (430 + 10) / 110 = 4 cells of 100. A width too small for one cell still gives one column,
    // which also keeps the divisions by this count valid.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 GridLayout::PreferredSize(float maxWidth) const {
    const int count = ForShownChildren(Object(), [](const RectNode&) {});
    const int perRow = ColumnsFor(std::isfinite(maxWidth) ? maxWidth : Unbounded);
    // Rows are rounded up: 7 children at 3 a row give 9 / 3 = 3. A single unfilled row counts only
    // the columns it uses.
    const int used = std::min(perRow, count), rows = (count + perRow - 1) / perRow;
    const auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {span(used, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.bottom + padding.top};
}

void GridLayout::ApplyLayout() {
    auto* node = Object().Get<RectNode>();
    if (!node) return;
    const float width = node->LocalRect().Width();
    // Changes the height alone, so `width` stays right for the column count below.
    if (fitContent) Fit(*node, 1, PreferredSize(width).y);
    const Rect area = node->LocalRect();
    const int perRow = ColumnsFor(width);
    // The alignment shifts the block as a whole, so a short last row starts at the block's left
    // edge and is not centred by itself.
    const float blockWidth = PreferredSize(width).x - padding.left - padding.right;
    const float left =
        area.min.x + padding.left + (area.Width() - padding.left - padding.right - blockWidth) * alignment;
    int index = 0;
    ForShownChildren(Object(), [&](RectNode& child) {
        const int row = index / perRow, column = index % perRow;
        // Rows count down from the top, and `row + 1` leads to the cell's lower edge: with cells
        // 50 high and gaps of 10, row 1 has its bottom 110 below the padding.
        const Vec2 at{left + static_cast<float>(column) * (cellSize.x + spacing.x),
                      area.max.y - padding.top - static_cast<float>(row + 1) * cellSize.y -
                          static_cast<float>(row) * spacing.y};
        PlaceChild(child, *node, at, cellSize);
        ++index;
    });
}

void ContentFit::ApplyLayout() {
    auto* node = Object().Get<RectNode>();
    if (!node) return;
    for (const auto& component : Object().Components()) {
        auto* element = dynamic_cast<LayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        // Only a width that is to be fitted and not stretched by anchors is measured without
        // limit. Otherwise the present width is offered, so that the height suits text wrapped
        // within it.
        const bool widthIsFree = fitWidth && node->anchorMin.x == node->anchorMax.x;
        const Vec2 wanted = element->PreferredSize(widthIsFree ? Unbounded : node->LocalRect().Width());
        if (fitWidth) Fit(*node, 0, wanted.x);
        if (fitHeight) Fit(*node, 1, wanted.y);
        // The first enabled element settles the size.
        return;
    }
}

}  // namespace engine
