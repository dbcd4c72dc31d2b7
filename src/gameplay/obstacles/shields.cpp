/*
 * A collision with a registered shield hands its first contact point to that shield, which spawns
 * a short-lived ripple centred there, and the striking object then destroys itself. A collision
 * with anything else, or one without contacts, changes nothing.
 */
#include "gameplay/obstacles/shields.h"

#include "engine/physics/collision.h"

namespace gameplay {

void ShieldRipple::SetVector(engine::Vec3 ripplePoint) {
    if (!mParticleRenderer || !mParticleRenderer->material) return;
    // Each ripple has its own centre, so it gets its own copy of the material.
    auto own = std::make_shared<engine::Material>(*mParticleRenderer->material);
    own->SetVector(SphereCenter, engine::Vec4(ripplePoint, 0));
    mParticleRenderer->material = std::move(own);
}

void ShieldController::AddRipple(engine::Vec3 ripplePoint) {
    if (!rippleVFX) return;
    ShieldRipple& ripple = engine::Instantiate(rippleVFX, rippleParent ? rippleParent.Get() : &Object());
    ripple.SetVector(ripplePoint);
    ripple.Object().DestroyAfter(RippleSeconds);
}

void ShieldInteractable::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.contacts.empty()) return;
    ShieldController* shield = nullptr;
    // Shields are in this registry only between their enabling and disabling, so a switched-off
    // shield neither ripples nor uses up the striker.
    if (!framework::HalvexObjectHelper::TryToGetObj<ShieldController>(collision.gameObject->InstanceId(), shield))
        return;
    shield->AddRipple(collision.contacts.front().point);
    Object().Destroy();
}

}  // namespace gameplay
