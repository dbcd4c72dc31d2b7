/*
 * Turns colliders into Bullet shapes and poses, and finds the way back from a Bullet object to the
 * collider or body it stands for. A ShapeKey records the scaled size a shape was built from, so
 * that a later key that differs calls for a new build. Scale goes into the shapes themselves,
 * because the poses carry only rotation and position. The way back rests on the user index, which
 * tells the type behind the user pointer.
 */
#include "engine/physics/physics_native.h"

#include "engine/scene/game_object.h"

namespace engine::detail {
namespace {

/// Metres. Anything thinner takes no part, as a ball shrunk to nothing does.
constexpr float SmallestExtent = 1e-4f;

Vec3 AbsoluteScale(const Collider& collider) {
    return glm::abs(collider.Object().WorldScale());
}

// Bakes the scale into a copy of the vertices, then builds a hull for a collider on a body or a
// triangle mesh for one without, since Bullet's BVH mesh is meant for objects that do not move
// dynamically. Null means that no shape can be made.
std::unique_ptr<btCollisionShape> BuildMesh(ColliderNative& native, const MeshCollider& mesh, bool needsConvex) {
    const Vec3 scale = native.key.size;
    native.meshVertices.clear();
    for (const Vec3 vertex : mesh.Vertices())
        for (int axis = 0; axis < 3; ++axis) native.meshVertices.push_back(vertex[axis] * scale[axis]);
    const std::size_t vertexCount = mesh.Vertices().size();
    if (needsConvex) {
        // Fewer than four points enclose no volume.
        if (vertexCount < 4) return nullptr;
        return std::make_unique<btConvexHullShape>(native.meshVertices.data(), static_cast<int>(vertexCount),
                                                   static_cast<int>(3 * sizeof(btScalar)));
    }
    native.meshIndices.clear();
    for (const std::uint32_t index : mesh.Indices()) {
        // Bullet reads vertices through these indices unchecked, so one bad index rejects the
        // whole mesh.
        if (index >= vertexCount) return nullptr;
        native.meshIndices.push_back(static_cast<int>(index));
    }
    const int triangleCount = static_cast<int>(native.meshIndices.size() / 3);
    if (triangleCount == 0) return nullptr;
    // The array keeps pointers into meshVertices and meshIndices and copies nothing, so both
    // vectors must stay unchanged for as long as the shape lives. The hull above copies its
    // points.
    native.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        triangleCount, native.meshIndices.data(), static_cast<int>(3 * sizeof(int)), static_cast<int>(vertexCount),
        native.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    return std::make_unique<btBvhTriangleMeshShape>(native.meshArrays.get(), true);
}

}  // namespace

ShapeKey KeyOf(const Collider& collider, bool needsConvex) {
    const Vec3 scale = AbsoluteScale(collider);
    ShapeKey key{.kind = collider.ShapeKind(), .isConvex = needsConvex};
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
    // gives 1.5. A box scales by axis.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        key.size = Vec3(std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z}));
    else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        key.size = glm::abs(box->size) * scale;
    else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        key.size = scale;
        key.meshVersion = mesh->Version();
    }
    return key;
}

// The key is stored even when the build fails, so a collider without extent is not tried again
// until its key changes.
bool BuildShape(ColliderNative& native, bool needsConvex) {
    native.key = KeyOf(*native.collider, needsConvex);
    // The shape goes first because a mesh shape points into meshArrays.
    native.shape.reset();
    native.meshArrays.reset();
    const Vec3 size = native.key.size;
    if (std::min({size.x, size.y, size.z}) < SmallestExtent) return false;
    switch (native.key.kind) {
    case Collider::Kind::Sphere: native.shape = std::make_unique<btSphereShape>(size.x); break;
    // Bullet takes half extents: a full size of (2, 2, 1) becomes (1, 1, 0.5).
    case Collider::Kind::Box: native.shape = std::make_unique<btBoxShape>(ToBullet(size * 0.5f)); break;
    case Collider::Kind::Mesh:
        native.shape = BuildMesh(native, static_cast<const MeshCollider&>(*native.collider), needsConvex);
        break;
    }
    return native.shape != nullptr;
}

btTransform PoseOf(const GameObject& object) {
    return btTransform(ToBullet(glm::normalize(object.Rotation())), ToBullet(object.Position()));
}

btTransform WorldPoseOf(const Collider& collider) {
    const GameObject& object = collider.Object();
    return btTransform(ToBullet(glm::normalize(object.Rotation())), ToBullet(object.TransformPoint(collider.center)));
}

// An object of a single collider answers directly. For a body the child index is looked up in
// `solids`, which must keep the order of the compound's children; an index out of range, such as
// -1, gives null.
ColliderNative* ColliderAt(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(NativeKind::Collider))
        return static_cast<ColliderNative*>(object->getUserPointer());
    const BodyNative* body = BodyOf(object);
    if (!body || childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
    return body->solids[static_cast<std::size_t>(childIndex)];
}

// For a trigger that rides a body this gives that body, and for a collider without one null.
BodyNative* BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(NativeKind::Body))
        return static_cast<BodyNative*>(object->getUserPointer());
    const auto* collider = static_cast<ColliderNative*>(object->getUserPointer());
    return collider ? collider->body : nullptr;
}

// The object must not be null and must carry its user pointer. A body answers with the layer of
// its own object, not with that of a single solid.
int LayerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == static_cast<int>(NativeKind::Body))
        return static_cast<const BodyNative*>(object->getUserPointer())->layer;
    return static_cast<const ColliderNative*>(object->getUserPointer())->layer;
}

bool IsEmptyBody(const btCollisionObject* object) {
    return object->getUserIndex() == static_cast<int>(NativeKind::Body) && BodyOf(object)->solids.empty();
}

Vec3 VelocityOf(const btCollisionObject* object) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    return rigid ? FromBullet(rigid->getLinearVelocity()) : Vec3(0);
}

}  // namespace engine::detail
