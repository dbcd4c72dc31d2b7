/*
 * Places the ball at a chosen distance and sideways offset and checks whether it moves onto the
 * side road, and that it later comes back. The road in use is told by comparing the follower's
 * spline with the one it started on. Speed, sideways bound and ReadyForBonus are checked along
 * with it, since they differ between the two roads.
 */
#include "gameplay/road/road_manager.h"
#include "support/run_scene.h"

namespace test {
namespace {

using content::SideRoadRecord;

/// A main road of 300 m with a side road on the right from 100 m to 160 m.
content::LevelFile SideRoadLevel(bool left) {
    return {.name = "side",
            .width = 8,
            .road = StraightRoad(300),
            .sideRoads = {SideRoadRecord{.from = 100, .to = 160, .left = left, .offset = 9, .width = 5}}};
}

class RoadSwitchTest : public EngineTest {};

TEST_F(RoadSwitchTest, BallSwitchesOnlyInsideTheWindowOnItsSide) {
    // The window opens 1 m after the branch and is 6 m long.
    struct Case {
        double metres;
        float x;
        bool switches;
    };
    // With the branch at 100 m the window runs from 101 to 107 m, so 100.5 and 108 lie outside it.
    // The last two rows are inside the window but on the wrong side or in the middle.
    for (const Case c : {Case{100.5, 2, false},
                         {101.5, 2, true},
                         {106.5, 2, true},
                         {108, 2, false},
                         {103, -2, false},
                         {103, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.metres << " m at x " << c.x);
        RunScene scene = RunScene::Build(SideRoadLevel(false));
        Step();
        auto& ball = scene.Ball();
        auto* mainRoad = ball.Follower()->spline.Get();
        ball.Follower()->SetDistance(c.metres);
        ball.Object().SetLocalPosition({c.x, 0, 0});
        scene.Play();
        // Halted after Play, so that the step judges the ball at c.metres and not some way further
        // on.
        ball.Follower()->followSpeed = 0;
        ball.Locomotion()->StopMovement();
        Step();
        EXPECT_EQ(ball.Follower()->spline.Get() != mainRoad, c.switches);
        EXPECT_EQ(ball.ReadyForBonus, !c.switches);
        if (c.switches) {
            EXPECT_FLOAT_EQ(ball.GetSpeed(), 24);
            // Half the side road's width of 5, less 0.6; the main road's width of 8 gives 3.4 in
            // the same way.
            EXPECT_FLOAT_EQ(ball.playerController->XBound(), 1.9f);
        }
        scene.level->Object().Destroy();
        scene.state->Object().Destroy();
        Step();
    }
}

TEST_F(RoadSwitchTest, SideRoadLeadsBackOntoTheMainRoadWithItsBound) {
    RunScene scene = RunScene::Build(SideRoadLevel(true));
    Step();
    auto& ball = scene.Ball();
    auto* mainRoad = ball.Follower()->spline.Get();
    ball.Follower()->SetDistance(101.5);
    ball.Object().SetLocalPosition({-3, 0, 0});
    scene.Play();
    Step();
    ASSERT_NE(ball.Follower()->spline.Get(), mainRoad);
    // The ball keeps its place in the world and is clamped to the side road's bound.
    EXPECT_LE(std::abs(ball.Object().LocalPosition().x), 1.9f + 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return ball.Follower()->spline.Get() == mainRoad; }, 10));
    EXPECT_TRUE(ball.ReadyForBonus);
    EXPECT_FLOAT_EQ(ball.GetSpeed(), 16);
    EXPECT_FLOAT_EQ(ball.playerController->XBound(), 3.4f);
    // Percent is a share of the 300 m, so this shows the ball rejoining well past the branch at
    // 100 m.
    EXPECT_GT(ball.Follower()->Percent() * 300, 150);
}

}  // namespace
}  // namespace test
