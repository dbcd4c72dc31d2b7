/*
 * Records where an object has been and turns the record into a strip of triangles facing the eye.
 * While enabled, a renderer stands in a shared list that All exposes. Each late update drops
 * expired points, moves the head to the object and may leave a new point behind. BuildRibbon reads
 * that state without changing it, so the ribbon ends where the last late update or Clear saw the
 * object.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// Points kept at most: a trail longer than that loses its tail early.
constexpr std::size_t MaxPoints = 256;

std::vector<TrailRenderer*>& Enabled() {
    return Immortal<std::vector<TrailRenderer*>>();
}

}  // namespace

std::span<TrailRenderer* const> TrailRenderer::All() {
    return Enabled();
}

void TrailRenderer::Clear() {
    _points.clear();
    _head = {Object().Position(), Time::Now()};
}

std::size_t TrailRenderer::RibbonPointCount() const {
    // The object's own position ends the ribbon unless it sits on the last point left behind.
    const bool hasHead = !_points.empty() && glm::distance(_points.back().position, _head.position) > 1e-4f;
    return _points.size() + (hasHead ? 1 : 0);
}

void TrailRenderer::OnEnable() {
    Enabled().push_back(this);
    _points.reserve(MaxPoints);
    // A trail that was hidden starts afresh where it is now, without a streak from where it was.
    Clear();
}

void TrailRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    // Expiry comes before the distance test below, so once all points have aged out the next one
    // is left however little the object moved. With `time` at 0.5, a point born at 2.0 goes when
    // the clock passes 2.5.
    std::erase_if(_points, [&](const Point& point) { return now - point.birth > time; });
    const Vec3 here = Object().Position();
    _head = {here, now};
    if (!isEmitting || (!_points.empty() && glm::distance(_points.back().position, here) < minVertexDistance)) return;
    // Dropping the front keeps the points oldest first and the size within what OnEnable reserved.
    if (_points.size() >= MaxPoints) _points.erase(_points.begin());
    _points.push_back(_head);
}

float TrailRenderer::WidthAt(float along) const {
    return widthMultiplier * (widthCurve.Keys().empty() ? 1 : widthCurve.Evaluate(along));
}

Color TrailRenderer::ColorAt(float along) const {
    return colorGradient.Evaluate(along);
}

void TrailRenderer::BuildRibbon(Vec3 eye, Mesh& mesh) const {
    mesh.vertices.clear();
    mesh.indices.clear();
    // Stands before the early return, so a ribbon that has shrunk to nothing is marked as well.
    mesh.MarkChanged();
    const std::size_t count = RibbonPointCount();
    if (count < 2) return;
    const auto pointAt = [&](std::size_t i) -> const Point& { return i < _points.size() ? _points[i] : _head; };
    const double now = Time::Now();
    for (std::size_t i = 0; i < count; ++i) {
        // The direction runs from the previous point to the next, clamped at the ends: of three
        // points, 0 uses 1 - 0, 1 uses 2 - 0 and 2 uses 2 - 1.
        const Vec3 tangent =
            Normalized(pointAt(std::min(i + 1, count - 1)).position - pointAt(i == 0 ? 0 : i - 1).position);
        const Vec3 point = pointAt(i).position;
        const Vec3 side = Normalized(glm::cross(tangent, eye - point));
        // Age as a share of the lifetime: 0.1 seconds of 0.5 gives 0.2. A `time` of zero would
        // divide by zero, hence the test.
        const float along = time > 0 ? Clamp01(static_cast<float>(now - pointAt(i).birth) / time) : 0;
        const float half = WidthAt(along) / 2;
        const Color color = ColorAt(along);
        const Vec3 normal = Normalized(eye - point);
        mesh.vertices.push_back({point - side * half, normal, {along, 0}, color});
        mesh.vertices.push_back({point + side * half, normal, {along, 1}, color});
        if (i == 0) continue;
        const auto base = static_cast<std::uint32_t>(2 * i);
        // Two triangles join this pair of vertices to the previous pair. For i = 1, base is 2 and
        // they are 0, 1, 3 and 0, 3, 2.
        mesh.indices.insert(mesh.indices.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
    }
}

}  // namespace engine
