#pragma once

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

/// The whole game in this process through its test driver, on a fresh data folder that outlives restarts of the game,
/// as a script would drive it. Header only, since only the end-to-end tests link the driver.
class DriverTest : public testing::Test {
protected:
    /// Starts the game on the folder, with the settings file and the remote values set so far.
    std::unique_ptr<playtest::Driver> Start() const {
        app::LaunchOptions options;
        options.dataFolder = folder.path;
        if (!settingsFile.empty()) options.settingsFile = settingsFile;
        options.remoteValues = remoteValues;
        return std::make_unique<playtest::Driver>(options);
    }

    /// Starts the game and steps until the game scene waits for the first touch.
    std::unique_ptr<playtest::Driver> StartToFirstTouch() const {
        auto driver = Start();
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
        if (!text.ends_with('$')) return std::nullopt;
        int price = 0;
        const char* end = text.data() + text.size() - 1;
        const auto [parsed, error] = std::from_chars(text.data(), end, price);
        if (error != std::errc() || parsed != end) return std::nullopt;
        return price;
    }

    /// Presses the button and sits through the rewarded advertisement it shows to its end, pressing again, as a
    /// player would, while none has loaded yet. False when none came or it could not be closed.
    static bool WatchAdFor(playtest::Driver& driver, std::string_view button) {
        Json shown = driver.State();
        for (int tries = 0; tries < 10 && shown["ad"].is_null(); ++tries) {
            if (!HasButton(shown, button)) return false;
            Run(driver, fmt::format("tap {}", button));
            shown = StepUntil(driver, [](const Json& s) { return !s["ad"].is_null(); }, 30);
        }
        if (shown["ad"] != "rewarded") return false;
        const Json closable = StepUntil(driver, [](const Json& s) { return HasButton(s, "ad_close"); }, 60 * 60);
        if (!HasButton(closable, "ad_close")) return false;
        Run(driver, "tap ad_close");
        Run(driver, "step 10");
        return true;
    }

    /// The driver's program, beside this one. It finds the game's assets beside itself.
    static Path Program() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest"; }

    /// The driver's program, fed a script, in a process of its own as each of a player's sessions
    /// is (the stored settings are read once a process); gives all that it printed.
    static std::string RunPlaytest(const Path& dataFolder, const std::string& script, std::uint64_t seed = 1,
                                   const Path& program = Program()) {
        const Path input = dataFolder.parent_path() / (dataFolder.filename().string() + ".script");
        ReplaceFile(input, script);
        const std::string output =
            CommandOutput(fmt::format("'{}' --data-dir '{}' --seed {} < '{}' 2>/dev/null", program.string(),
                                      dataFolder.string(), seed, input.string()));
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

    /// What the game's save files begin with.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    Path RecordFile() const { return folder.path / "SaveFile.halvex"; }

    /// A save file as the game left it on disk; null when it is missing or not one of the game's.
    static Json SavedFile(const Path& file) {
        const auto text = ReadFile(file);
        if (!text || !text->starts_with(ByteOrderMark)) return Json();
        return ParseJson(std::string_view(*text).substr(ByteOrderMark.size()));
    }

    /// A saved player at that level (counted from 1) with that balance, on that road (the first level's when none).
    void SavePlayer(int level, int coins, int levelIndex = 0) const {
        std::filesystem::create_directories(folder.path);
        ReplaceFile(RecordFile(), fmt::format("{}{{\"levelNumber\":{},\"levelIndex\":{},\"score\":{}}}", ByteOrderMark,
                                              level - 1, levelIndex, coins));
    }

    /// Steps one frame at a time until the state holds; keeps the longest frame's real time, apart for the frames
    /// that build a scene.
    Json StepTimed(playtest::Driver& driver, const std::function<bool(const Json&)>& holds, int frames) {
        Json state = driver.State();
        for (int i = 0; i < frames && !holds(state); ++i) {
            const auto start = std::chrono::steady_clock::now();
            Run(driver, "step 1");
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const Json before = std::exchange(state, driver.State());
            const bool isLoading = framesTimed++ == 0 || before["scene"] != state["scene"] ||
                                   before["loading"].get<bool>() || state["loading"].get<bool>();
            (isLoading ? longestLoadingMs : longestPlayMs) = std::max(isLoading ? longestLoadingMs : longestPlayMs, ms);
        }
        return state;
    }

    /// No frame waits on the network: a wait would last a request's time-out (three seconds for an offer, ten for the
    /// open request) or a hung server's whole delay. Building a scene takes the game's own time, a second or two on a
    /// loaded machine.
    void ExpectNoFrameWaited() const {
        EXPECT_LT(longestPlayMs, 2000) << "a frame in play waited";
        EXPECT_LT(longestLoadingMs, 5000) << "a frame that builds a scene waited";
    }

    int framesTimed = 0;
    double longestPlayMs = 0;
    double longestLoadingMs = 0;  ///< Of the frames that start or change a scene, or show the loading screen.

    TemporaryFolder folder;
    Path settingsFile;  ///< The settings file the game starts with; none when empty.
    std::vector<std::pair<std::string, std::string>> remoteValues;  ///< Put into the remote configuration first.
};

}  // namespace test
