/*
 * Checks how a level's cosmetic hooks turn a scheduled costume reward into an unlock and a visible
 * try-on gate. The fixture builds the game scene, then a cosmetic manager holding one melon due at
 * a chosen level, then a level object with the hooks and a preview trigger. The tests step past
 * the trigger's delay to look at the gate, and switch the game state to Bonus to see whether the
 * melon unlocks.
 */
#include "gameplay/level/level.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/cosmetics/costume_preview_trigger.h"
#include "metagame/cosmetics/level_cosmetic_hooks.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::GameState;

class LevelCosmeticHooksTest : public EngineTest {
protected:
    // Also sets the trigger member, so a test calls this before touching it. The reward level sets
    // the progress seen at the start: 1 gives a percent of 1, and 3 gives one third.
    metagame::CosmeticManager& Start(int rewardLevel) {
        scene = GameScene::Build();
        Step();
        metagame::CosmeticBlueprints::Register("melon_shop", [](GameObject& root) -> metagame::CosmeticObject& {
            return root.Add<metagame::CostumeObject>();
        });
        auto& cosmetics = GameObject::Create("cosmetics").Add<metagame::CosmeticManager>();
        cosmetics.Initialize(scene.game, Holding(MelonScheduledFor(rewardLevel)));
        World::Get().Build([&] {
            GameObject& level = GameObject::Create("level");
            level.Add<gameplay::Level>();
            level.Add<metagame::LevelCosmeticHooks>();
            trigger = &level.AddChild("gate").Add<metagame::CostumePreviewTrigger>();
            // The shown part is a child of the gate, so hiding it leaves the object that carries
            // the trigger active.
            trigger->root = trigger->Object().AddChild("shown");
        });
        Step();
        return cosmetics;
    }

    GameScene scene;
    metagame::CostumePreviewTrigger* trigger = nullptr;
};

TEST_F(LevelCosmeticHooksTest, ARewardDueAtThisLevelUnlocksAtTheBonusAndShowsTheTryOnGate) {
    metagame::CosmeticManager& cosmetics = Start(1);
    metagame::CosmeticData& melon = *cosmetics.GetSpecificCostumeData("Melon");
    EXPECT_EQ(cosmetics.CurrentEndRewardedCosmeticData(), &melon);
    EXPECT_FLOAT_EQ(cosmetics.CurrentPercent(), 1);
    EXPECT_FALSE(trigger->root->IsActiveSelf());
    StepSeconds(metagame::CostumePreviewTrigger::RegisterDelay + 0.1);
    EXPECT_TRUE(trigger->root->IsActiveSelf());
    EXPECT_TRUE(trigger->CanTrigger());
    EXPECT_NE(trigger->CurrentCostumeObject(), nullptr);
    EXPECT_EQ(metagame::LevelCosmeticHooks::Current()->CurrentCostumePreviewTrigger.Get(), trigger);

    // Entering play must leave the melon locked; the unlock belongs to the Bonus state.
    scene.state->ChangeGameState(GameState::InGame);
    EXPECT_FALSE(melon.flags.unlocked);
    scene.state->ChangeGameState(GameState::Bonus);
    EXPECT_TRUE(melon.flags.unlocked);
    EXPECT_EQ(cosmetics.SaveData().LastUnlockedCosmeticLevel, 1);
}

TEST_F(LevelCosmeticHooksTest, ARewardStillAheadStaysLockedAndItsGateHidden) {
    metagame::CosmeticManager& cosmetics = Start(3);
    EXPECT_NEAR(cosmetics.CurrentPercent(), 1.0f / 3, 1e-6);
    StepSeconds(metagame::CostumePreviewTrigger::RegisterDelay + 0.1);
    EXPECT_FALSE(trigger->root->IsActiveSelf());
    EXPECT_FALSE(trigger->CanTrigger());
    scene.state->ChangeGameState(GameState::Bonus);
    EXPECT_FALSE(cosmetics.GetSpecificCostumeData("Melon")->flags.unlocked);
    EXPECT_EQ(metagame::LevelCosmeticHooks::Current()->CheckCostumePreview(), nullptr);
}

// The tolerance works on both sides: 0.995 is 0.005 short and 1.009 is 0.009 over, so both count,
// while 0.98 is 0.02 short and does not.
TEST(LevelCosmeticHooks, ProgressWithinAHundredthCountsAsDue) {
    for (const auto [percent, due] :
         std::vector<std::pair<float, bool>>{{1, true}, {0.995f, true}, {1.009f, true}, {0.98f, false}, {-1, false}})
        EXPECT_EQ(metagame::LevelCosmeticHooks::IsDue(percent), due) << percent;
}

}  // namespace
}  // namespace test
