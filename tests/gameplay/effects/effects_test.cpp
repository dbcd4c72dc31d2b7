#include "gameplay/effects/particle_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/level/level.h"
#include "support/engine_test.h"

namespace test {
namespace {

using gameplay::Particle;
using gameplay::ParticleContainer;
using gameplay::ParticleManager;
using gameplay::PlayFx;

using EffectsTest = EngineTest;

engine::Template<> Burst(std::string name) {
    return [name](GameObject& root) -> GameObject& {
        root.name = name;
        root.Add<ParticleSystem>();
        return root;
    };
}

TEST_F(EffectsTest, EffectScaleMapsTheNumberOverTheLevelsRangeAndStaysWithinBounds) {
    World::Get().Build([] {
        auto& level = GameObject::Create("level").Add<gameplay::Level>();
        level.minPlayerLevel = 0;
        level.maxPlayerLevel = 0;
    });
    const std::pair<int, float> cases[] = {{10, 0.7f}, {55, 0.95f}, {100, 1.2f}, {200, 1.2f}, {-50, 0.7f}};
    for (const auto& [number, scale] : cases)
        EXPECT_NEAR(ParticleManager::GetMappedParticleScale(number, 0.7f, 1.2f), scale, 1e-5) << number;
    // Whatever the wanted range, the scale stays within its bounds.
    EXPECT_FLOAT_EQ(ParticleManager::GetMappedParticleScale(55, 0, 10), 1.2f);
}

TEST_F(EffectsTest, EffectsSpawnUnderTheirRootMovedByTheirOffsetAndUnknownNamesSpawnNothing) {
    auto catalogue = std::make_shared<ParticleContainer>();
    catalogue->particleList.push_back({"EatParticle", {Burst("a"), Burst("b")}, {0, 2, 0}});
    catalogue->Validate();
    ParticleManager* effects = nullptr;
    World::Get().Build([&] {
        effects = &GameObject::Create("ball").Add<ParticleManager>();
        effects->particleContainer = catalogue;
    });
    const auto spawned = effects->CreateAndGetParticles("EatParticle");
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1]->Object().Parent(), &effects->Object());
    EXPECT_EQ(spawned[1]->Object().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_TRUE(effects->CreateAndGetParticles("Missing").empty());

    catalogue->particleList.push_back({"EatParticle", {}, {}});
    EXPECT_THROW(catalogue->Validate(), std::invalid_argument);
}

TEST_F(EffectsTest, PresetsWithoutManagersStaySilentAndABadHapticKindIsRefused) {
    PlayFx::PlaySfx("   ", true);
    for (const PlayFx::Preset& preset : PlayFx::All()) EXPECT_TRUE(PlayFx::PlayNamed(preset.name));
    EXPECT_FALSE(PlayFx::PlayNamed("NoSuchPreset"));
    EXPECT_THROW(PlayFx::PlayHaptic(static_cast<PlayFx::HapticType>(3)), std::out_of_range);
}

}  // namespace
}  // namespace test
