/*
 * Breaks panes and walls when an actor runs into them, and settles objects on the ground below
 * them. The trigger finds the actor, disables the collider and calls `Break`, which throws shards
 * for a pane and plays particles for a wall. Separately, `GroundOffsetManager` walks the scene and
 * has each ground controller cast a ray, then move and tilt its object to the hit.
 */
#include "gameplay/obstacles/breakables.h"

#include "engine/physics/physics.h"
#include "engine/scene/required_fields.h"
#include "engine/scene/world.h"
#include "gameplay/effects/play_fx.h"

#include <glm/gtx/quaternion.hpp>

namespace gameplay {
namespace {

/// The push comes from a little behind the actor, so that shards fly ahead of it.
constexpr float ExplosionBackOffset = 1;
constexpr float ExplosionUpwardsModifier = 1;

// Tries the collider's own object first, then the object of its rigidbody, so an actor is also
// found when the touching collider sits on a child. Null means something else came in.
BreakableActor* ActorOf(const engine::Collider& other) {
    BreakableActor* actor = nullptr;
    if (framework::HalvexObjectHelper::TryToGetObj<BreakableActor>(other.Object().InstanceId(), actor)) return actor;
    const engine::Rigidbody* body = other.AttachedRigidbody();
    if (body && framework::HalvexObjectHelper::TryToGetObj<BreakableActor>(body->Object().InstanceId(), actor))
        return actor;
    return nullptr;
}

}  // namespace

void BreakableController::OnTriggerEnter(engine::Collider& other) {
    BreakableActor* actor = ActorOf(other);
    if (!actor) return;
    // Disabled before breaking, so that another collider of the same actor does not break the pane
    // again.
    if (mCollider) mCollider->SetEnabled(false);
    Break(*actor);
}

void BreakableController::Break(BreakableActor& actor) {
    PlayFx::GlassBreak();
    if (onePiece) onePiece->SetActive(false);
    // The offset runs along the world's z axis, whichever way the actor faces: an actor at z = 20
    // pushes from z = 19.
    const engine::Vec3 from = actor.Object().Position() - engine::Vec3(0, 0, ExplosionBackOffset);
    for (const auto& shard : pieceList) {
        if (!shard) continue;
        shard->Object().SetActive(true);
        shard->useGravity = true;
        // A kinematic body ignores forces, so this has to be cleared before the explosion.
        shard->isKinematic = false;
        shard->AddExplosionForce(actor.ExplosionForce, from, actor.ExplosionRadius, ExplosionUpwardsModifier,
                                 engine::ForceMode::VelocityChange);
        shard->Object().DestroyAfter(static_cast<float>(ShardSeconds));
    }
}

// Needs neither the actor nor shards, as nothing is pushed; the glass effect of the base version
// is not played.
void WallBreakableController::Break(BreakableActor& /*actor*/) {
    if (onePiece) onePiece->SetActive(false);
    for (const auto& particle : breakParticleList) {
        if (!particle) continue;
        // Activated before its systems are played, since an inactive object would show nothing.
        particle->Object().SetActive(true);
        for (engine::ParticleSystem* system : particle->Object().GetAllInChildren<engine::ParticleSystem>())
            system->Play();
    }
}

bool GroundOffsetController::CheckAndSetGround() {
    // The ray starts above the object, so ground slightly higher than its pivot is found too. On a
    // miss the object keeps its position and rotation.
    const engine::Vec3 from = Object().Position() + engine::Vec3(0, RayHeight, 0);
    const auto hit = engine::Physics::Raycast(from, -engine::AxisY, RayLength, layer);
    if (!hit) return false;
    Object().SetPosition(hit->point + offset);
    // `glm::rotation` needs unit vectors, hence the normalizing. The turn from the current up to
    // the ground's normal is applied on top of the existing rotation, so the object tilts without
    // losing its heading, and an aligned one stays as it is.
    Object().SetRotation(glm::rotation(glm::normalize(Object().Up()), glm::normalize(hit->normal)) *
                         Object().Rotation());
    return true;
}

void GroundOffsetManager::SetAllOffsets() {
    for (engine::GameObject* root : engine::World::Get().Roots())
        for (GroundOffsetController* controller : root->GetAllInChildren<GroundOffsetController>())
            controller->CheckAndSetGround();
}

namespace {

const engine::Requires<BreakableController> breakableControllerNeeds([](const BreakableController& breakable,
                                                                        engine::RequiredFields& field) {
    field("mCollider", breakable.mCollider);
    field("onePiece", breakable.onePiece);
    // A pane breaks into its shards, which are gone soon after; a breakable wall bursts instead.
    const bool isWhole = breakable.mCollider && breakable.mCollider->IsEnabled();
    // Shards are required only of a pane whose collider is enabled; a wall is checked for
    // particles below instead.
    if (isWhole && !dynamic_cast<const WallBreakableController*>(&breakable)) field("pieceList", breakable.pieceList);
});

const engine::Requires<WallBreakableController> wallBreakableControllerNeeds([](const WallBreakableController& wall,
                                                                                engine::RequiredFields& field) {
    field("breakParticleList", wall.breakParticleList);
});

}  // namespace

}  // namespace gameplay
