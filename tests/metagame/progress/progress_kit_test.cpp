/*
 * Checks the progress bar kit from filling its parts to paying out at the end. Progress goes into
 * the current part, the bar image follows over the next frames, and the total over the parts is
 * turned into score by flying coins. The coins come from a pool built in the fixture, so the
 * payout needs both the pool and the spawner in the scene. InitProgressSlider comes before the
 * parts are set, and time must be stepped before the image, the scales or the score are read.
 */
#include "content/kits/progress_kit.h"
#include "engine/render/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/ui_renderer.h"
#include "framework/pool/pool_manager.h"
#include "metagame/coins/coin_spawner.h"
#include "metagame/progress/test_progress.h"
#include "support/game_scene.h"
#include "support/render_test.h"

namespace test {
namespace {

using metagame::ProgressManager;

/// The game scene with the progress kit of three parts on a canvas, and a coin spawner with its pool.
class ProgressKitTest : public EngineTest {
protected:
    ProgressKitTest() {
        scene = GameScene::Build();
        World::Get().Build([&] {
            GameObject& canvas = Kit::Canvas("kit canvas", 5);
            kit = content::BuildProgressKit(canvas, 3);
            auto& pool = GameObject::Create("pool").Add<framework::PoolManager>();
            // A pooled coin is built in code: the image is added to the object before the Coin
            // component.
            pool.poolObjectList.push_back(framework::PoolObject::Of<metagame::Coin>(
                [](GameObject& root) -> metagame::Coin& {
                    root.Add<UiImage>();
                    return root.Add<metagame::Coin>();
                },
                20));
            auto& coins = canvas.AddChild("coins").Add<metagame::CoinSpawner>();
            coins.coinText = coins.Object().AddChild("counter", {-400, 800, 0});
            coins.coinSpawnerData.coinProfileList = {{metagame::CoinType::StarCoin, "icons/coin.svg"}};
        });
        Step();
        progress = kit.progress;
    }

    void Draw(const std::string& path) {
        DrawInterfaceOver(*display, *interfaceRenderer, Color{0.45f, 0.7f, 0.95f});
        display->SaveFrame(path);
    }

    std::optional<Display> display{Display::Options{.width = 540, .height = 960}};
    std::optional<UiRenderer> interfaceRenderer{std::in_place};
    GameScene scene;
    content::ProgressKit kit;
    ProgressManager* progress = nullptr;
};

TEST_F(ProgressKitTest, PartsFillInTurnAndTheEndPaysOnceThroughTheCoins) {
    int finished = 0;
    progress->OnProgressFinishedAction.Subscribe(this, [&] { ++finished; });
    progress->InitProgressSlider();
    ASSERT_EQ(progress->PartToggleCount(), 3u);
    progress->SetProgressPart(0, 20);
    progress->IncreaseProgress(10);
    // 10 of a goal of 20. The percentage changes at once, while the image is checked after a
    // second of frames.
    EXPECT_FLOAT_EQ(progress->CurrentProgressPercent(), 0.5f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(progress->progressImage->fillAmount, 0.5f);
    // 10 + 15 passes the goal of 20, so the percentage stops at 1. The extra increase by 1 raises
    // the finished event a second time.
    progress->IncreaseProgress(15);
    progress->IncreaseProgress(1);
    EXPECT_FLOAT_EQ(progress->CurrentProgressPercent(), 1);
    EXPECT_EQ(finished, 2) << "every increase past the goal tells again";

    progress->SetProgressPart(1, 40);
    // A new part begins with an empty bar, and the toggle of the part before it stays on.
    EXPECT_FLOAT_EQ(progress->progressImage->fillAmount, 0);
    EXPECT_TRUE(progress->PartToggle(0)->toggle->IsOn());
    progress->IncreaseProgress(24);
    progress->timerTextField->Object().SetActive(true);
    progress->SpawnText("", 2);
    progress->SpawnComboText(10);
    StepSeconds(0.15);
    Draw("/tmp/progress_kit.png");
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("+10sec"));
    StepSeconds(2);
    // The highlight scale belongs to the current part alone; the finished one is back at 1.
    EXPECT_FLOAT_EQ(progress->PartToggle(1)->Object().LocalScale().x, progress->highlightScaleRate);
    EXPECT_FLOAT_EQ(progress->PartToggle(0)->Object().LocalScale().x, 1);

    // The total runs over the parts and includes what went past a goal: 10 + 15 + 1 in the first
    // and 24 in the second.
    ASSERT_FLOAT_EQ(progress->LevelProgressScore(), 50);
    scene.score->SetScore(0);
    // 50 spread over 20 coins is 2.5 each. The half rounds to the even 2, so 40 arrives; rounding
    // up would pay 60.
    progress->EndProgress();
    EXPECT_EQ(scene.score->GameScore(), 0) << "nothing is paid before the coins arrive";
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 40) << "2.5 rounds to 2 a coin, for 20 coins";
}

TEST_F(ProgressKitTest, TimerPulsesShareOneBaseAndOddInputsAreHarmless) {
    GameObject& timer = progress->timerTextField->Object();
    timer.SetActive(true);
    const Vec3 base = timer.LocalScale();
    // Pulses overlap on purpose. If a new one took the scale it found in mid-pulse as its base,
    // the timer would not return to its first size.
    progress->PlayBoingTimer();
    progress->PlayBoingTimer();
    StepSeconds(0.7);
    progress->PlayBoingTimer();
    StepSeconds(0.2);
    EXPECT_NE(timer.LocalScale(), base) << "still pulsing";
    StepSeconds(1);
    EXPECT_EQ(timer.LocalScale(), base);

    progress->InitProgressSlider();
    // Valid parts are 0 to 2. Indexes on either side are ignored, so the goal stays at 0.
    progress->SetProgressPart(-1, 5);
    progress->SetProgressPart(3, 5);
    EXPECT_FLOAT_EQ(progress->MaxProgressValue(), 0);
    progress->IncreaseProgress(4);
    EXPECT_FLOAT_EQ(progress->CurrentProgressPercent(), 0) << "a goal of 0 divides nothing";

    progress->motivationTexts.clear();
    progress->SpawnText("", 2);
    kit.texts->PlayFloatingText("none", 0, {}, progress->textSpawnRoot.Get(), false, 5);
    Step();
    EXPECT_TRUE(progress->textSpawnRoot->Children().empty());
    // 4 over 20 coins is 0.2 each, which rounds to 0.
    progress->EndProgress();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 0) << "progress of 4 pays nothing";
}

TEST_F(ProgressKitTest, TheKeyboardDriverBeginsFillsAndResets) {
    World::Get().Build([&] { GameObject::Create("driver").Add<metagame::TestProgress>(); });
    progress->InitProgressSlider();
    // The frame after the release matters: without it the second 'w' would not count as a new
    // press.
    const auto press = [&](Key key) {
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
        Step();
    };
    press('q');
    EXPECT_FLOAT_EQ(progress->MaxProgressValue(), 10);
    EXPECT_TRUE(progress->PartToggle(1)->toggle->IsOn());
    press('w');
    press('w');
    // Each 'w' adds 1, so two of them make 2 of the goal of 10.
    EXPECT_FLOAT_EQ(progress->CurrentProgressPercent(), 0.2f);
    press('e');
    EXPECT_FLOAT_EQ(progress->LevelProgressScore(), 0);
    EXPECT_FALSE(progress->PartToggle(1)->toggle->IsOn());
}

}  // namespace
}  // namespace test
