/*
 * Runs whole levels on a straight road to check what may happen once and what repeats: start and
 * win events, the enemy's burst of speed, and the label's pop animation. Each test builds a run
 * scene, steps it, and then drives it through state changes or direct calls.
 */
#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/level_text_holder.h"
#include "support/run_scene.h"

namespace test {
namespace {

using framework::GameState;

class LevelFlowTest : public EngineTest {};

TEST_F(LevelFlowTest, StartAndWinHappenOnceALevel) {
    RunScene scene = RunScene::Build({.name = "flow", .road = StraightRoad(100)});
    int starts = 0, wins = 0;
    scene.level->OnLevelStartedAction.Subscribe(this, [&] { ++starts; });
    scene.level->OnWinAction.Subscribe(this, [&] { ++wins; });
    Step();
    EXPECT_EQ(scene.state->CurrentState(), GameState::Init);
    // InGame is entered twice with a pause between, yet the start event must fire only the first
    // time.
    for (const GameState state : {GameState::InGame, GameState::Paused, GameState::InGame}) {
        scene.state->ChangeGameState(state);
        Step();
    }
    scene.level->EndLevel();
    scene.level->EndLevel();
    // Waiting beyond the panel delay leaves time for a second win, if the repeated EndLevel had
    // queued one.
    StepSeconds(gameplay::Level::WinPanelDelay + 0.1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelFlowTest, CrawlingEnemySpeedsUpNearTheBallAndDropsBackAtEveryRunStart) {
    RunScene scene = RunScene::Build(
        {.name = "crawl", .road = StraightRoad(300), .things = {{.kind = "enemy", .at = 100, .number = 50}}});
    Step();
    auto* enemy = FindAllInScene<gameplay::EnemyBase>().at(0);
    auto* locomotion = enemy->Object().Get<gameplay::BallLocomotion>();
    scene.Play();
    Step();
    EXPECT_FLOAT_EQ(locomotion->MoveSpeed(), 2);
    ASSERT_TRUE(StepUntil([&] { return locomotion->MoveSpeed() > 2; }, 10));
    // Percent is a share of the 300 m road, so both are turned into metres before the gap is
    // measured.
    EXPECT_LE(enemy->Percent() * 300 - scene.Ball().Percent() * 300, 28.5);
    // The state is already InGame; announcing it again resets the speed at once, without a step.
    scene.state->ChangeGameState(GameState::InGame);
    EXPECT_FLOAT_EQ(locomotion->MoveSpeed(), 2);
}

TEST_F(LevelFlowTest, LabelPopNeverGrowsPastItsPeak) {
    RunScene scene = RunScene::Build({.name = "pop", .road = StraightRoad(100)});
    Step();
    auto& pop = *scene.Ball().levelTextHolder;
    const Vec3 rest = pop.Object().LocalScale();
    pop.PlayCollectAnimation();
    StepSeconds(0.05);
    // The second pop starts while the first is still running. It must not take the enlarged scale
    // as its resting size, or the peak would climb and the label would never shrink back.
    pop.PlayCollectAnimation();
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, pop.Object().LocalScale().x);
    }
    EXPECT_LE(largest, rest.x + gameplay::LevelTextHolder::PopGrowth + 1e-4f);
    EXPECT_GT(largest, rest.x + 0.1f);
    EXPECT_FLOAT_EQ(pop.Object().LocalScale().x, rest.x);
}

}  // namespace
}  // namespace test
