/*
 * Tests the screen fader's timing and the parts of the interface that follow the game state. The
 * first test samples the cover's opacity at chosen moments of one fade. The second switches states
 * and checks which objects are shown and how the level's coins reach the texts and the spin.
 */
#include "support/game_scene.h"

namespace test {
namespace {

using FaderTest = EngineTest;

TEST_F(FaderTest, FadeCoversWaitsAndUncoversAndIgnoresASecondRequest) {
    GameScene scene = GameScene::Build({.withGameManager = false});
    framework::Fader& fader = *scene.ui->fader;
    fader.fadeOutDuration = 1;
    fader.FadeInOut();
    StepSeconds(0.25);
    // A request during a running fade must be ignored; restarting the fade would shift all the
    // sample times below.
    fader.FadeInOut();
    EXPECT_GT(fader.Alpha(), 0.2f);
    EXPECT_LT(fader.Alpha(), 0.8f);
    // Covered at half a second, then a second to uncover.
    StepSeconds(0.2);
    EXPECT_GT(fader.Alpha(), 0.95f);
    // Now 1.25 seconds in, three quarters of the way through uncovering, which runs from 0.5 to
    // 1.5 seconds.
    StepSeconds(0.8);
    EXPECT_GT(fader.Alpha(), 0);
    EXPECT_LT(fader.Alpha(), 0.5f);
    StepSeconds(0.35);
    EXPECT_EQ(fader.Alpha(), 0);
    EXPECT_FALSE(fader.IsFading());

    // A duration of zero must still end fully covered after a single step.
    fader.fadeInDuration = 0;
    fader.Fade();
    Step();
    EXPECT_EQ(fader.Alpha(), 1);
}

TEST_F(FaderTest, StoreHidesTheInGameScreenAndFinishedShowsTheLevelCoins) {
    GameScene scene = GameScene::Build();
    // The button is a sibling of the in-game screen, so hiding that screen does not hide it and it
    // needs its own check.
    auto& settingsButton = scene.ui->InGameUI->Parent()->AddChild("settings button").Add<Button>();
    scene.ui->settingsButton = settingsButton;
    Step();
    scene.state->ChangeGameState(framework::GameState::Store);
    EXPECT_FALSE(scene.ui->InGameUI->IsActiveSelf());
    EXPECT_FALSE(settingsButton.Object().IsActiveSelf());
    scene.state->ChangeGameState(framework::GameState::InGame);
    EXPECT_TRUE(scene.ui->InGameUI->IsActiveSelf());
    EXPECT_FALSE(scene.ui->tutorialObj->IsActiveSelf());
    scene.score->IncreaseScore(120);
    // Starts at -1 so that a spin that was never built cannot pass for one built with a score.
    int built = -1;
    scene.ui->buildSpin = [&](int levelScore) { built = levelScore; };
    scene.state->ChangeGameState(framework::GameState::Finished);
    EXPECT_EQ(scene.ui->LevelScoreText(), "120");
    scene.ui->ShowWinCase();
    EXPECT_EQ(built, 120);
    EXPECT_EQ(scene.ui->GameScoreText(), "120");
}

}  // namespace
}  // namespace test
