/*
 * Runs whole sessions from start-up: the autopilot wins the first level, one script is played
 * twice to compare its output, and a cut-off save file has to be survived.
 */
#include "engine/core/files.h"
#include "support/driver_test.h"

#include <filesystem>

namespace test {
namespace {

using PlaythroughTest = DriverTest;

TEST_F(PlaythroughTest, TheAutopilotPlaysTheFirstLevelFromTheStartUpToItsWin) {
    auto driver = Start();
    Json state = StepToFirstTouch(*driver);
    ASSERT_EQ(state["scene"], "GameScene") << "the SDK's start-up, the logo and the loading screen lead to the game";
    EXPECT_EQ(state["level"], 1);
    Run(*driver, "auto on");
    state = StepUntil(*driver, [](const Json& s) { return s["level"] == 2; }, 60 * 60);
    EXPECT_EQ(state["level"], 2) << DumpJson(state);
    EXPECT_EQ(state["errors"], 0);
    Run(*driver, "quit");
}

TEST_F(PlaythroughTest, TheSameSeedAndTouchesGiveTheSameRunFrameByFrame) {
    // The output is compared as text, so both runs need the same script, the same seed 7 and a
    // fresh folder each.
    std::string script = "step 420\ndown 270 700\n";
    // Swings the finger between x = 120 and x = 420 around 270, and asks for the state after each
    // move so that a difference in any of these 240 states shows.
    for (int i = 0; i < 240; ++i) script += fmt::format("move {:.0f} 700\nstate\n", 270 + 150 * std::sin(i / 12.0));
    script += "up\nquit\n";
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string once = RunPlaytest(first.path, script, 7);
    // Two runs that never left the waiting state would also be equal.
    EXPECT_NE(once.find("\"game_state\":\"InGame\""), std::string::npos) << "the touches play the run";
    EXPECT_EQ(once, RunPlaytest(second.path, script, 7));
}

TEST_F(PlaythroughTest, ATruncatedRecordIsKeptAsideAndTheGameStillStarts) {
    {
        auto driver = Start();
        StepToFirstTouch(*driver);
        Run(*driver, "quit");
    }
    const Path record = folder.path / "SaveFile.halvex";
    const std::string whole = *ReadFile(record);
    // Half of the JSON has no closing brace and cannot be parsed.
    ReplaceFile(record, whole.substr(0, whole.size() / 2));

    auto driver = Start();
    const Json state = StepToFirstTouch(*driver);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["errors"], 0);
    int setAside = 0;
    // The trailing dot in the prefix leaves out the new SaveFile.halvex itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        setAside += entry.path().filename().string().starts_with("SaveFile.halvex.") ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged record is kept beside the new one";
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
