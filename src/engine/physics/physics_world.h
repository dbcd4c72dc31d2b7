#pragma once

#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/physics.h"

#include <array>
#include <memory>

namespace engine {

namespace detail {
struct BodyNative;
}

/// The simulation behind `Physics`: it mirrors the enabled colliders and bodies, steps on the frame loop's fixed step,
/// and hands the contacts of each step to the dispatcher. Main thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    ContactDispatcher& Contacts() { return _contacts; }

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }
    void IgnoreLayerCollision(int layer, int otherLayer, bool ignore);
    bool LayersCollide(int layer, int otherLayer) const;

    std::vector<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                    QueryTriggers triggers, bool nearestOnly);

private:
    struct Native;

    void Step();
    /// Brings Bullet up to date with the scene: shapes, layers, bodies and poses. Queries call it too.
    void Sync();
    static detail::BodyNative* FindBody(const Collider& collider);
    void SyncColliders();
    void SyncBodies();
    void RebuildBody(detail::BodyNative& body);
    void ApplyVelocities();
    void WriteBack();
    void CollectContacts();
    void CollectSweeps();

    std::unique_ptr<Native> _native;
    ContactDispatcher _contacts;
    Vec3 _gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> _layerMasks;
};

}  // namespace engine
