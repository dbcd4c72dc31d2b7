#include "playtest/driver.h"
#include "support/engine_test.h"

namespace test {
namespace {

class FirstLevelTest : public EngineTest {};

/// The ball is steered by touches alone: the finger follows the gems ahead from side to side.
TEST_F(FirstLevelTest, BallSteeredByTouchesReachesTheEndOfTheFirstLevel) {
    app::LaunchOptions options;
    options.dataFolder = dataFolder.path;
    playtest::Driver driver(options);
    const auto run = [&](const std::string& command) {
        const Json answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    };
    ASSERT_TRUE(StepUntil([&] { return driver.State()["game_state"] == "Init"; }, 10));
    // Touches count once the loading screen's flag has dropped, a moment after the game scene shows.
    ASSERT_TRUE(StepUntil([&] { return !driver.State()["loading"].get<bool>(); }, 2));
    run("step 30");
    run("down 270 800");
    run("move 150 800");
    int startNumber = 0;
    int largestNumber = 0;
    double finishedAt = -1;
    for (int second = 0; second < 40 && finishedAt < 0; ++second) {
        // Swing from the left row of gems to the right one and back, as a player would.
        run(second % 2 ? "move 390 800" : "move 150 800");
        run("step 60");
        const Json state = driver.State();
        if (second == 0) startNumber = state["ball"]["number"].get<int>();
        largestNumber = std::max(largestNumber, state["ball"]["number"].get<int>());
        if (state["game_state"] == "Finished") finishedAt = state["time"].get<double>();
        ASSERT_EQ(state["errors"], 0);
    }
    run("up");
    ASSERT_GE(finishedAt, 0) << "the run never finished";
    EXPECT_FALSE(driver.State()["ball"]["dead"].get<bool>());
    EXPECT_GT(largestNumber, startNumber) << "the gems on the way were eaten; the bonus walls then spend the number";
    // The win window comes once the stage's last wall has been counted.
    ASSERT_TRUE(StepUntil([&] { return driver.State()["buttons"].dump().find("\"skip\"") != std::string::npos; }, 10));
    const Json state = driver.State();
    EXPECT_EQ(state["level"], 2);
    // With a cosmetic reward ahead, the win window shows the progress toward it in place of its title.
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("NEW ITEM"));
}

}  // namespace
}  // namespace test
