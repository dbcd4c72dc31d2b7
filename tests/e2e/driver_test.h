#pragma once

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

/// The whole game through its test driver on a fresh data folder, as a script would drive it.
class DriverTest : public testing::Test {
protected:
    std::unique_ptr<playtest::Driver> Start(std::uint64_t seed = 1) {
        app::LaunchOptions options;
        options.dataFolder = folder.path;
        options.seed = seed;
        if (!settingsFile.empty()) options.settingsFile = settingsFile;
        return std::make_unique<playtest::Driver>(options);
    }

    /// Runs one command and expects it to succeed.
    static Json Run(playtest::Driver& driver, std::string_view command) {
        Json answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << DumpJson(answer);
        return answer;
    }

    /// Steps until the state holds, or that many frames have passed; gives the last state.
    static Json StepUntil(playtest::Driver& driver, const std::function<bool(const Json&)>& holds, int frames) {
        Json state = driver.State();
        for (int i = 0; i < frames && !holds(state); i += 10) {
            Run(driver, "step 10");
            state = driver.State();
        }
        return state;
    }

    /// Steps about as fast as the wall clock until the state holds or that many real seconds have passed, for what
    /// waits on real time (retries, replies).
    static Json StepInRealTime(playtest::Driver& driver, const std::function<bool(const Json&)>& holds,
                               double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Json state = driver.State();
        while (!holds(state) && std::chrono::steady_clock::now() < end) {
            Run(driver, "step 3");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            state = driver.State();
        }
        return state;
    }

    /// Steps until the game scene, loaded and uncovered, waits for the first touch.
    static Json StepToFirstTouch(playtest::Driver& driver, int frames = 60 * 15) {
        return StepUntil(
            driver, [](const Json& s) { return s["game_state"] == "Init" && !s["loading"].get<bool>(); }, frames);
    }

    /// The caption of the button of that name that a finger can press now; empty when there is none.
    static std::string ButtonText(const Json& state, std::string_view name) {
        for (const Json& button : state["buttons"])
            if (button["name"] == name) return button["text"].get<std::string>();
        return "";
    }

    /// The driver's program, beside this one. It finds the game's assets beside itself.
    static Path Program() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest"; }

    /// The driver's program, fed a script, in a process of its own as each of a player's sessions
    /// is (the stored settings are read once a process); gives all that it printed.
    static std::string RunPlaytest(const Path& dataFolder, const std::string& script, std::uint64_t seed = 1,
                                   const Path& program = Program()) {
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

    /// Frames from the start of a script to the game scene waiting for the first touch, with room to spare.
    static constexpr std::string_view ToFirstTouch = "step 480";

    Path RecordFile() const { return folder.path / "SaveFile.halvex"; }

    TemporaryFolder folder;
    Path settingsFile;  ///< The settings file the game starts with; none when empty.
};

}  // namespace test
