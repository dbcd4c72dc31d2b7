#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/rect_node.h"

#include <cmath>

namespace engine {
namespace {

constexpr float OvershootResistance = 0.5f;  ///< Of the finger's travel that the content follows past an end.
constexpr float StopSpeed = 1;               ///< Canvas units per second below which a glide ends.
constexpr float VelocityBlend = 0.8f;        ///< Weight of the newest frame in the measured speed.

/// How far `inner` must move to cover `outer` where it is larger, or to stay inside it where it is smaller, along one
/// axis; positive moves it up or right.
float Along(float innerMin, float innerMax, float outerMin, float outerMax, bool fromTop) {
    const float innerSize = innerMax - innerMin, outerSize = outerMax - outerMin;
    if (innerSize <= outerSize) return fromTop ? outerMax - innerMax : outerMin - innerMin;
    if (innerMin > outerMin) return outerMin - innerMin;
    if (innerMax < outerMax) return outerMax - innerMax;
    return 0;
}

}  // namespace

// The content is a child of the viewport, so both rectangles are in the units of the viewport's parent.
Vec2 ScrollView::Overshoot() const {
    if (!viewport || !content) return Vec2(0);
    const Rect view = viewport->LocalRect(), inner = content->LocalRect();
    return Vec2(Along(inner.min.x, inner.max.x, view.min.x, view.max.x, false),
                Along(inner.min.y, inner.max.y, view.min.y, view.max.y, true)) *
           Axes();
}

void ScrollView::MoveContent(Vec2 units) {
    if (!content || units == Vec2(0)) return;
    content->position += units * Axes();
    OnScrolled.Raise();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!viewport || !content) return Vec2(0);
    const Rect view = viewport->LocalRect(), inner = content->LocalRect();
    const Vec2 range = glm::max(inner.Size() - view.Size(), Vec2(1e-6f));
    return glm::clamp(Vec2(view.min.x - inner.min.x, inner.max.y - view.max.y) / range, Vec2(0), Vec2(1));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!viewport || !content) return;
    const Rect view = viewport->LocalRect(), inner = content->LocalRect();
    const Vec2 range = glm::max(inner.Size() - view.Size(), Vec2(0));
    MoveContent({view.min.x - position.x * range.x - inner.min.x, view.max.y + position.y * range.y - inner.max.y});
    _velocity = Vec2(0);
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!viewport) return;
    Vec2 units = event.delta / viewport->ToScreen().scale * Axes();
    const Vec2 over = Overshoot();
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0 && (units[axis] > 0) != (over[axis] > 0)) units[axis] *= OvershootResistance;
    MoveContent(units);
    if (const float seconds = Time::RealDelta(); seconds > 0)
        _velocity = Lerp(_velocity, units / seconds, VelocityBlend);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnLateUpdate() {
    if (_isDragging || !content) return;
    const float seconds = Time::RealDelta();
    const Vec2 over = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0) {
            // Springs back, and drops the glide that carried it out.
            _velocity[axis] = 0;
            const float step = over[axis] * (1 - std::exp(-seconds / springSeconds));
            content->position[axis] += std::abs(over[axis]) < 0.5f ? over[axis] : step;
        } else {
            content->position[axis] += _velocity[axis] * seconds;
            _velocity[axis] *= std::pow(decelerationRate, seconds);
            if (std::abs(_velocity[axis]) < StopSpeed) _velocity[axis] = 0;
        }
    }
    if (over != Vec2(0) || _velocity != Vec2(0)) OnScrolled.Raise();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = Vec2(0);
}

}  // namespace engine
