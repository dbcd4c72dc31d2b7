#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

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

    TemporaryFolder folder;
    Path settingsFile;  ///< The settings file the game starts with; none when empty.
};

}  // namespace test
