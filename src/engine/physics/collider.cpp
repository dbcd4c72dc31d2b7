/*
 * Adds a collider to the physics world while it is enabled, and keeps copies of a mesh collider's
 * triangles under a version number.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_native.h"
#include "engine/render/mesh.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
    // Null as well while the collider has no native shape.
    return _native && _native->body ? _native->body->body : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroy() {
    // Exits that name this collider must go out while it still exists.
    PhysicsWorld::Get().Contacts().End(*this, true);
}

void MeshCollider::SetTriangles(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    // Counts every call, even one that sets the same triangles again.
    ++_version;
}

void MeshCollider::SetTriangles(const Mesh& mesh) {
    _vertices.clear();
    for (const Vertex& vertex : mesh.vertices) _vertices.push_back(vertex.position);
    _indices = mesh.indices;
    ++_version;
}

}  // namespace engine
