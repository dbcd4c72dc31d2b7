#include "content/balls/ball_effects.h"

#include "content/balls/looks.h"
#include "engine/scene/game_object.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/player/player_manager.h"

namespace content {
namespace {

struct BurstLook {
    std::string_view set;
    engine::Color color;
    int count;
};

constexpr BurstLook Bursts[] = {
    {"BlueCollectable", palette::Gem, 18},
    {"EatParticle", palette::Edible, 36},
    {"DamageParticle", palette::Danger, 36},
    {"LevelUpParticle", palette::Label, 24},
};

}  // namespace

engine::ParticleSystem& AddBurstEmitter(engine::GameObject& object) {
    auto& system = object.Add<engine::ParticleSystem>();
    system.playOnEnable = false;
    system.simulationSpace = engine::SimulationSpace::World;
    system.shape = engine::EmitterShape::Sphere;
    system.shapeRadius = 0.4f;
    system.startSpeed = {3, 7};
    system.startLifetime = {0.35f, 0.6f};
    system.startSize = {0.18f, 0.35f};
    system.gravity = 0.6f;
    system.drag = 2;
    system.sizeOverLifetime = engine::Curve::Linear(0, 1, 1, 0);
    return system;
}

void ContactShadow::OnLateUpdate() {
    const auto* ball = Object().Parent() ? Object().Parent()->Get<gameplay::BallScaleHandler>() : nullptr;
    const float width = ball ? ball->CurrentScaleAmount() * widthPerAmount : 0;
    Object().SetLocalScale({width, 1, width});
}

void BallEffects::OnStart() {
    if (auto* ball = Object().Get<gameplay::PlayerManager>())
        ball->OnParticleRequested.Subscribe(this, &BallEffects::Play);
}

void BallEffects::Play(std::string_view particleSet) {
    if (!burst) return;
    for (const BurstLook& look : Bursts)
        if (look.set == particleSet) {
            burst->startColor = look.color;
            burst->Emit(look.count);
        }
}

}  // namespace content
