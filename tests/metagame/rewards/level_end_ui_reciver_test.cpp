/*
 * Checks the level-end view that fills a cosmetic's icon and counts a percentage up to the
 * progress towards it, and that leaves its text alone when there is no reward to show.
 */
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/rewards/level_end_ui_reciver.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using LevelEndUIReciverTest = EngineTest;

TEST_F(LevelEndUIReciverTest, IconFillsAndCountsUpToTheProgressOrStaysWithoutAReward) {
    GameScene scene = GameScene::Build();
    Step();
    auto& cosmetics = GameObject::Create("cosmetics").Add<metagame::CosmeticManager>();
    cosmetics.Initialize(scene.game, Holding(MelonScheduledFor(3)));
    const auto buildView = [&] {
        GameObject& root = GameObject::Create("progress");
        // The view is built inactive so that its references are set before activation starts it.
        root.SetActive(false);
        auto& view = root.Add<metagame::LevelEndUIReciver>();
        view.cosmeticManager = cosmetics;
        view.siluetImage = root.AddChild("silhouette").Add<UiImage>();
        view.cosmeticImage = root.AddChild("icon").Add<UiImage>();
        view.percentText = root.AddChild("percent").Add<Text>();
        view.percentText->text = "untouched";
        return &view;
    };

    // This view starts before the next reward has been asked for, so its text must stay as it was.
    metagame::LevelEndUIReciver* idle = buildView();
    idle->Object().SetActive(true);
    Step();
    EXPECT_EQ(idle->percentText->text, "untouched");

    float percent = 0;
    ASSERT_TRUE(cosmetics.GetNextEndRewardedCosmeticData(percent));
    metagame::LevelEndUIReciver* view = buildView();
    view->Object().SetActive(true);
    EXPECT_EQ(view->siluetImage->icon, "melon_shadow");
    EXPECT_EQ(view->cosmeticImage->icon, "melon");
    StepSeconds(0.3);
    EXPECT_GT(view->cosmeticImage->fillAmount, 0.05f);
    EXPECT_LT(view->cosmeticImage->fillAmount, 0.3f);
    StepSeconds(0.6);
    // The fill ends at one third, as Melon is scheduled for level 3, and the text shows 33%
    // without decimals.
    EXPECT_FLOAT_EQ(view->cosmeticImage->fillAmount, 1 / 3.0f);
    EXPECT_EQ(view->percentText->text, "33%");
}

}  // namespace
}  // namespace test
