/*
 * Keeps the Bullet world in line with the scene's colliders and bodies. Registering only makes a
 * record; shapes, objects and bodies are built in Sync, which steps and ray queries run first.
 * Sync works in a fixed order: it finds the body of each collider, then renews colliders, then
 * bodies, because each stage marks what the next must rebuild. Solid colliders of a body become
 * children of its compound, while triggers and colliders without a body get a Bullet object of
 * their own.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/physics/physics_native.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"

namespace engine {
using namespace detail;
namespace {

/// Pairs need a body on at least one side, and not the same one on both.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : _world(world) {}

    // Once installed, this callback replaces Bullet's test of filter groups and masks, so the
    // groups given when objects are added do not decide which pairs form.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        const BodyNative* bodyA = BodyOf(a);
        const BodyNative* bodyB = BodyOf(b);
        if ((!bodyA && !bodyB) || bodyA == bodyB || IsEmptyBody(a) || IsEmptyBody(b)) return false;
        return _world.LayersCollide(LayerOf(a), LayerOf(b));
    }

private:
    const PhysicsWorld& _world;
};

// The world keeps a bare pointer, so the object must leave it before it is freed. It may be called
// when there is no object.
void RemoveOwnObject(btDiscreteDynamicsWorld& world, ColliderNative& collider) {
    if (collider.isInWorld) world.removeCollisionObject(collider.object.get());
    collider.isInWorld = false;
    collider.object.reset();
}

// Needs a built shape, and an earlier object must already be removed.
void AddOwnObject(btDiscreteDynamicsWorld& world, ColliderNative& collider) {
    collider.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    // Pointer and index must be set before the object enters the world, since the pair filter
    // reads them as soon as pairs form.
    object.setUserPointer(&collider);
    object.setUserIndex(static_cast<int>(NativeKind::Collider));
    int flags = collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger that rides a body is moved by hand to the body's pose, as a kinematic object is.
    flags |= collider.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    // Bullet skips a pair when both sides are inactive, so a riding trigger is kept awake to go on
    // meeting sleeping bodies.
    if (collider.body) object.setActivationState(DISABLE_DEACTIVATION);
    object.setWorldTransform(WorldPoseOf(*collider.collider));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    collider.isInWorld = true;
}

/// On the body's own object it is exact, so that a moving body is not rebuilt for rounding.
btTransform PoseInBody(const Collider& collider, const GameObject& bodyObject) {
    const GameObject& object = collider.Object();
    // Only the centre is scaled: centre (0, 1, 0) at scale 2 gives (0, 2, 0). Going through the
    // world pose would add rounding that changes as the body moves.
    if (&object == &bodyObject)
        return btTransform(btQuaternion::getIdentity(), ToBullet(collider.center * object.WorldScale()));
    return PoseOf(bodyObject).inverse() * WorldPoseOf(collider);
}

// Allows 1e-5 metres and a slight turn, so rounding in a child's pose does not rebuild the body.
bool IsSamePose(const btTransform& pose, const btTransform& other) {
    return (pose.getOrigin() - other.getOrigin()).length2() < 1e-10f &&
           std::abs(pose.getRotation().dot(other.getRotation())) > 1 - 1e-7f;
}

}  // namespace

// Searches the collider's own object first and then its parents, so the nearest registered body
// wins. Null means that the collider stands alone.
BodyNative* PhysicsWorld::FindBody(const Collider& collider) {
    for (const GameObject* object = &collider.Object(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const auto* body = dynamic_cast<const Rigidbody*>(component.get()); body && body->_native)
                return body->_native;
    return nullptr;
}

PhysicsWorld::PhysicsWorld() : _native(std::make_unique<Native>()) {
    _layerMasks.fill(~0u);
    _native->filter = std::make_unique<PairFilter>(*this);
    _native->world.getPairCache()->setOverlapFilterCallback(_native->filter.get());
    // Each body gets its own gravity in ApplyVelocities, so the world's is zero.
    _native->world.setGravity(btVector3(0, 0, 0));
    FrameLoop::On(Phase::Physics).Subscribe(Lifetime::Process(), [this] { Step(); });
}

// Defined here because the unique_ptr needs the complete Native to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return Immortal<PhysicsWorld>();
}

// Both masks are changed, so LayersCollide may look at either side: for layers 3 and 5, bit 5 of
// mask 3 and bit 3 of mask 5. Numbers wrap at 32, so 33 means 1.
void PhysicsWorld::IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    const auto set = [ignore](std::uint32_t& mask, int bit) {
        mask = ignore ? mask & ~(1u << bit) : mask | (1u << bit);
    };
    set(_layerMasks[static_cast<std::size_t>(layer & 31)], otherLayer & 31);
    set(_layerMasks[static_cast<std::size_t>(otherLayer & 31)], layer & 31);
    // Pairs that are already made are filtered again.
    btCollisionObjectArray& objects = _native->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) _native->world.refreshBroadphaseProxy(objects[i]);
}

bool PhysicsWorld::LayersCollide(int layer, int otherLayer) const {
    return (_layerMasks[static_cast<std::size_t>(layer & 31)] >> (otherLayer & 31) & 1) != 0;
}

// The record lives on the heap, so the pointers kept by the collider, the body lists and Bullet
// stay valid when the vector grows.
void PhysicsWorld::Add(Collider& collider) {
    auto& native = *_native->colliders.emplace_back(std::make_unique<ColliderNative>());
    native.collider = &collider;
    collider._native = &native;
    _native->needsBodyLookup = true;
}

// A second call finds no record and does nothing. The dirty mark makes the next Sync rebuild the
// body's compound and lists without this collider.
void PhysicsWorld::Remove(Collider& collider) {
    ColliderNative* native = collider._native;
    if (!native) return;
    RemoveOwnObject(_native->world, *native);
    if (native->body) {
        std::erase(native->body->attached, native);
        native->body->isDirty = true;
    }
    collider._native = nullptr;
    std::erase_if(_native->colliders, [native](const auto& owned) { return owned.get() == native; });
    // Exits wait for the next step here.
    _contacts.End(collider, false);
}

void PhysicsWorld::Add(Rigidbody& body) {
    auto& native = *_native->bodies.emplace_back(std::make_unique<BodyNative>());
    native.body = &body;
    body._native = &native;
    // Colliders registered earlier, on this object or below it, may now belong to this body.
    _native->needsBodyLookup = true;
}

// Its colliders are let go before the record is freed, and their own objects are dropped because
// they were set up as riding a body. The next Sync may attach them to a body higher up or leave
// them standing alone.
void PhysicsWorld::Remove(Rigidbody& body) {
    BodyNative* native = body._native;
    if (!native) return;
    if (native->isInWorld) _native->world.removeRigidBody(native->rigid.get());
    for (ColliderNative* collider : native->attached) {
        collider->body = nullptr;
        collider->needsBuild = true;
        RemoveOwnObject(_native->world, *collider);
    }
    body._native = nullptr;
    std::erase_if(_native->bodies, [native](const auto& owned) { return owned.get() == native; });
    _native->needsBodyLookup = true;
}

// The lookup walks up the parents of every collider, so it runs only after one was added or a body
// came or went.
void PhysicsWorld::Sync() {
    if (std::exchange(_native->needsBodyLookup, false))
        for (const auto& collider : _native->colliders) {
            BodyNative* body = FindBody(*collider->collider);
            if (body == collider->body) continue;
            if (collider->body) {
                std::erase(collider->body->attached, collider.get());
                collider->body->isDirty = true;
            }
            collider->body = body;
            if (body) body->attached.push_back(collider.get());
            if (body) body->isDirty = true;
            // The build depends on the body: it decides between hull and triangle mesh, and
            // between a child shape and an object of its own.
            collider->needsBuild = true;
        }
    SyncColliders();
    SyncBodies();
}

void PhysicsWorld::SyncColliders() {
    for (const auto& owned : _native->colliders) {
        ColliderNative& native = *owned;
        const Collider& collider = *native.collider;
        const bool isTakingPart = !collider.IsAwaitingDestruction();
        const int layer = collider.Object().layer & 31;
        // A changed size, scale or mesh version shows up as a different key. Having a body is part
        // of the key too, since it asks for a convex shape.
        if (native.needsBuild || isTakingPart != native.isTakingPart || layer != native.layer ||
            collider.isTrigger != native.isTrigger || KeyOf(collider, native.body) != native.key) {
            // Must come before BuildShape, which frees the shape that the object points to.
            RemoveOwnObject(_native->world, native);
            if (native.body) native.body->isDirty = true;
            native.needsBuild = false;
            native.isTakingPart = isTakingPart;
            native.layer = layer;
            native.isTrigger = collider.isTrigger;
            if (!BuildShape(native, native.body) || !isTakingPart) native.shape.reset();
            // A solid on a body gets no object; RebuildBody puts its shape into the compound.
            if (native.shape && (!native.body || native.isTrigger)) AddOwnObject(_native->world, native);
        }
        if (native.body) {
            const btTransform inBody = PoseInBody(collider, native.body->body->Object());
            // A solid's pose is fixed inside the compound, so a shift means a rebuild. A trigger
            // only needs its own object moved, which happens below.
            if (!native.isTrigger && !IsSamePose(inBody, native.inBody)) native.body->isDirty = true;
            native.inBody = inBody;
        }
        if (native.isInWorld) native.object->setWorldTransform(WorldPoseOf(collider));
    }
}

void PhysicsWorld::SyncBodies() {
    for (const auto& owned : _native->bodies) {
        BodyNative& native = *owned;
        const Rigidbody& body = *native.body;
        // The record stays until Remove, but with the body out of the world the step passes it
        // over.
        if (body.IsAwaitingDestruction()) {
            if (native.isInWorld) _native->world.removeRigidBody(native.rigid.get());
            native.isInWorld = false;
            continue;
        }
        const int layer = body.Object().layer & 31;
        // Compares with the values of the last build. The raw mass is kept for this, not the
        // clamped one, or a mass below the minimum would rebuild each time.
        if (native.isDirty || !native.isInWorld || native.isKinematic != body.isKinematic || native.layer != layer ||
            native.mass != body.mass)
            RebuildBody(native);

        btRigidBody& rigid = *native.rigid;
        const btTransform pose = PoseOf(body.Object());
        if (native.isKinematic) {
            // The pose of the last step stays behind as the interpolation pose: the step takes its velocity from the
            // difference.
            rigid.setWorldTransform(pose);
        } else if (!native.hasWrittenPose || body.Object().PoseVersion() != native.writtenPoseVersion) {
            // Reached for a first placement or a move by game code. Step takes the start pose
            // afterwards, so such a jump is not swept for contacts.
            rigid.setWorldTransform(pose);
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
            native.hasWrittenPose = true;
            native.writtenPoseVersion = body.Object().PoseVersion();
        }
    }
}

// Puts the body together anew from its attached colliders and adds it to the world again. The
// Bullet body itself is kept after the first build, so pose and velocity survive.
void PhysicsWorld::RebuildBody(BodyNative& native) {
    Rigidbody& body = *native.body;
    // Bullet sorts bodies by kind and makes their pairs on adding, so shape, mass and flags change
    // only while the body is outside.
    if (native.isInWorld) _native->world.removeRigidBody(native.rigid.get());
    native.isInWorld = false;

    auto compound = std::make_unique<btCompoundShape>();
    native.solids.clear();
    native.triggers.clear();
    for (ColliderNative* collider : native.attached) {
        if (!collider->shape) continue;
        if (collider->isTrigger) {
            native.triggers.push_back(collider);
        } else {
            // Child and list entry are added together, which keeps the child index equal to the
            // index in `solids`.
            compound->addChildShape(collider->inBody, collider->shape.get());
            native.solids.push_back(collider);
        }
    }
    btCollisionShape* shape =
        native.solids.empty() ? static_cast<btCollisionShape*>(&native.placeholder) : compound.get();
    native.isKinematic = body.isKinematic;
    native.layer = body.Object().layer & 31;
    native.mass = body.mass;
    // Bullet takes mass 0 as immovable, which suits a kinematic body. A dynamic one gets at least
    // 1e-4 so that it still moves.
    const btScalar mass = native.isKinematic ? 0 : std::max(body.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);

    if (!native.rigid) {
        native.rigid =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        native.rigid->setUserPointer(&native);
        native.rigid->setUserIndex(static_cast<int>(NativeKind::Body));
        native.rigid->setWorldTransform(PoseOf(body.Object()));
        native.rigid->setInterpolationWorldTransform(native.rigid->getWorldTransform());
    } else {
        native.rigid->setCollisionShape(shape);
        native.rigid->setMassProps(mass, inertia);
    }
    // The old compound is freed only now, when the body already points to the new shape.
    native.compound = std::move(compound);

    btRigidBody& rigid = *native.rigid;
    // Otherwise adding the body would overwrite its gravity with the world's.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Drag is applied in ApplyVelocities, so Bullet's damping must not add to it.
    rigid.setDamping(0, 0);
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (native.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    if (native.isKinematic) {
        // Forcing is needed in both branches, because Bullet's plain setter does not leave
        // DISABLE_DEACTIVATION once it is set.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        rigid.setCcdMotionThreshold(0);
    } else {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
        // Bullet's own sweep keeps a fast body from passing through solid things; triggers are swept after the step.
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        // The thinnest side decides: a half extent of 0.1 sweeps once a step moves the body more
        // than 0.05, with a sphere of radius 0.09 that fits inside.
        const btScalar extent = std::min({half.x(), half.y(), half.z()});
        rigid.setCcdMotionThreshold(extent * 0.5f);
        rigid.setCcdSweptSphereRadius(extent * 0.9f);
    }
    rigid.updateInertiaTensor();
    _native->world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    native.isInWorld = true;
    native.isDirty = false;
}

}  // namespace engine
