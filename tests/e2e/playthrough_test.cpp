#include "engine/core/files.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <cstdio>
#include <filesystem>

namespace test {
namespace {

/// The whole game through its test driver, from a fresh data folder, as a script would drive it.
class PlaythroughTest : public testing::Test {
protected:
    std::unique_ptr<playtest::Driver> Start(std::uint64_t seed = 1) {
        app::LaunchOptions options;
        options.dataFolder = folder.path;
        options.seed = seed;
        return std::make_unique<playtest::Driver>(options);
    }

    static Json Run(playtest::Driver& driver, std::string_view command) {
        Json answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << DumpJson(answer);
        return answer;
    }

    /// Steps until the state holds, or that many frames have passed.
    static Json StepUntil(playtest::Driver& driver, const std::function<bool(const Json&)>& holds, int frames) {
        Json state = driver.State();
        for (int i = 0; i < frames && !holds(state); i += 10) {
            Run(driver, "step 10");
            state = driver.State();
        }
        return state;
    }

    TemporaryFolder folder;
};

TEST_F(PlaythroughTest, TheAutopilotPlaysTheFirstLevelFromTheStartUpToItsWin) {
    auto driver = Start();
    Json state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
    ASSERT_EQ(state["scene"], "GameScene") << "the SDK's start-up, the logo and the loading screen lead to the game";
    EXPECT_EQ(state["level"], 1);
    Run(*driver, "auto on");
    state = StepUntil(*driver, [](const Json& s) { return s["level"] == 2; }, 60 * 60);
    EXPECT_EQ(state["level"], 2) << DumpJson(state);
    EXPECT_EQ(state["errors"], 0);
    Run(*driver, "quit");
}

/// The driver's program beside this one, fed a script; gives all that it printed.
std::string RunPlaytest(const Path& dataFolder, const std::string& script, std::uint64_t seed) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    const Path input = dataFolder.parent_path() / (dataFolder.filename().string() + ".script");
    ReplaceFile(input, script);
    const std::string command = fmt::format("'{}' --data-dir '{}' --seed {} < '{}' 2>/dev/null", program.string(),
                                            dataFolder.string(), seed, input.string());
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0);
    std::filesystem::remove(input);
    return output;
}

TEST_F(PlaythroughTest, TheSameSeedAndTouchesGiveTheSameRunFrameByFrame) {
    std::string script = "step 420\ndown 270 700\n";
    for (int i = 0; i < 240; ++i) script += fmt::format("move {:.0f} 700\nstate\n", 270 + 150 * std::sin(i / 12.0));
    script += "up\nquit\n";
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string once = RunPlaytest(first.path, script, 7);
    EXPECT_NE(once.find("\"game_state\":\"InGame\""), std::string::npos) << "the touches play the run";
    EXPECT_EQ(once, RunPlaytest(second.path, script, 7));
}

TEST_F(PlaythroughTest, ATruncatedRecordIsKeptAsideAndTheGameStillStarts) {
    {
        auto driver = Start();
        StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
        Run(*driver, "quit");
    }
    const Path record = folder.path / "SaveFile.halvex";
    const std::string whole = *ReadFile(record);
    ReplaceFile(record, whole.substr(0, whole.size() / 2));

    auto driver = Start();
    const Json state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["errors"], 0);
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        setAside += entry.path().filename().string().starts_with("SaveFile.halvex.") ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged record is kept beside the new one";
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
