#pragma once

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace test {

/// The whole game through its test driver, on a data folder of its own, started and restarted as a player would.
class GameSessionTest : public testing::Test {
protected:
    std::unique_ptr<playtest::Driver> Start(std::uint64_t seed = 1) { return StartIn(folder.path, seed); }

    static std::unique_ptr<playtest::Driver> StartIn(const Path& dataFolder, std::uint64_t seed = 1) {
        app::LaunchOptions options;
        options.dataFolder = dataFolder;
        options.seed = seed;
        return std::make_unique<playtest::Driver>(options);
    }

    /// Starts the game and steps until the game scene waits for the first touch.
    static std::unique_ptr<playtest::Driver> StartToFirstTouch(const Path& dataFolder, std::uint64_t seed = 1) {
        auto driver = StartIn(dataFolder, seed);
        const Json state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
        EXPECT_EQ(state["scene"], "GameScene") << DumpJson(state);
        return driver;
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

    /// The caption of the button of that name that a finger can press now; empty when there is none.
    static std::string ButtonText(const Json& state, std::string_view name) {
        for (const Json& button : state["buttons"])
            if (button["name"] == name) return button["text"].get<std::string>();
        return "";
    }

    /// The driver's program beside this one, fed a script, in a process of its own as each of a player's sessions
    /// is (the stored settings are read once a process); gives all that it printed.
    static std::string RunPlaytest(const Path& dataFolder, const std::string& script, std::uint64_t seed = 1) {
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

    /// One session of the program: each line of the script answered, every answer successful.
    static std::vector<Json> RunSession(const Path& dataFolder, const std::vector<std::string>& lines) {
        std::string script;
        for (const std::string& line : lines) script += line + "\n";
        std::vector<Json> answers;
        for (const std::string_view line : engine::Split(RunPlaytest(dataFolder, script), '\n')) {
            if (line.empty()) continue;
            answers.push_back(ParseJson(line));
            EXPECT_TRUE(answers.back()["ok"].get<bool>()) << line;
        }
        EXPECT_EQ(answers.size(), lines.size());
        return answers;
    }

    /// Frames from the start to the game scene waiting for the first touch, with room to spare.
    static constexpr std::string_view ToFirstTouch = "step 480";

    Path RecordFile() const { return folder.path / "SaveFile.halvex"; }

    TemporaryFolder folder;
};

}  // namespace test
