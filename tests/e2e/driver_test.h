#pragma once

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
        options.remoteValues = remoteValues;
        return std::make_unique<playtest::Driver>(options);
    }

    /// Starts the game and steps until the game scene waits for the first touch.
    std::unique_ptr<playtest::Driver> StartToFirstTouch(std::uint64_t seed = 1) {
        auto driver = Start(seed);
        const Json state = StepToFirstTouch(*driver);
        EXPECT_EQ(state["scene"], "GameScene") << DumpJson(state);
        return driver;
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

    /// Whether a finger can press the button of that name now; icon buttons have no caption to look for.
    static bool HasButton(const Json& state, std::string_view name) {
        return std::ranges::any_of(state["buttons"], [name](const Json& button) { return button["name"] == name; });
    }

    /// The coin price on an upgrade card's price face; none on its advertisement face or when it is not shown.
    static std::optional<int> CoinPrice(const Json& state, std::string_view name) {
        const std::string text = ButtonText(state, name);
        int price = 0;
        const char* end = text.data() + text.size() - 1;
        if (!text.ends_with('$') || std::from_chars(text.data(), end, price).ptr != end) return std::nullopt;
        return price;
    }

    /// Watches the rewarded advertisement on screen until its reward is earned, and closes it.
    static void WatchRewardedAd(playtest::Driver& driver) {
        const Json state = StepUntil(driver, [](const Json& s) { return HasButton(s, "ad_close"); }, 60 * 60);
        ASSERT_EQ(state["ad"], "rewarded") << DumpJson(state);
        Run(driver, "tap ad_close");
        Run(driver, "step 10");
    }

    /// Steps until the wheel's skip shows, declining each of the level end's popups (a cosmetic reward, the end
    /// upgrades) on the way.
    static Json StepToWheel(playtest::Driver& driver, int frames) {
        return StepUntil(
            driver,
            [&driver](const Json& s) {
                if (HasButton(s, "popup_close")) Run(driver, "tap popup_close");
                return HasButton(s, "skip");
            },
            frames);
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

    /// A saved player at that level (counted from 1) with that balance, on the first level's road.
    void SavePlayer(int level, int coins) const {
        std::filesystem::create_directories(folder.path);
        ReplaceFile(RecordFile(),
                    fmt::format("\xEF\xBB\xBF{{\"levelNumber\":{},\"levelIndex\":0,\"score\":{}}}", level - 1, coins));
    }

    TemporaryFolder folder;
    Path settingsFile;  ///< The settings file the game starts with; none when empty.
    std::vector<std::pair<std::string, std::string>> remoteValues;  ///< Put into the remote configuration first.
};

}  // namespace test
