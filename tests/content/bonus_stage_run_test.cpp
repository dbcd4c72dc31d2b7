#include "content/bonus/bonus_stage.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "publisher/core/remote_config.h"
#include "support/run_scene.h"

namespace test {
namespace {

using framework::GameState;

/// A level whose road ends in the bonus stage, played by the ball rolling down the middle: the real contacts of its
/// bonus collider decide every wall.
class BonusStageRunTest : public EngineTest {
protected:
    /// The ball's number when it stopped, once the level has been won.
    void PlayAndExpect(int numberAtStop);
};

void BonusStageRunTest::PlayAndExpect(int numberAtStop) {
    RunScene scene = RunScene::Build({.name = "bonus", .startNumber = 30, .road = StraightRoad(60)});
    // The level brings its own stage; this one is watched from its building on.
    for (gameplay::BonusHolder* own : FindAllInScene<gameplay::BonusHolder>()) own->Object().Destroy();
    gameplay::BonusManager* stage = nullptr;
    World::Get().Build([&] {
        GameObject& holderObject = GameObject::Create("Bonus", &scene.level->Object());
        auto& place = holderObject.Add<SplinePositioner>();
        place.spline = *FindInScene<Spline>();
        place.SetPercent(1);
        auto& holder = holderObject.Add<gameplay::BonusHolder>();
        holder.bonusManagerBlueprint = [&stage](GameObject& root) -> gameplay::BonusManager& {
            stage = &content::BonusStageTemplate()(root);
            return *stage;
        };
        holder.constructPositioner = place;
        holder.executionOrder = 30;
    });
    int wins = 0;
    scene.level->OnWinAction.Subscribe(this, [&] { ++wins; });
    Step(2);
    ASSERT_TRUE(stage);
    scene.Play();
    ASSERT_TRUE(StepUntil([&] { return scene.state->CurrentState() == GameState::Finished; }, 30));
    EXPECT_TRUE(stage->IsEntered());
    EXPECT_EQ(scene.Ball().NumberLevel(), numberAtStop);
    StepSeconds(5);
    EXPECT_EQ(wins, 1);
}

TEST_F(BonusStageRunTest, BlockWallsCostTheirNumbersUntilOneStopsTheBallAndTheLevelIsWonOnce) {
    // 2, 4, 6, 8 and 10 cost their numbers; 12 stops the ball with 1 left.
    PlayAndExpect(1);
}

TEST_F(BonusStageRunTest, CubeWallsCostAShareUntilOneAboveTheEntryNumberAndTheLevelIsWonOnce) {
    publisher::RemoteConfig::GetInstance().Init(
        R"({"tag":"t","data":{"keys":["v1_bonus_type_switch"],"values":["true"]}})");
    // 30 / 11 = 2 for each of 2 … 28; 32 stops the ball with 8 left.
    PlayAndExpect(8);
}

TEST_F(BonusStageRunTest, ABallAlongTheEdgeOfAWideRoadIsBroughtInToMeetTheWalls) {
    // The stage's road is 6 m wide; the ball rides the edge of a 10 m road, 4.4 m out.
    RunScene scene = RunScene::Build({.name = "wide", .startNumber = 30, .width = 10, .road = StraightRoad(60)});
    Step();
    gameplay::PlayerManager& ball = scene.Ball();
    const float edge = ball.playerController->XBound();
    ball.Object().SetLocalPosition({edge, 0, 0});
    ball.playerController->SetCurrentPos({edge, 0, 0});
    scene.Play();
    ASSERT_TRUE(StepUntil([&] { return scene.state->CurrentState() == GameState::Finished; }, 30));
    EXPECT_EQ(ball.NumberLevel(), 1);  // as down the middle of a narrow road
    EXPECT_LT(std::abs(ball.Object().LocalPosition().x), 3);
}

TEST_F(BonusStageRunTest, ThePodiumRewardIsPaidAfterTheStopWhoseLevelScoreTheWheelMultiplies) {
    World::Get().Build([] { GameObject::Create("Score").Add<framework::ScoreManager>(); });
    // Big enough to pay every block wall and reach the podium.
    RunScene scene = RunScene::Build({.name = "podium", .startNumber = 2000, .road = StraightRoad(60)});
    gameplay::UpgradeValues::ChangeCurrentIncomeValue(1);  // 10 coins a wall
    int levelScoreAtFinish = -1;
    Step();
    scene.state->OnGameStateChanged.Subscribe(this, [&](GameState state) {
        if (state == GameState::Finished)
            levelScoreAtFinish = framework::Singleton::Get<framework::ScoreManager>()->LevelScore();
    });
    scene.Play();
    ASSERT_TRUE(StepUntil([&] { return scene.state->CurrentState() == GameState::Finished; }, 60));
    EXPECT_EQ(levelScoreAtFinish, 18 * 10) << "the walls' pay alone";
    EXPECT_EQ(framework::Singleton::Get<framework::ScoreManager>()->LevelScore(), levelScoreAtFinish + 1000);
}

}  // namespace
}  // namespace test
