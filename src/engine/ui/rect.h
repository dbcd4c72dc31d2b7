#pragma once

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned rectangle. Which units it is in is said where it is used.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 origin, Vec2 size) { return {origin, origin + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// Edges included.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Empty when they do not overlap.
    Rect Intersect(const Rect& other) const {
        const Rect both{glm::max(min, other.min), glm::min(max, other.max)};
        return {both.min, glm::max(both.min, both.max)};
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

/// A scale and then a shift: how the interface maps one space onto another. It never rotates.
struct Placement {
    Vec2 scale{1};
    Vec2 offset{0};

    Vec2 Apply(Vec2 point) const { return point * scale + offset; }
    Rect Apply(const Rect& rect) const {
        const Vec2 a = Apply(rect.min), b = Apply(rect.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    Vec2 Invert(Vec2 point) const { return (point - offset) / scale; }
    /// This one after `inner`.
    Placement operator*(const Placement& inner) const { return {scale * inner.scale, Apply(inner.offset)}; }
};

}  // namespace engine
