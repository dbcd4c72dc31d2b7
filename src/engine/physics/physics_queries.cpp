/*
 * Answers ray queries against the Bullet world and passes the public static calls on to the one
 * PhysicsWorld. A cast first brings Bullet up to date with the scene, then gathers the accepted
 * hits through a callback, sorts them by distance and keeps one for each collider. The single and
 * the full query share that path and differ only in where the last loop stops.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_native.h"

namespace engine {
using namespace detail;
namespace {

/// Metres: a longer ray is cut to this, which keeps Bullet's arithmetic finite.
constexpr float LongestRay = 1e5f;

class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    RayHits(const btVector3& from, const btVector3& to, std::uint32_t layerMask, QueryTriggers triggers)
        : _from(from), _to(to), _layerMask(layerMask), _triggers(triggers) {}

    // The placeholder sphere of a body without solids must not be hit, so such a body is left out
    // before its shape is tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return !IsEmptyBody(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isNormalInWorld) override {
        // For a compound, Bullet passes the child's number as the triangle index, and ColliderAt
        // needs it to pick the solid. On a collider's own object the index is ignored.
        ColliderNative* collider = ColliderAt(result.m_collisionObject,
                                              result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
        // The shift binds tighter than the `&`: layer 3 with mask 0b1000 gives 1 and passes. Sync
        // keeps layers within 0 to 31, so the shift stays in range.
        if (!collider || !collider->isTakingPart || (_layerMask >> collider->layer & 1) == 0 ||
            (collider->isTrigger && _triggers == QueryTriggers::Ignore) || !collider->collider->IsActiveAndEnabled() ||
            collider->collider->IsAwaitingDestruction())
            return 1;
        const btVector3 normal =
            isNormalInWorld ? result.m_hitNormalLocal
                            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 point = _from.lerp(_to, result.m_hitFraction);
        // The fraction runs along the cut ray: 0.25 of a 20 metre ray is a distance of 5.
        hits.push_back({FromBullet(point), Normalized(FromBullet(normal)),
                        result.m_hitFraction * (_to - _from).length(), collider->collider});
        return 1;  // The hit fraction stays at 1, so that farther hits are reported too.
    }

    std::vector<RaycastHit> hits;

private:
    btVector3 _from;
    btVector3 _to;
    std::uint32_t _layerMask;
    QueryTriggers _triggers;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                              QueryTriggers triggers, bool nearestOnly) {
    const Vec3 unit = Normalized(direction);
    // The negated test also refuses a NaN length, which `maxDistance <= 0` would let through.
    if (unit == Vec3(0) || !(maxDistance > 0)) return {};
    // Objects may have moved since the last step, so poses and then bounds are renewed before the
    // ray is tested.
    Sync();
    _native->world.updateAabbs();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * std::min(maxDistance, LongestRay));
    RayHits query(from, to, layerMask, triggers);
    _native->world.rayTest(from, to, query);

    auto& hits = query.hits;
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    // A mesh is met once for each triangle on the way; the nearest stands for it.
    std::vector<RaycastHit> nearest;
    // The hits are sorted, so the first one kept for a collider is its nearest.
    for (const RaycastHit& hit : hits) {
        if (std::ranges::any_of(nearest, [&](const RaycastHit& kept) { return kept.collider == hit.collider; }))
            continue;
        nearest.push_back(hit);
        if (nearestOnly) break;
    }
    return nearest;
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer, otherLayer, ignore);
}

bool Physics::IsLayerCollisionIgnored(int layer, int otherLayer) {
    return !PhysicsWorld::Get().LayersCollide(layer, otherLayer);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggers triggers) {
    auto hits = PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggers triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, false);
}

}  // namespace engine
