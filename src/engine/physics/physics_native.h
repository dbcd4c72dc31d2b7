#pragma once

// The Bullet side of the physics world. Only the physics sources include this.

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

inline btVector3 ToBullet(Vec3 value) {
    return {value.x, value.y, value.z};
}
inline Vec3 FromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}
inline btQuaternion ToBullet(Quat value) {
    return {value.x, value.y, value.z, value.w};
}
inline Quat FromBullet(const btQuaternion& value) {
    return {value.w(), value.x(), value.y(), value.z()};
}

namespace detail {

/// Tells what a Bullet object stands for, through its user index.
enum class NativeKind { Collider = 1, Body = 2 };

/// The size of a collider as last built, to see when it must be built again.
struct ShapeKey {
    Collider::Kind kind = Collider::Kind::Sphere;
    Vec3 size{0};  ///< Scaled: radius, full box size, or the object's scale for a mesh.
    bool isConvex = false;
    std::uint32_t meshVersion = 0;

    bool operator==(const ShapeKey&) const = default;
};

struct BodyNative;

struct ColliderNative {
    Collider* collider = nullptr;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;  ///< Null while the collider has no extent.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    /// Its own Bullet object: when it has no body, or when it is a trigger on one.
    std::unique_ptr<btCollisionObject> object;
    bool isInWorld = false;
    BodyNative* body = nullptr;
    btTransform inBody = btTransform::getIdentity();  ///< Its pose in the body's frame.
    int layer = 0;
    bool isTrigger = false;
    bool isTakingPart = false;
    bool needsBuild = true;
};

struct BodyNative {
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btSphereShape placeholder{0.5f};  ///< Stands in for the shape of a body without solid colliders.
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderNative*> attached;
    std::vector<ColliderNative*> solids;  ///< In the order of the compound's children.
    std::vector<ColliderNative*> triggers;
    Vec3 writtenVelocity{0};  ///< As last read back, to see whether game code has set another.
    Vec3 writtenAngularVelocity{0};
    bool isDirty = true;
    bool isInWorld = false;
    bool isKinematic = false;
    float mass = 0;
    btTransform stepStart = btTransform::getIdentity();
    std::uint32_t writtenPoseVersion = 0;
    bool hasWrittenPose = false;
    int layer = 0;
};

/// The contact points of one pair of colliders in one Bullet manifold.
struct ManifoldGroup {
    ColliderNative* first = nullptr;
    ColliderNative* second = nullptr;
    std::vector<ContactPoint> points;
};

struct SweepHit {
    ColliderNative* collider = nullptr;
    const btCollisionObject* object = nullptr;
    ContactPoint point;
};

}  // namespace detail

/// Bullet's pools of contact manifolds and pair algorithms, sized for the game's busiest scenes (a little over a
/// hundred manifolds and some five hundred pairs) with room to spare. Past them Bullet takes from the heap; its own
/// default of 4096 of each held over 4 MiB that play never touched.
inline btDefaultCollisionConstructionInfo PooledCollisions() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct PhysicsWorld::Native {
    btDefaultCollisionConfiguration configuration{PooledCollisions()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<detail::ColliderNative>> colliders;
    std::vector<std::unique_ptr<detail::BodyNative>> bodies;
    bool needsBodyLookup = false;
    /// Kept from step to step, so that a step without new contacts allocates nothing.
    std::vector<detail::ManifoldGroup> groups;
    std::vector<detail::SweepHit> sweepHits;
};

namespace detail {

/// Builds the Bullet shape for the collider's current size. False when it has no extent.
bool BuildShape(ColliderNative& native, bool needsConvex);
ShapeKey KeyOf(const Collider& collider, bool needsConvex);
/// The collider's world pose, with its centre but without scale.
btTransform WorldPoseOf(const Collider& collider);
btTransform PoseOf(const GameObject& object);

/// The collider that a Bullet object, or a child of its compound, stands for.
ColliderNative* ColliderAt(const btCollisionObject* object, int childIndex);
BodyNative* BodyOf(const btCollisionObject* object);
int LayerOf(const btCollisionObject* object);
/// A body without solid colliders, which touches nothing.
bool IsEmptyBody(const btCollisionObject* object);
Vec3 VelocityOf(const btCollisionObject* object);

}  // namespace detail
}  // namespace engine
