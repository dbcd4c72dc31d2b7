/*
 * Checks the panel that shows progress towards a level-end reward, and the manager that makes it.
 * A key press makes the manager build a panel from its template; the panel reads the saved
 * progress, animates one step further and then enables its buttons in two stages. The manager also
 * listens for a won level and notes the cosmetic scheduled for it, though that subscription starts
 * only after a short delay. Time therefore has to be stepped past the delays before either result
 * is read.
 */
#include "gameplay/level/level.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/rewards/level_end_reward.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::LevelEndRewardContainer;
using metagame::LevelEndRewardManager;

// Builds the panel in code, with its references filled in before the manager can use it. Each
// button shares its object with its image, so deactivating that object hides both.
engine::Template<LevelEndRewardContainer> PanelTemplate() {
    return [](GameObject& root) -> LevelEndRewardContainer& {
        auto& panel = root.Add<LevelEndRewardContainer>();
        panel.fillImage = root.AddChild("fill").Add<UiImage>();
        panel.shadowImage = root.AddChild("shadow").Add<UiImage>();
        panel.progressText = root.AddChild("progress").Add<Text>();
        GameObject& rewarded = root.AddChild("rewarded");
        panel.rewardedButton = rewarded.Add<Button>();
        panel.rewardedButtonImage = rewarded.Add<UiImage>();
        GameObject& noThanks = root.AddChild("no thanks");
        panel.noThanksButton = noThanks.Add<Button>();
        panel.noThanksButtonImage = noThanks.Add<UiImage>();
        panel.rewardedButtonSprite = "video.svg";
        panel.collectButtonSprite = "check.svg";
        return panel;
    };
}

class LevelEndRewardTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        World::Get().Build([&] {
            manager = &GameObject::Create("level end reward").Add<LevelEndRewardManager>();
            manager->levelEndRewardContainer = PanelTemplate();
            manager->color = "melon.svg";
            manager->shadow = "melon_shadow.svg";
        });
        Step();
    }

    // Returns the last panel under the manager, or null when the key made none. The key is
    // released after the step, so later frames do not see it as held.
    LevelEndRewardContainer* PressPanelKey() {
        Input::PressKey(LevelEndRewardManager::PanelKey);
        Step();
        Input::ReleaseKey(LevelEndRewardManager::PanelKey);
        const auto panels = manager->Object().GetAllInChildren<LevelEndRewardContainer>();
        return panels.empty() ? nullptr : panels.back();
    }

    GameScene scene;
    LevelEndRewardManager* manager = nullptr;
};

TEST_F(LevelEndRewardTest, TheKeyMakesAPanelThatGrowsOneLevelFromTheSavedProgress) {
    struct Case {
        // One step adds 25 to the saved value. The text is not capped at the full bar, so 80
        // becomes "%105".
        int saved;
        std::string before, after, buttonIcon;
    };
    // A saved 0 shows no digits at all; a step that reaches the full bar shows the collect face.
    const Case cases[] = {{0, "%", "%25", "video.svg"}, {80, "%80", "%105", "check.svg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The progress is written before the key press because the panel takes its starting text
        // and fill from the record when it is made.
        scene.game->Record().levelEndRewardProgress = c.saved;
        LevelEndRewardContainer* panel = PressPanelKey();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->progressText->text, c.before);
        EXPECT_FLOAT_EQ(panel->fillImage->fillAmount, c.saved / 100.0f);
        EXPECT_EQ(panel->fillImage->icon, "melon.svg");
        EXPECT_EQ(panel->shadowImage->icon, "melon_shadow.svg");
        EXPECT_EQ(panel->rewardedButtonImage->icon, c.buttonIcon);
        EXPECT_FALSE(panel->rewardedButton->interactable);
        EXPECT_FALSE(panel->noThanksButton->Object().IsActiveSelf());

        // The margin of 0.1 puts the check after the end of the fill, whatever frame it ends on.
        StepSeconds(LevelEndRewardContainer::FillSeconds + 0.1);
        EXPECT_EQ(panel->progressText->text, c.after);
        EXPECT_TRUE(panel->rewardedButton->interactable);
        EXPECT_FALSE(panel->noThanksButton->Object().IsActiveSelf()) << "the decline waits a while longer";
        StepSeconds(LevelEndRewardContainer::DeclineDelaySeconds);
        EXPECT_TRUE(panel->noThanksButton->Object().IsActiveSelf());

        // The buttons grant nothing and the bar is never written back.
        panel->rewardedButton->OnClick.Raise();
        EXPECT_EQ(scene.game->Record().levelEndRewardProgress, c.saved);
        EXPECT_EQ(scene.score->GameScore(), 0);
        panel->noThanksButton->OnClick.Raise();
        // The declined panel is gone after this frame, so the next case starts with no panel under
        // the manager.
        Step();
        EXPECT_TRUE(manager->Object().GetAllInChildren<LevelEndRewardContainer>().empty());
    }
}

TEST_F(LevelEndRewardTest, AWonLevelNotesTheItemScheduledForIt) {
    // Both defaults are owned already. Melon is neither purchased nor unlocked, which leaves it as
    // the one item that can still be won.
    constexpr metagame::CosmeticFlags Owned{.allowed = true, .purchased = true, .available = true, .unlocked = true};
    metagame::CosmeticResources catalogue;
    metagame::CostumeData plain, melon;
    plain.cosmeticName = "Plain";
    plain.flags = Owned;
    melon.cosmeticName = "Melon";
    melon.flags = {.allowed = true, .available = true, .rewarded = true};
    melon.endGameReward = true;
    // Order 1 schedules Melon for the first level, the one this test wins.
    melon.endGameRewardOrder = 1;
    catalogue.costumeContainer.costumeDataList = {plain, melon};
    catalogue.costumeContainer.defaultCostumeData = "Plain";
    metagame::AccessoryData bare;
    bare.cosmeticName = "Bare";
    bare.flags = Owned;
    catalogue.accessoryContainerContainer.accessoryDataList = {bare};
    catalogue.accessoryContainerContainer.defaultAccessoryData = "Bare";
    gameplay::Level* level = nullptr;
    LevelEndRewardManager* late = nullptr;
    World::Get().Build([&] {
        GameObject::Create("cosmetics").Add<metagame::CosmeticManager>().Initialize(scene.game, Holding(catalogue));
        level = &GameObject::Create("level").Add<gameplay::Level>();
        // A second manager is needed because the one from SetUp started before there was a
        // cosmetic manager. Here the cosmetics are initialized first, within the same build.
        late = &GameObject::Create("late reward").Add<LevelEndRewardManager>();
    });
    Step();
    // This win comes before the delay has passed, so it must leave no target. The same event
    // raised after the delay finds Melon.
    level->OnWinAction.Raise();
    EXPECT_EQ(late->TargetCosmeticData(), nullptr) << "it listens only a moment after its start";
    StepSeconds(LevelEndRewardManager::SubscribeDelaySeconds + 0.05);
    level->OnWinAction.Raise();
    ASSERT_NE(late->TargetCosmeticData(), nullptr);
    EXPECT_EQ(late->TargetCosmeticData()->cosmeticName, "Melon");
}

}  // namespace
}  // namespace test
