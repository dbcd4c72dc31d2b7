#include "support/driver_test.h"

namespace test {
namespace {

using FirstLevelTest = DriverTest;

/// The ball is steered by touches alone: the finger follows the gems ahead from side to side.
TEST_F(FirstLevelTest, BallSteeredByTouchesReachesTheEndOfTheFirstLevel) {
    auto driver = Start();
    // Touches count once the loading screen's flag has dropped, a moment after the game scene shows.
    ASSERT_EQ(StepToFirstTouch(*driver)["game_state"], "Init");
    Run(*driver, "step 30");
    Run(*driver, "down 270 800");
    Run(*driver, "move 150 800");
    int startNumber = 0;
    int largestNumber = 0;
    double finishedAt = -1;
    for (int second = 0; second < 40 && finishedAt < 0; ++second) {
        // Swing from the left row of gems to the right one and back, as a player would.
        Run(*driver, second % 2 ? "move 390 800" : "move 150 800");
        Run(*driver, "step 60");
        const Json state = driver->State();
        if (second == 0) startNumber = state["ball"]["number"].get<int>();
        largestNumber = std::max(largestNumber, state["ball"]["number"].get<int>());
        if (state["game_state"] == "Finished") finishedAt = state["time"].get<double>();
        ASSERT_EQ(state["errors"], 0);
    }
    Run(*driver, "up");
    ASSERT_GE(finishedAt, 0) << "the run never finished";
    EXPECT_FALSE(driver->State()["ball"]["dead"].get<bool>());
    EXPECT_GT(largestNumber, startNumber) << "the gems on the way were eaten; the bonus walls then spend the number";
    // The win window comes once the stage's last wall has been counted.
    const Json state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
    ASSERT_TRUE(HasButton(state, "skip"));
    EXPECT_EQ(state["level"], 2);
    // With a cosmetic reward ahead, the win window shows the progress toward it in place of its title.
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("NEW ITEM"));
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
}  // namespace test
