/*
 * Runs one fixed step: scene state goes into Bullet, Bullet moves the bodies, and poses and
 * velocities come back. Contacts are then gathered twice, from Bullet's manifolds and from sweeps
 * along the path of each moved body, which also find what was crossed between two poses. Both feed
 * the contact dispatcher, which tells the components only at the end. The start pose saved before
 * the simulation serves both the frozen axes and the sweeps.
 */
#include "engine/core/time.h"
#include "engine/physics/physics_native.h"
#include "engine/scene/game_object.h"

namespace engine {
using namespace detail;
namespace {

/// Metres: contact points closer than this count as touching.
constexpr float ContactSlop = 1e-3f;
constexpr float RadiansPerDegree = Pi / 180;

/// Every collider that a shape meets on its way, not only the nearest.
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHits(const PhysicsWorld& world, const ColliderNative& self, std::vector<SweepHit>& hits)
        : _world(world), _self(self), _hits(hits) {
        // The list is shared by all sweeps of a step, so the hits of one must be used up before
        // the next is made.
        _hits.clear();
    }

    // A swept collider starts inside or beside the other parts of its own body, so these are left
    // out, as are placeholder shapes. Colliders without a body give null here and pass.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return BodyOf(other) != _self.body && !IsEmptyBody(other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isNormalInWorld) override {
        ColliderNative* other = ColliderAt(result.m_hitCollisionObject,
                                           result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
        if (!other || !other->isTakingPart || !_world.LayersCollide(_self.layer, other->layer)) return 1;
        const btVector3 normal =
            isNormalInWorld ? result.m_hitNormalLocal
                            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        _hits.push_back({other, result.m_hitCollisionObject, {FromBullet(result.m_hitPointLocal), FromBullet(normal)}});
        return 1;  // The hit fraction stays at 1, so that farther hits are reported too.
    }

private:
    const PhysicsWorld& _world;
    const ColliderNative& _self;
    std::vector<SweepHit>& _hits;
};

// The thresholds are a micrometre of travel (1e-6 squared is 1e-12) and a tiny turn. The inner
// `abs` is needed because q and -q are the same rotation.
bool HasMoved(const btTransform& from, const btTransform& to) {
    return (to.getOrigin() - from.getOrigin()).length2() > 1e-12f ||
           std::abs(std::abs(from.getRotation().dot(to.getRotation())) - 1) > 1e-7f;
}

// Sync looks only at pending destruction, so whether a collider is active and enabled is asked
// here.
bool TakesPart(const ColliderNative& collider) {
    return collider.isTakingPart && collider.collider->IsActiveAndEnabled() &&
           !collider.collider->IsAwaitingDestruction();
}

}  // namespace

// Sync comes first, so that new, moved or resized objects are in Bullet before the start poses are
// taken. Callbacks run last, in EndStep, when poses and velocities are written back and no loop
// over bodies is open.
void PhysicsWorld::Step() {
    Sync();
    for (const auto& body : _native->bodies)
        if (body->isInWorld)
            body->stepStart =
                body->isKinematic ? body->rigid->getInterpolationWorldTransform() : body->rigid->getWorldTransform();
    ApplyVelocities();
    // With zero substeps Bullet advances once by exactly the given time and keeps no remainder of
    // its own.
    _native->world.stepSimulation(Time::FixedDelta, 0, Time::FixedDelta);
    WriteBack();

    _contacts.BeginStep();
    CollectContacts();
    CollectSweeps();
    _contacts.EndStep([](const Collider& collider) {
        // A collider without a body counts as resting.
        const Rigidbody* body = collider.AttachedRigidbody();
        return !body || body->IsSleeping();
    });
}

// Hands each dynamic body's velocity, gravity, drag and gathered force to Bullet. Kinematic bodies
// are skipped, as Bullet derives their velocity from their poses.
void PhysicsWorld::ApplyVelocities() {
    for (const auto& owned : _native->bodies) {
        BodyNative& native = *owned;
        Rigidbody& body = *native.body;
        if (!native.isInWorld || native.isKinematic) continue;
        btRigidBody& rigid = *native.rigid;
        // Compared with what the last step wrote back, so only a velocity set since then counts.
        // Without this test each step would wake every body and none could sleep.
        const bool isChanged = body._velocity != native.writtenVelocity ||
                               body._angularVelocity != native.writtenAngularVelocity || body._force != Vec3(0);
        const float dt = Time::FixedDelta;
        // The factors must be set before the force is applied, because Bullet multiplies a force
        // by the linear factor as it comes in.
        rigid.setLinearFactor(ToBullet(body.FreeLinear(Vec3(1))));
        rigid.setAngularFactor(ToBullet(body.FreeAngular(Vec3(1))));
        rigid.setGravity(ToBullet(body.useGravity ? _gravity : Vec3(0)));
        // Dividing never turns the velocity round, however strong the drag: with drag 5 and a step
        // of 0.02 s, 11 m/s becomes 11 / 1.1 = 10. Negative drag counts as zero.
        rigid.setLinearVelocity(ToBullet(body.FreeLinear(body._velocity) / (1 + std::max(body.drag, 0.0f) * dt)));
        rigid.setAngularVelocity(ToBullet(body.FreeAngular(body._angularVelocity) * RadiansPerDegree /
                                          (1 + std::max(body.angularDrag, 0.0f) * dt)));
        rigid.applyCentralForce(ToBullet(body._force));
        // A force acts for one step only.
        body._force = Vec3(0);
        // The exchange stands first so that the request is cleared even when the velocity has
        // changed too.
        if (std::exchange(body._wakeRequested, false) || isChanged) rigid.activate(true);
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& owned : _native->bodies) {
        BodyNative& native = *owned;
        Rigidbody& body = *native.body;
        if (!native.isInWorld) continue;
        btRigidBody& rigid = *native.rigid;
        // Game code owns the pose of a kinematic body, so nothing is read back.
        if (native.isKinematic) {
            body._isSleeping = false;
            continue;
        }
        btTransform pose = rigid.getWorldTransform();
        btVector3 position = pose.getOrigin();
        // A frozen axis keeps its coordinate exactly, whatever the solver did.
        for (int axis = 0; axis < 3; ++axis)
            if (HasAny(body.constraints, static_cast<Freeze>(1 << axis)))
                position[axis] = native.stepStart.getOrigin()[axis];
        pose.setOrigin(position);
        rigid.setWorldTransform(pose);
        body.Object().SetPosition(FromBullet(position)).SetRotation(glm::normalize(FromBullet(pose.getRotation())));
        // Read after the pose is set, so that SyncBodies does not take this write for a move by
        // game code.
        native.writtenPoseVersion = body.Object().PoseVersion();
        native.hasWrittenPose = true;
        // Both copies get the same value; a later difference means that game code has set a
        // velocity.
        body._velocity = native.writtenVelocity = body.FreeLinear(FromBullet(rigid.getLinearVelocity()));
        body._angularVelocity = native.writtenAngularVelocity =
            body.FreeAngular(FromBullet(rigid.getAngularVelocity()) / RadiansPerDegree);
        body._isSleeping = !rigid.isActive();
    }
}

// One manifold can hold points of several child colliders of a body, so its points are sorted into
// groups by pair and each group is reported as one touch.
void PhysicsWorld::CollectContacts() {
    auto& groups = _native->groups;
    btCollisionDispatcher& dispatcher = _native->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        std::size_t count = 0;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that are still apart. A gap of 0.0005 counts, one of 0.005
            // does not, and overlap is negative and counts.
            if (point.getDistance() > ContactSlop) continue;
            ColliderNative* first = ColliderAt(manifold.getBody0(), point.m_index0);
            ColliderNative* second = ColliderAt(manifold.getBody1(), point.m_index1);
            if (!first || !second) continue;
            std::size_t group = 0;
            while (group < count && (groups[group].first != first || groups[group].second != second)) ++group;
            if (group == count) {
                // Only the first `count` groups belong to this manifold. Older entries are reused,
                // so their vectors keep their memory.
                if (groups.size() == count) groups.emplace_back();
                ManifoldGroup& fresh = groups[count++];
                fresh.first = first;
                fresh.second = second;
                fresh.points.clear();
            }
            groups[group].points.push_back(
                {FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                 FromBullet(point.m_normalWorldOnB)});
        }
        for (std::size_t group = 0; group < count; ++group) {
            const ManifoldGroup& touch = groups[group];
            // The broadphase compared the layer of the whole body; here each collider's own layer
            // decides.
            if (!TakesPart(*touch.first) || !TakesPart(*touch.second) ||
                !LayersCollide(touch.first->layer, touch.second->layer))
                continue;
            _contacts.Touch(*touch.first->collider, *touch.second->collider, touch.points,
                            VelocityOf(manifold.getBody1()) - VelocityOf(manifold.getBody0()));
        }
    }
}

void PhysicsWorld::CollectSweeps() {
    for (const auto& owned : _native->bodies) {
        BodyNative& body = *owned;
        if (!body.isInWorld) continue;
        const btTransform from = body.stepStart;
        const btTransform to = body.rigid->getWorldTransform();
        if (!HasMoved(from, to)) continue;
        for (const auto* list : {&body.solids, &body.triggers})
            for (ColliderNative* collider : *list) {
                // The cast below is valid only for a convex shape.
                if (!collider->shape || !collider->shape->isConvex() || !TakesPart(*collider)) continue;
                SweepHits sweep(*this, *collider, _native->sweepHits);
                _native->world.convexSweepTest(static_cast<const btConvexShape*>(collider->shape.get()),
                                               from * collider->inBody, to * collider->inBody, sweep, 0);
                for (const SweepHit& hit : _native->sweepHits) {
                    if (!TakesPart(*hit.collider)) continue;
                    // Other side minus own side, the same sense as in CollectContacts.
                    const Vec3 relativeVelocity = VelocityOf(hit.object) - FromBullet(body.rigid->getLinearVelocity());
                    _contacts.Touch(*collider->collider, *hit.collider->collider, {&hit.point, 1}, relativeVelocity);
                }
            }
    }
}

}  // namespace engine
