#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The whole game in this process through its test driver, on a data folder that outlives restarts of the game.
/// Header only, since only the end-to-end tests link the driver.
class DrivenGame {
public:
    explicit DrivenGame(const Path& dataFolder, std::uint64_t seed = 1,
                        std::vector<std::pair<std::string, std::string>> remoteValues = {},
                        std::optional<Path> settingsFile = std::nullopt);

    playtest::Driver& Driver() { return *_driver; }
    /// Shuts the game down as closing the window does, and starts it again on the same folder.
    void Restart();
    /// Runs a command that must succeed, and gives its answer.
    Json Run(std::string_view command);
    /// Steps until the state holds, or that many frames have passed; gives the last state.
    Json StepUntil(const std::function<bool(const Json&)>& holds, int frames);
    /// Steps until the level waits for its first touch, with its panels open.
    Json WaitForRunStart(int frames = 60 * 15);

    /// Presses the button and sits through the rewarded ad it shows to its end; presses again, as a player would,
    /// while no ad has loaded yet. False when none came within five seconds.
    bool WatchAdFor(std::string_view button);

    /// The button of that name that can be pressed now.
    static std::optional<Json> Button(const Json& state, std::string_view name);
    /// The coin price that an upgrade card shows on its price face; none on its advertisement face.
    static std::optional<int> PriceOf(const Json& button);

private:
    Path _folder;
    std::uint64_t _seed;
    std::vector<std::pair<std::string, std::string>> _remoteValues;
    std::optional<Path> _settingsFile;
    std::unique_ptr<playtest::Driver> _driver;
};

inline DrivenGame::DrivenGame(const Path& dataFolder, std::uint64_t seed,
                              std::vector<std::pair<std::string, std::string>> remoteValues,
                              std::optional<Path> settingsFile)
    : _folder(dataFolder), _seed(seed), _remoteValues(std::move(remoteValues)), _settingsFile(std::move(settingsFile)) {
    Restart();
}

inline void DrivenGame::Restart() {
    if (_driver && !_driver->HasQuit()) Run("quit");
    _driver.reset();
    app::LaunchOptions options;
    options.dataFolder = _folder;
    options.seed = _seed;
    options.remoteValues = _remoteValues;
    options.settingsFile = _settingsFile;
    _driver = std::make_unique<playtest::Driver>(options);
}

inline Json DrivenGame::Run(std::string_view command) {
    Json answer = _driver->Execute(command);
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << DumpJson(answer);
    return answer;
}

inline Json DrivenGame::StepUntil(const std::function<bool(const Json&)>& holds, int frames) {
    Json state = _driver->State();
    for (int i = 0; i < frames && !holds(state); i += 10) {
        Run("step 10");
        state = _driver->State();
    }
    return state;
}

inline Json DrivenGame::WaitForRunStart(int frames) {
    // The panels open with the level; a few frames more let their openings settle.
    Json state = StepUntil([](const Json& s) { return s["game_state"] == "Init"; }, frames);
    Run("step 30");
    return _driver->State();
}

inline bool DrivenGame::WatchAdFor(std::string_view button) {
    Json shown = _driver->State();
    for (int tries = 0; tries < 10 && shown["ad"].is_null(); ++tries) {
        if (!Button(shown, button)) return false;
        Run(fmt::format("tap {}", button));
        shown = StepUntil([](const Json& s) { return !s["ad"].is_null(); }, 30);
    }
    if (shown["ad"].is_null()) return false;
    const Json closable = StepUntil([](const Json& s) { return Button(s, "ad_close").has_value(); }, 60 * 5);
    if (!Button(closable, "ad_close")) return false;
    Run("tap ad_close");
    Run("step 10");
    return true;
}

inline std::optional<Json> DrivenGame::Button(const Json& state, std::string_view name) {
    for (const Json& button : state["buttons"])
        if (button["name"] == name) return button;
    return std::nullopt;
}

inline std::optional<int> DrivenGame::PriceOf(const Json& button) {
    const std::string text = button["text"].get<std::string>();
    if (!text.ends_with('$')) return std::nullopt;
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, price);
    if (error != std::errc() || end != text.data() + text.size() - 1) return std::nullopt;
    return price;
}

}  // namespace test
