#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "framework/helpers/live_objects.h"

namespace gameplay {

/// A ripple on a shield's surface, centred where it was struck.
class ShieldRipple : public engine::Component {
public:
    static constexpr std::string_view SphereCenter = "_SphereCenter";

    engine::Ref<engine::ParticleSystem> mParticleRenderer;

    void SetVector(engine::Vec3 ripplePoint);
};

/// A shield that ripples where things strike it. The ripple changes nothing in the game.
class ShieldController : public engine::Component, public framework::IHalvexObject {
public:
    static constexpr float RippleSeconds = 2;  ///< Game seconds.

    engine::Ref<engine::GameObject> rippleParent;  ///< Its own object when empty.
    engine::Template<ShieldRipple> rippleVFX;

    int InstanceID() const override { return Object().InstanceId(); }
    void AddRipple(engine::Vec3 ripplePoint);

private:
    void OnEnable() override { framework::HalvexObjectHelper::AddObj<ShieldController>(*this); }
    void OnDisable() override { framework::HalvexObjectHelper::RemoveObj<ShieldController>(*this); }
};

/// Something that strikes shields: on hitting a registered shield it leaves a ripple and is gone.
class ShieldInteractable : public engine::Component {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace gameplay
