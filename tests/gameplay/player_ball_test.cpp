/*
 * Checks the ball's number through hits, death and the start of a run. Start builds a scene and
 * sets the number, the tests then call the ball's hit handlers directly, and requested feedback
 * presets are collected in a list. Whether the run is in progress matters: the same loss that
 * kills during play only lowers the number outside it.
 */
#include "gameplay/ball/ball_locomotion.h"
#include "support/game_scene.h"
#include "support/run_scene.h"

namespace test {
namespace {

using gameplay::ObstacleType;

class PlayerBallTest : public EngineTest {
protected:
    // Without playing, the scene is left in its initial state. Feedback is subscribed last, so
    // presets requested during the set-up don't reach the list.
    gameplay::PlayerManager& Start(int number, bool playing = true) {
        scene = RunScene::Build({.name = "hits", .road = StraightRoad(200)});
        Step();
        auto& ball = scene.Ball();
        if (playing) scene.state->ChangeGameState(framework::GameState::InGame);
        ball.SetNumberLevel(number);
        ball.OnFeedbackRequested.Subscribe(this, [this](std::string_view preset) { presets.emplace_back(preset); });
        return ball;
    }

    RunScene scene;
    std::vector<std::string> presets;
};

TEST_F(PlayerBallTest, ObstacleHitsFollowTheDamageTable) {
    struct Case {
        int number;
        int damage;
        int after;
        bool dies;
    };
    // Damage below the number is simply subtracted: 12 - 10 = 2. Damage above it doesn't kill a
    // ball that is over 1: 4 falls to 3 and 8 to 1. A ball at 1 dies from any hit listed here.
    for (const Case c : {Case{4, 10, 3, false},
                         {12, 10, 2, false},
                         {8, 10, 1, false},
                         {5, 4, 1, false},
                         {1, 7, 0, true},
                         {1, 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.number << " hit for " << c.damage);
        auto& ball = Start(c.number);
        ball.OnObstacleHit(ObstacleType::Smasher, c.damage, true);
        EXPECT_EQ(ball.NumberLevel(), c.after);
        EXPECT_EQ(ball.IsDead(), c.dies);
        // A dead ball takes no more hits; the state stays InGame.
        ball.OnCollectableHit(5);
        EXPECT_EQ(ball.NumberLevel(), c.dies ? 0 : c.after + 5);
        EXPECT_EQ(scene.state->CurrentState(), framework::GameState::InGame);
        // Start builds a complete scene on every pass, so the old level and state objects are
        // removed first.
        scene.level->Object().Destroy();
        scene.state->Object().Destroy();
        Step();
    }
}

TEST_F(PlayerBallTest, BallHitsEatOrHurtWithTheCrashPlayedTwice) {
    auto& ball = Start(6);
    // An equal ball is eaten, 6 + 6 = 12, with one crash; a bigger one costs its damage, 5 - 3 =
    // 2, and requests the crash twice.
    ball.OnBallHit(6, 3, true);
    EXPECT_EQ(ball.NumberLevel(), 12);
    EXPECT_THAT(presets, testing::ElementsAre("BallCrash"));
    presets.clear();
    ball.SetNumberLevel(5);
    ball.OnBallHit(9, 3, true);
    EXPECT_EQ(ball.NumberLevel(), 2);
    EXPECT_THAT(presets, testing::ElementsAre("BallCrash", "BallCrash"));
}

TEST_F(PlayerBallTest, BumpAndDoorOnlyLowerTheNumberAndTheBumpHasItsOwnSound) {
    auto& ball = Start(20);
    int bumpSounds = 0;
    AddEffectAudio({"SFX_Obstacle_Bump"}).OnSfxAudioClipStarted.Subscribe(this, [&] { ++bumpSounds; });
    ball.OnObstacleHit(ObstacleType::Bump, 3, true);
    ball.OnObstacleHit(ObstacleType::BreakableDoor, 3, true);
    // Both hits count, 20 - 3 - 3 = 14, but neither requests a preset, and the single sound shows
    // that the door doesn't use the bump's clip.
    EXPECT_EQ(ball.NumberLevel(), 14);
    EXPECT_TRUE(presets.empty());
    EXPECT_EQ(bumpSounds, 1);
}

TEST_F(PlayerBallTest, OutsideTheRunTheNumberReachesZeroWithoutDeath) {
    auto& ball = Start(1, false);
    ball.DecreaseNumberLevel(3);
    // 1 - 3 stops at 0 instead of going negative.
    EXPECT_EQ(ball.NumberLevel(), 0);
    EXPECT_FALSE(ball.IsDead());
}

TEST_F(PlayerBallTest, FirstTouchStartsTheRunOnceAndTheBallRolls) {
    Start(3, false);
    std::vector<framework::GameState> states;
    scene.state->OnGameStateChanged.Subscribe(this, [&](framework::GameState s) { states.push_back(s); });
    Input::Press(0, {270, 300});
    Step();
    Input::Move(0, {300, 300});
    Step();
    Input::Release(0);
    // This second touch comes when the run is already going and must not announce InGame again.
    Input::Press(0, {270, 300});
    Step();
    Input::Release(0);
    StepSeconds(1);
    EXPECT_THAT(states, testing::ElementsAre(framework::GameState::InGame));
    // One second of rolling covers about 16 m of the 200 m road; the tolerance takes in the few
    // frames stepped during the touches.
    EXPECT_NEAR(scene.Ball().Follower()->Percent() * 200, 16, 1.5);
}

TEST_F(PlayerBallTest, PausedBeforeTheFirstStartTheRollStaysFinite) {
    auto& ball = Start(3, false);
    scene.state->ChangeGameState(framework::GameState::Paused);
    StepSeconds(0.5);
    // A division by a speed or time of zero would show up here as a value that isn't finite, and
    // would spoil the ball's rotation from then on.
    EXPECT_TRUE(std::isfinite(ball.Locomotion()->VerticalRotationValue()));
    EXPECT_TRUE(std::isfinite(ball.Locomotion()->TargetTransform()->LocalRotation().w));
    EXPECT_NEAR(ball.Follower()->Percent(), 0, 1e-6);
}

}  // namespace
}  // namespace test
