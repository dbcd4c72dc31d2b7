/*
 * Works out interface rectangles from anchors, pivot, position and size, and maps them to the
 * screen. Both results come from climbing: a node asks its parent node, up to the canvas, for the
 * rectangle it sits in and for the placement above its own. Nothing is cached, so a changed field
 * shows at the next call.
 */
#include "engine/ui/rect_node.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RectNode& RectNode::Anchor(Vec2 point, Vec2 nodeSize, Vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    size = nodeSize;
    position = offset;
    return *this;
}

RectNode& RectNode::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({left, bottom}, {-right, -top});
    return *this;
}

Vec2 RectNode::OffsetMin() const {
    return position - size * pivot;
}

Vec2 RectNode::OffsetMax() const {
    return position + size * (Vec2(1) - pivot);
}

void RectNode::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    size = offsetMax - offsetMin;
    // Needs the new size. Insets of 10 left and 20 right give offsets 10 and -20, so size -30 and,
    // with a pivot of 0.5, position -5.
    position = offsetMin + size * pivot;
}

RectNode* RectNode::ParentNode() const {
    if (Object().Get<Canvas>()) return nullptr;
    for (GameObject* above = Object().Parent(); above; above = above->Parent()) {
        // The node is looked for before the canvas, so a node on the canvas's own object still
        // counts as a parent.
        if (auto* node = above->Get<RectNode>()) return node;
        if (above->Get<Canvas>()) return nullptr;
    }
    return nullptr;
}

Canvas* RectNode::FindCanvas() const {
    return Object().GetInParents<Canvas>();
}

Rect RectNode::ParentRect() const {
    if (const RectNode* parent = ParentNode()) return parent->LocalRect();
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->LocalRect() : Rect{};
}

Rect RectNode::LocalRect() const {
    if (const Canvas* canvas = Object().Get<Canvas>()) return canvas->LocalRect();
    return RectWithin(ParentRect());
}

Rect RectNode::RectWithin(const Rect& parent) const {
    const Vec2 low = parent.min + parent.Size() * anchorMin;
    const Vec2 high = parent.min + parent.Size() * anchorMax;
    return {low + OffsetMin(), high + OffsetMax()};
}

Placement RectNode::PoseWithin(const Rect& rect) const {
    const Vec2 pivotPoint = rect.min + rect.Size() * pivot;
    const Vec2 scale = Object().LocalScale();
    // The offset keeps the pivot still: with the pivot at 200 and a scale of 0.5 it is 100, and
    // 200 * 0.5 + 100 is 200 again.
    return {scale, pivotPoint - pivotPoint * scale + Vec2(Object().LocalPosition())};
}

Placement RectNode::ToScreen() const {
    Placement above;
    if (const RectNode* parent = ParentNode()) {
        above = parent->ToScreen();
    } else if (const Canvas* canvas = FindCanvas()) {
        above.scale = Vec2(canvas->ScaleFactor());
    }
    if (Object().Get<Canvas>()) return above;
    return above * PoseWithin(LocalRect());
}

}  // namespace engine
