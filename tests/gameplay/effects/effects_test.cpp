/*
 * Checks how named effects are looked up, spawned, placed and scaled. A catalogue of templates is
 * hung on the game manager's resource container, and a ParticleManager on another object spawns
 * from it by name. Each template stamps its own name on the spawned root, which is how the tests
 * find the result under the ball afterwards.
 */
#include "engine/render/camera.h"
#include "gameplay/ball_fixture.h"
#include "gameplay/effects/particle_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/level/level.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::ParticleContainer;
using gameplay::ParticleManager;
using gameplay::PlayFx;

using EffectsTest = EngineTest;

// The name is captured by value, so the template stays usable after the argument is gone.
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
    // With both level bounds at 0 the numbers run from 10 to 100: 55 is halfway, so 0.7 + 0.5 *
    // 0.5 = 0.95. Numbers outside are held at the nearer end.
    const std::pair<int, float> cases[] = {{10, 0.7f}, {55, 0.95f}, {100, 1.2f}, {200, 1.2f}, {-50, 0.7f}};
    for (const auto& [number, scale] : cases)
        EXPECT_NEAR(ParticleManager::GetMappedParticleScale(number, 0.7f, 1.2f), scale, 1e-5) << number;
    // Whatever the wanted range, the scale stays within its bounds.
    EXPECT_FLOAT_EQ(ParticleManager::GetMappedParticleScale(55, 0, 10), 1.2f);
}

TEST_F(EffectsTest, EffectsComeFromTheGameManagersCatalogueAndUnknownNamesSpawnNothing) {
    auto catalogue = std::make_shared<ParticleContainer>();
    catalogue->particleList.push_back({"EatParticle", {Burst("a"), Burst("b")}, {0, 2, 0}});
    // Towards the camera: a share beyond the whole way is cut to the whole way.
    catalogue->particleList.push_back({"Glow", {Burst("glow")}, {0, 1, 0}, true, 2});
    catalogue->Validate();
    GameScene scene = GameScene::Build();
    scene.game->resourceContainer.particleContainer = catalogue;
    ParticleManager* effects = nullptr;
    World::Get().Build([&] {
        GameObject& eye = GameObject::Create("camera");
        eye.SetPosition({0, 10, -10});
        eye.Add<engine::Camera>().isMain = true;
        effects = &GameObject::Create("ball").Add<ParticleManager>();
        effects->Object().SetPosition({0, 0, 5});
    });
    Step();
    const auto spawned = effects->CreateAndGetParticles("EatParticle");
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1]->Object().Parent(), &effects->Object());
    EXPECT_EQ(spawned[1]->Object().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_TRUE(effects->CreateAndGetParticles("Missing").empty());

    effects->CreateParticles("Glow");
    const GameObject* glow = effects->Object().Find("glow");
    ASSERT_NE(glow, nullptr);
    // The camera stands at (0, 10, -10) and the share of 2 counts as 1, so the effect lands on the
    // camera plus its own offset of (0, 1, 0).
    EXPECT_EQ(glow->Position(), Vec3(0, 11, -10));

    // The added entry repeats a name already listed and has no templates; Validate answers such a
    // list by throwing.
    catalogue->particleList.push_back({"EatParticle", {}, {}});
    EXPECT_THROW(catalogue->Validate(), std::invalid_argument);
}

TEST_F(EffectsTest, TheLevelUpBurstWidensWithTheBallAndKeepsItsHeight) {
    auto catalogue = std::make_shared<ParticleContainer>();
    catalogue->particleList.push_back({"LevelUpParticle", {Burst("level up")}, {}});
    catalogue->Validate();
    GameScene scene = GameScene::Build();
    scene.game->resourceContainer.particleContainer = catalogue;
    World::Get().Build([] {
        auto& level = GameObject::Create("level").Add<gameplay::Level>();
        level.minPlayerLevel = 0;
        level.maxPlayerLevel = 0;
    });
    gameplay::PlayerManager& ball = BuildRollingBall(55);
    Step();
    ball.PlayLevelUpParticle();
    const GameObject* burst = ball.Object().Find("level up");
    ASSERT_NE(burst, nullptr);
    // Number 55 is halfway between 10 and 100, which gives 0.95 on the two ground axes, while y
    // keeps its scale of 1.
    EXPECT_NEAR(burst->LocalScale().x, 0.95f, 1e-5);
    EXPECT_NEAR(burst->LocalScale().z, 0.95f, 1e-5);
    EXPECT_FLOAT_EQ(burst->LocalScale().y, 1);
}

TEST_F(EffectsTest, PresetsWithoutManagersStaySilentAndABadHapticKindIsRefused) {
    PlayFx::PlaySfx("   ", true);
    // The result says whether the name is known, not whether anything was played: every listed
    // preset returns true although this test builds no manager.
    for (const PlayFx::Preset& preset : PlayFx::All()) EXPECT_TRUE(PlayFx::PlayNamed(preset.name));
    EXPECT_FALSE(PlayFx::PlayNamed("NoSuchPreset"));
    EXPECT_THROW(PlayFx::PlayHaptic(static_cast<PlayFx::HapticType>(3)), std::out_of_range);
}

}  // namespace
}  // namespace test
