#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Rigidbody;
struct Mesh;

namespace detail {
struct ColliderNative;
}

/// A shape that takes part in contacts and ray casts, on its object's layer. With a `Rigidbody` on its object or an
/// ancestor it moves with that body; without one it stays wherever its object is put. Sizes scale with the object.
class Collider : public Component {
public:
    /// Reports overlaps and pushes nothing.
    bool isTrigger = false;
    Vec3 center{0};  ///< In its object's space, before scaling.

    /// The body it moves with, as of the last physics step; null when it has none.
    Rigidbody* AttachedRigidbody() const;

    enum class Kind { Sphere, Box, Mesh };
    virtual Kind ShapeKind() const = 0;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    detail::ColliderNative* _native = nullptr;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  ///< Metres, times the largest axis of the object's scale.

    Kind ShapeKind() const override { return Kind::Sphere; }
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};  ///< Metres along the object's axes, before scaling.

    Kind ShapeKind() const override { return Kind::Box; }
};

/// Triangles in its object's space. On an object without a body it is used as it is; on a body it becomes the convex
/// hull of its vertices, because a moving shape must be convex.
class MeshCollider final : public Collider {
public:
    /// Three indices to a triangle. The collider keeps copies.
    void SetTriangles(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
    /// Every submesh of a drawn mesh.
    void SetTriangles(const Mesh& mesh);
    std::span<const Vec3> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    /// Changes whenever the triangles do.
    std::uint32_t Version() const { return _version; }

    Kind ShapeKind() const override { return Kind::Mesh; }

private:
    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint32_t _version = 0;
};

}  // namespace engine
