/*
 * Checks that the effect names used by the ball lead to real entries in the effect catalogue. The
 * catalogue is put into the game's resources first, then a particle manager spawns each name, and
 * the living particles are counted a few steps later.
 */
#include "content/effects/effect_catalogue.h"
#include "gameplay/effects/particle_manager.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::ParticleManager;

using EffectCatalogueTest = EngineTest;

TEST_F(EffectCatalogueTest, EveryEffectTheBallNamesExistsAndShowsParticles) {
    GameScene scene = GameScene::Build();
    scene.game->resourceContainer.particleContainer = content::EffectCatalogue();
    ParticleManager* effects = nullptr;
    World::Get().Build([&] { effects = &GameObject::Create("ball").Add<ParticleManager>(); });
    Step();
    for (const std::string_view name :
         {ParticleManager::DefaultParticle, std::string_view("BlueCollectable"), ParticleManager::EatParticle,
          ParticleManager::DamageParticle, ParticleManager::SpeedParticle, ParticleManager::LevelUpParticle,
          ParticleManager::FinishBonusParticle, ParticleManager::BonusBallPower}) {
        SCOPED_TRACE(name);
        const auto spawned = effects->CreateAndGetParticles(name);
        ASSERT_FALSE(spawned.empty());
        Step(3);
        int alive = 0;
        // A system may already have gone after three steps, so each handle is tested before use.
        for (const auto& system : spawned)
            if (system) alive += system->ParticleCount();
        EXPECT_GT(alive, 0);
    }
    // Bursts clear themselves away; the lasting ones stay until their owner ends them.
    StepSeconds(2);
    // Eight effects were spawned above, so at most two may be lasting ones.
    EXPECT_LE(FindAllInScene<ParticleSystem>().size(), 2u);
}

}  // namespace
}  // namespace test
