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
    int mostNumber = 0;
    double finishedAt = -1;
    for (int second = 0; second < 40 && finishedAt < 0; ++second) {
        // Swing from the left row of gems to the right one and back, as a player would.
        run(second % 2 ? "move 390 800" : "move 150 800");
        run("step 60");
        const Json state = driver.State();
        if (second == 0) startNumber = state["ball"]["number"].get<int>();
        // The bonus walls take numbers away again, so the run's best counts.
        mostNumber = std::max(mostNumber, state["ball"]["number"].get<int>());
        if (state["game_state"] == "Finished") finishedAt = state["time"].get<double>();
        ASSERT_EQ(state["errors"], 0);
    }
    run("up");
    ASSERT_GE(finishedAt, 0) << "the run never finished";
    const Json state = driver.State();
    EXPECT_FALSE(state["ball"]["dead"].get<bool>());
    EXPECT_GT(mostNumber, startNumber);
    run("step 90");
    EXPECT_EQ(driver.State()["level"], 2) << "a second after the stop the level is won";
    // With a cosmetic reward ahead, the win window shows the progress toward it in place of its title, once the
    // level's end has run its chain.
    EXPECT_TRUE(StepUntil([&] { return driver.State()["texts"].dump().find("NEW ITEM") != std::string::npos; }, 5))
        << driver.State()["texts"].dump();
}

}  // namespace
}  // namespace test
