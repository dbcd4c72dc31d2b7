/*
 * Builds the list of named particle effects, each an entry with a name, a builder for its object
 * and an offset. Two helpers give the common settings: `Burst` for effects that play once and
 * remove themselves, and `Lasting`, layered on top of it, for effects that loop until their owner
 * ends them. Each effect then passes a function that tunes its own system. The costume effects
 * join the list before it is validated, and the finished catalogue is built once and shared as
 * const.
 */
#include "content/effects/effect_catalogue.h"

#include "content/balls/looks.h"
#include "content/store/cosmetic_models.h"
#include "engine/render/particle_system.h"

#include <functional>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

/// A one-shot burst that removes itself when its particles are gone.
engine::Template<> Burst(std::string name, std::function<void(ParticleSystem&)> tune) {
    // The name and the tuning function are moved into the builder, which can therefore be run many
    // times after this call has returned.
    return [name = std::move(name), tune = std::move(tune)](GameObject& root) -> GameObject& {
        root.name = name;
        auto& system = root.Add<ParticleSystem>();
        system.stopAction = engine::StopAction::Destroy;
        // Particles stay where they were born while the ball rolls on.
        system.simulationSpace = engine::SimulationSpace::World;
        system.shape = engine::EmitterShape::Sphere;
        // The colour stays full for the first 70 percent of a particle's life and then fades to
        // clear, so that it doesn't vanish at a stroke.
        system.colorOverLifetime = {{{0, engine::White}, {0.7f, engine::White}, {1, Color(1, 1, 1, 0)}}};
        system.sizeOverLifetime = engine::Curve{{0, 1}, {1, 0.3f}};
        // Tuning runs last, so whatever an effect sets wins over the defaults above.
        tune(system);
        return root;
    };
}

/// An effect that lasts while its owner keeps it: the ball destroys it when the boost or the power ends.
engine::Template<> Lasting(std::string name, std::function<void(ParticleSystem&)> tune) {
    // Settings are applied in three layers: those of `Burst`, then the ones here, then the
    // effect's own. What is not set again, such as the sphere shape and the fade, carries over
    // from `Burst`.
    return Burst(std::move(name), [tune = std::move(tune)](ParticleSystem& system) {
        // The owner destroys this object itself, so the system must not do so on stopping, as a
        // burst would.
        system.stopAction = engine::StopAction::None;
        system.isLooping = true;
        // Local space keeps the particles with the ball, where a burst leaves them behind.
        system.simulationSpace = engine::SimulationSpace::Local;
        tune(system);
    });
}

gameplay::Particle Entry(std::string name, engine::Template<> blueprint, engine::Vec3 offset = engine::Vec3(0)) {
    return {std::move(name), {std::move(blueprint)}, offset};
}

}  // namespace

std::shared_ptr<const gameplay::ParticleContainer> EffectCatalogue() {
    static const auto catalogue = [] {
        auto made = std::make_shared<gameplay::ParticleContainer>();
        // Makes the tuning for a plain pop. The values are captured by copy because the function
        // outlives this call. A speed of 7 gives particles between 3.5 and 7, and drag slows them
        // down.
        const auto pop = [](Color color, int count, float speed) {
            return [color, count, speed](ParticleSystem& system) {
                system.startColor = color;
                system.bursts = {{0, count}};
                system.startSpeed = {speed * 0.5f, speed};
                system.startLifetime = {0.35f, 0.6f};
                system.startSize = {0.15f, 0.35f};
                system.drag = 2;
            };
        };
        made->particleList = {
            Entry("Default", Burst("Default", pop(palette::Label, 12, 4))),
            Entry("BlueCollectable", Burst("BlueCollectable", pop(palette::Gem, 18, 5)), {0, 0.5f, 0}),
            Entry("EatParticle", Burst("EatParticle", pop(palette::Edible, 26, 7)), {0, 0.5f, 0}),
            Entry("DamageParticle",
                  Burst("DamageParticle",
                        [](ParticleSystem& system) {
                            system.startColor = palette::Danger;
                            system.bursts = {{0, 22}};
                            system.startSpeed = {4, 9};
                            system.startLifetime = {0.4f, 0.7f};
                            system.startSize = {0.12f, 0.28f};
                            // Gravity makes the shards drop, while the pops leave it unset.
                            system.gravity = 1.2f;
                        }),
                  {0, 0.5f, 0}),
            Entry("LevelUpParticle", Burst("LevelUpParticle",
                                           [](ParticleSystem& system) {
                                               system.startColor = palette::Gold;
                                               system.shape = engine::EmitterShape::Cone;
                                               system.shapeAngle = 20;
                                               system.shapeRadius = 0.6f;
                                               system.bursts = {{0, 30}};
                                               system.startSpeed = {3, 6};
                                               system.startLifetime = {0.6f, 1};
                                               system.startSize = {0.15f, 0.3f};
                                           })),
            Entry("SpeedParticle",
                  Lasting("SpeedParticle",
                          [](ParticleSystem& system) {
                              system.startColor = Color::Hex(0x9FF3FF, 0.8f);
                              // At 40 a second and a mean life of about 0.28 s, some 11 streaks
                              // are alive at a time.
                              system.rateOverTime = 40;
                              system.shape = engine::EmitterShape::Cone;
                              system.shapeAngle = 8;
                              system.shapeRadius = 0.7f;
                              system.startSpeed = {6, 10};
                              system.startLifetime = {0.2f, 0.35f};
                              system.startSize = {0.08f, 0.16f};
                          }),
                  {0, 0.5f, 0.8f}),
            Entry("FinishBonusParticle", Burst("FinishBonusParticle", pop(palette::Gold, 40, 9)), {0, 1, 0}),
            Entry("BonusBallPower",
                  Lasting("BonusBallPower",
                          [](ParticleSystem& system) {
                              system.startColor = Color::Hex(0xB58CFF, 0.7f);
                              // About 16 particles are alive at a time: 30 a second with a mean
                              // life of 0.55 s.
                              system.rateOverTime = 30;
                              system.shapeRadius = 0.8f;
                              system.startSpeed = {0.5f, 1.5f};
                              system.startLifetime = {0.4f, 0.7f};
                              system.startSize = {0.2f, 0.4f};
                          }),
                  {0, 0.5f, 0}),
        };
        std::ranges::move(CostumeCollectEffects(), std::back_inserter(made->particleList));
        // Validation has to come after the costume effects are appended, so that it covers them
        // too.
        made->Validate();
        return made;
    }();
    return catalogue;
}

}  // namespace content
