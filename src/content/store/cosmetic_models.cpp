/*
 * Registers the costume and accessory blueprints once and describes the particle bursts of the
 * collect effects. Each burst is a template that sets up a particle system on the root it
 * receives, so listing the effects creates no objects.
 */
#include "content/store/cosmetic_models.h"

#include "content/balls/looks.h"
#include "content/store/accessory_models.h"
#include "content/store/costume_models.h"
#include "engine/render/particle_system.h"

#include <array>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

}  // namespace

void RegisterCosmeticModels() {
    // The initializer of a static runs on the first call alone, so building the store again does
    // not register the same names twice.
    static const bool registered = [] {
        RegisterCostumeModels();
        RegisterAccessoryModels();
        return true;
    }();
    (void)registered;
}

std::vector<gameplay::Particle> CostumeCollectEffects() {
    struct Effect {
        const char* name;
        Color color;
        float gravity;
    };
    // The last number is gravity: juice at 1.2 is pulled hardest, sparkles and rings at 0 not at
    // all, and embers at -0.3 drift the opposite way.
    constexpr std::array<Effect, 9> effects{{{"collect_sparkle", palette::Gem, 0},
                                             {"collect_juice", Color::Hex(0xFF5A7A), 1.2f},
                                             {"collect_rings", Color::Hex(0xF2A65A), 0},
                                             {"collect_glitter", Color::Hex(0xD6A8FF), 0.2f},
                                             {"collect_embers", Color::Hex(0xFF7A1A), -0.3f},
                                             {"collect_frost", Color::Hex(0xBFF0FF), 0.3f},
                                             {"collect_dust", Color::Hex(0xDAD7E3), 0.1f},
                                             {"collect_confetti", Color::Hex(0xFF5FA2), 0.8f},
                                             {"collect_coins", palette::Gold, 1}}};
    std::vector<gameplay::Particle> made;
    for (const Effect& effect : effects) {
        // The effect is captured by value because the array ends with this function while the
        // template lives on; its name points to a string literal, which stays valid.
        engine::Template<> burst = [effect](GameObject& root) -> GameObject& {
            root.name = effect.name;
            auto& system = root.Add<engine::ParticleSystem>();
            system.stopAction = engine::StopAction::Destroy;
            // In world space the particles stay where they burst, even if their emitter moves on.
            system.simulationSpace = engine::SimulationSpace::World;
            system.shape = engine::EmitterShape::Sphere;
            system.startColor = effect.color;
            system.bursts = {{0, 20}};
            system.startSpeed = {2.5f, 5};
            system.startLifetime = {0.35f, 0.65f};
            system.startSize = {0.15f, 0.35f};
            system.gravity = effect.gravity;
            system.drag = 2;
            // The colour holds for the first 70 percent of a particle's life and then fades out: a
            // particle of 0.65 seconds starts to fade after about 0.46.
            system.colorOverLifetime = {{{0, engine::White}, {0.7f, engine::White}, {1, Color(1, 1, 1, 0)}}};
            system.sizeOverLifetime = engine::Curve{{0, 1}, {1, 0.3f}};
            return root;
        };
        made.push_back({effect.name, {std::move(burst)}, {0, 0.5f, 0}});
    }
    return made;
}

}  // namespace content
