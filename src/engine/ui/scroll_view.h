#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectNode;

/// Drags `content` inside `viewport`, which clips it, and lets it glide on after the finger lets go. Past an end it
/// follows the finger half as far, and springs back on release.
class ScrollView : public Component, public DragHandler {
public:
    Ref<RectNode> viewport;
    Ref<RectNode> content;
    bool horizontal = false;
    bool vertical = true;
    float decelerationRate = 0.135f;  ///< Of the speed kept after a real second.
    float springSeconds = 0.1f;       ///< Time scale of the spring back from past an end.

    /// 0 at the start (top or left), 1 at the end, per axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return _isDragging; }
    /// Canvas units per real second.
    Vec2 Velocity() const { return _velocity; }

    Event<> OnScrolled;

private:
    /// A finger that touches a gliding list stops it.
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// How far the content must move to be back within its bounds.
    Vec2 Overshoot() const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void MoveContent(Vec2 units);

    Vec2 _velocity{0};
    bool _isDragging = false;
};

}  // namespace engine
