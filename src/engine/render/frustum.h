#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh.h"

#include <array>

namespace engine {

/// The box around `local` once `transform` has moved, turned and scaled it.
inline Bounds TransformBounds(const Bounds& local, const Mat4& transform) {
    const Vec3 center = transform * Vec4(local.Center(), 1);
    const glm::mat3 axes(transform);
    const Vec3 half = local.Extents();
    const Vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extents, center + extents};
}

/// The six planes of what a view-projection matrix sees, facing inwards.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 m = glm::transpose(viewProjection);
        _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }

    /// False only when the box lies wholly outside one plane.
    bool Overlaps(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 half = box.Extents();
        for (const Vec4& plane : _planes) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), half);
            if (glm::dot(Vec3(plane), center) + plane.w < -reach) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
