/*
 * Attaches the costume, accessory and collect-particle controllers to the ball and gives them the
 * objects they work on.
 */
#include "content/store/ball_cosmetics.h"

#include "gameplay/effects/particle_manager.h"
#include "metagame/cosmetics/cosmetic_views.h"

namespace content {

void AddCosmeticViews(engine::GameObject& ball, engine::GameObject& animationRoot, engine::GameObject& model,
                      gameplay::ParticleManager& particles) {
    engine::GameObject& trail = ball.AddChild("CostumeTrail", {0, 0.5f, 0});
    auto& costume = ball.Add<metagame::PlayerCostumeController>();
    costume.targetParent = model;
    costume.trailParent = trail;
    if (auto* renderer = model.Get<engine::MeshRenderer>()) costume.baseModel = *renderer;
    costume.particleManager = particles;

    // The mount hangs from animationRoot and not from the rolling model, so the accessory does not
    // roll along; the model only serves as its size source.
    engine::GameObject& mount = animationRoot.AddChild("Accessory");
    auto& accessory = mount.Add<metagame::AccessoryController>();
    accessory.sizeSource = model;

    ball.Add<metagame::CostumeCollectableParticleController>().targetParent = ball;
}

}  // namespace content
