#include "engine/scene/world.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/bonus/bonus_wall.h"
#include "gameplay/player/player_manager.h"
#include "support/driver_test.h"

namespace test {
namespace {

class LevelEndLookTest : public DriverTest {};

// The level's end looks round at the ball where it stopped: before the wall that stopped it, not inside its cubes.
TEST_F(LevelEndLookTest, ABallStoppedByACubeWallStandsAtTheWallsFace) {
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
    for (const auto& wall : bonus->Walls())
        if (wall && wall->splinePositioner->Distance() + 1 >= at &&
            (!stopper || wall->splinePositioner->Distance() < stopper->splinePositioner->Distance()))
            stopper = wall.Get();
    ASSERT_TRUE(stopper) << "a wall stopped the ball";
    const float depth = stopper->Depth();
    ASSERT_GT(depth, 0) << "the wall's solid block still stands";
    EXPECT_LE(front, stopper->splinePositioner->Distance() - depth / 2 + 0.01) << "the ball's front at " << front;
    EXPECT_EQ(driver->State()["errors"], 0);
}

// Once the wheel has paid, the level's end closes whole while the coins are counted, instead of standing half empty.
TEST_F(LevelEndLookTest, AWatchedSpinClosesTheWholeLevelEnd) {
    SavePlayer(6, 0, 5);
    auto driver = StartToFirstTouch();
    Run(*driver, "auto on");
    Json wheel = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Finished"; }, 60 * 120);
    // The reward and upgrade offers of the level's end come first; each is let go once it has sprung open.
    for (int offers = 0; offers < 5 && !HasButton(wheel, "spin"); ++offers) {
        wheel = StepUntil(
            *driver, [](const Json& s) { return HasButton(s, "spin") || HasButton(s, "popup_close"); }, 60 * 5);
        if (HasButton(wheel, "popup_close")) {
            Run(*driver, "step 40");
            Run(*driver, "tap popup_close");
            Run(*driver, "step 40");
            wheel = driver->State();
        }
    }
    ASSERT_TRUE(HasButton(wheel, "spin"));
    const auto windowShown = [](const Json& state) {
        return std::ranges::any_of(state["texts"], [](const Json& text) {
            return text == "GREAT!" || text == "NEW ITEM" || text == "Level complete";
        });
    };
    ASSERT_TRUE(windowShown(wheel));
    const int coins = wheel["coins"].get<int>();
    ASSERT_TRUE(WatchAdFor(*driver, "spin"));
    const Json paid = driver->State();
    EXPECT_FALSE(windowShown(paid)) << DumpJson(paid["texts"]);
    const Json next = StepUntil(*driver, [&](const Json& s) { return s["coins"].get<int>() > coins; }, 60 * 3);
    EXPECT_GT(next["coins"].get<int>(), coins) << "the wheel still pays";
    EXPECT_EQ(driver->State()["errors"], 0);
}

}  // namespace
}  // namespace test
