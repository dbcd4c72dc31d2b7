#pragma once

#include "engine/render/particle_system.h"
#include "gameplay/effects/particle_container.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

/// Spawns the ball's named effects from the catalogue under its root, answers the ball's requests for effects and
/// feedback presets, and maps the ball's number to an effect scale.
class ParticleManager : public engine::Component {
public:
    static constexpr std::string_view DefaultParticle = "Default";
    static constexpr std::string_view EatParticle = "EatParticle";
    static constexpr std::string_view DamageParticle = "DamageParticle";
    static constexpr std::string_view SpeedParticle = "SpeedParticle";
    static constexpr std::string_view LevelUpParticle = "LevelUpParticle";
    static constexpr std::string_view FinishBonusParticle = "FinishBonusParticle";
    static constexpr std::string_view BonusBallPower = "BonusBallPower";
    static constexpr float MinEffectScale = 0.7f;
    static constexpr float MaxEffectScale = 1.2f;

    engine::Ref<engine::GameObject> particleRoot;  ///< Template; the object itself when empty.
    /// The current costume's collect effect.
    std::string collectableCollectParticle = "BlueCollectable";

    /// The caller owns the spawned effects. An unknown name gives none.
    std::vector<engine::Ref<engine::ParticleSystem>> CreateAndGetParticles(std::string_view particleName);
    void CreateParticles(std::string_view particleName);
    static float GetMappedParticleScale(int currentNumberLevel, float outMin, float outMax);

private:
    void OnStart() override;
    void OnRequested(std::string_view particleName);
    const Particle* Lookup(std::string_view particleName) const;
    engine::GameObject& Root() const { return particleRoot ? *particleRoot : Object(); }

    /// The game manager's effect catalogue, taken at the start.
    std::shared_ptr<const ParticleContainer> _particleContainer;
    engine::Ref<engine::GameObject> _cameraTransform;
};

}  // namespace gameplay
