/*
 * Lets the autopilot ride a saved level through to its finish and compares two distances along the
 * bonus spline: the ball's front and the near face of the wall ahead.
 */
#include "engine/scene/world.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/bonus/bonus_wall.h"
#include "gameplay/player/player_manager.h"
#include "support/driver_test.h"

namespace test {
namespace {

class BonusFinishTest : public DriverTest {};

// The level's end looks round at the ball where it stopped: before the wall that stopped it, not inside its cubes.
TEST_F(BonusFinishTest, ABallStoppedByACubeWallStandsAtTheWallsFace) {
    SavePlayer(14, 0, 13);
    remoteValues = {{"v1_bonus_type_switch", "true"}};  // the walls of cubes
    auto driver = StartToFirstTouch();
    Run(*driver, "auto on");
    const Json end = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Finished"; }, 60 * 120);
    ASSERT_EQ(end["game_state"], "Finished");
    const auto* bonus = engine::FindInScene<gameplay::BonusManager>();
    const gameplay::PlayerManager& ball = *gameplay::PlayerManager::Instance();
    ASSERT_TRUE(bonus && bonus->IsEntered());
    const double at = bonus->splineComputer->Length(0, ball.Percent());
    const double front = at + ball.ScaleHandler()->CurrentScale();
    const gameplay::BonusWallBase* stopper = nullptr;
    // Picks the nearest wall not more than 1 behind the ball's centre. With the ball at 50, a wall
    // at 49.2 still counts and one at 48.9 does not, so a ball that sank slightly into its wall is
    // still measured against that wall.
    for (const auto& wall : bonus->Walls())
        if (wall && wall->splinePositioner->Distance() + 1 >= at &&
            (!stopper || wall->splinePositioner->Distance() < stopper->splinePositioner->Distance()))
            stopper = wall.Get();
    ASSERT_TRUE(stopper) << "a wall stopped the ball";
    const float depth = stopper->Depth();
    ASSERT_GT(depth, 0) << "the wall's solid block still stands";
    // A wall at 50 with depth 2 has its face at 49, so a ball of radius 1.5 must have its centre
    // at 47.51 or less.
    EXPECT_LE(front, stopper->splinePositioner->Distance() - depth / 2 + 0.01) << "the ball's front at " << front;
    EXPECT_EQ(driver->State()["errors"], 0);
}

}  // namespace
}  // namespace test
