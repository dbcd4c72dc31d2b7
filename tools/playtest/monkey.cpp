/*
 * Plays the game with seeded random taps, drags, focus changes and waits until a frame budget is
 * spent or a fault is found. Play alternates Act, which makes one random move, with Look, which
 * reads the state, checks it and keeps the tallies and the set of screens. Act chooses from the
 * state that Look stored, so a Look has to come first. Once a fault is set in _report, Run and
 * Look do nothing more.
 */
#include "playtest/monkey.h"

#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "platform/local/local_mediation.h"
#include "playtest/driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace playtest {
namespace {

using engine::Json;

bool HasButton(const Json& state, std::string_view name) {
    return std::ranges::any_of(state["buttons"], [name](const Json& button) { return button["name"] == name; });
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, int width, int height)
    : _driver(driver), _random(seed), _width(width), _height(height) {}

Monkey::Report Monkey::Play(std::int64_t frames) {
    Look();
    // The budget is tested between actions, so the count can end somewhat above `frames`.
    while (_report.frames < frames && _report.fault.empty() && !_driver.HasQuit()) {
        Act();
        Look();
    }
    if (_driver.HasQuit() && _report.fault.empty()) _report.fault = "the game quit by itself";
    const std::set<std::string> seen = _seen;
    if (_report.fault.empty()) {
        // The last screen has had no successor yet, so it counts as left only if a way out is
        // found now.
        if (TryEveryWayOut())
            _left.insert(_screen);
        else
            _report.fault = fmt::format("nothing leads away from the last screen: {}", _screen);
    }
    _report.screensSeen = static_cast<int>(seen.size());
    _report.screensLeft =
        static_cast<int>(std::ranges::count_if(seen, [&](const auto& s) { return _left.contains(s); }));
    return _report;
}

void Monkey::Act() {
    if (!_state["ad"].is_null() && _random.Range(0, 10) < 7) return HandleAdvertisement();
    // The bounds are cumulative: of 100 rolls, 40 tap, 15 drag, 3 change focus, 4 switch the
    // autopilot, 1 toggles the ads' fill and 37 just let time pass.
    const int roll = _random.Range(0, 100);
    if (roll < 40) return TapAny();
    // While the autopilot steers, a tap takes the place of a drag, which would compete with it for
    // the finger.
    if (roll < 55) return _isAutopilotOn ? TapAny() : Drag();
    if (roll < 58) return ChangeFocus();
    if (roll < 62) {
        _isAutopilotOn = !_isAutopilotOn;
        return Run(_isAutopilotOn ? "auto on" : "auto off", 0);
    }
    if (roll < 63) return ToggleFill();
    const int steps = _random.Range(1, 91);
    Run(fmt::format("step {}", steps), steps);
}

// `frames` is what the caller knows the command to run, not a measurement, so it must match the
// driver: 2 for a tap, 1 for a finger or focus command, 0 for auto. A refusal because the game has
// quit is left for Play to report.
void Monkey::Run(const std::string& command, int frames) {
    if (_driver.HasQuit() || !_report.fault.empty()) return;
    const Json answer = _driver.Execute(command);
    _report.frames += frames;
    if (!answer["ok"].get<bool>() && !_driver.HasQuit())
        _report.fault = fmt::format("\"{}\" failed: {}", command, engine::DumpJson(answer));
}

void Monkey::Tap(const std::string& name) {
    ++_report.taps;
    Run("tap " + name, 2);
}

void Monkey::TapAny() {
    const Json& buttons = _state["buttons"];
    if (buttons.empty()) {
        // Nothing to press: a tap anywhere, as a player would try.
        Run(fmt::format("down {} {}", _random.Range(0, _width), _random.Range(0, _height)), 1);
        Run("up", 1);
        ++_report.taps;
        return;
    }
    Tap(buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))]["name"]);
}

void Monkey::Drag() {
    ++_report.drags;
    Run(fmt::format("down {} {}", _random.Range(0, _width), _random.Range(0, _height)), 1);
    for (int moves = _random.Range(1, 9); moves > 0; --moves) {
        Run(fmt::format("move {} {}", _random.Range(0, _width), _random.Range(0, _height)), 1);
        // A draw of 0 is fine, as the driver accepts "step 0".
        const int steps = _random.Range(0, 6);
        Run(fmt::format("step {}", steps), steps);
    }
    Run("up", 1);
}

void Monkey::ChangeFocus() {
    ++_report.focusChanges;
    Run("focus 0", 1);
    const int steps = _random.Range(0, 181);
    Run(fmt::format("step {}", steps), steps);
    Run("focus 1", 1);
}

void Monkey::HandleAdvertisement() {
    if (HasButton(_state, "ad_skip") && _random.Range(0, 10) < 4) {
        ++_report.adsSkipped;
        return Tap("ad_skip");
    }
    // Watched to the end: a rewarded one counts down before it may be closed.
    for (int waited = 0; waited < 60 * 10 && !HasButton(_state, "ad_close") && _report.fault.empty(); waited += 10) {
        Run("step 10", 10);
        // Run does not refresh _state, so without this the loop would not notice the close button
        // appear.
        _state = _driver.State();
    }
    // After 600 frames without a close button the advertisement is left alone; if it stays, Look's
    // patience runs out and reports it.
    if (!HasButton(_state, "ad_close")) return;
    ++_report.adsWatched;
    Tap("ad_close");
}

void Monkey::ToggleFill() {
    // Only the start of a spell is counted, so switching the fill off and on again adds one.
    _isFillStopped = !_isFillStopped;
    if (_isFillStopped) ++_report.unfilledSpells;
    const std::optional<platform::LocalAdScript> script =
        _isFillStopped ? std::optional(platform::LocalAdScript{.fill = false}) : std::nullopt;
    for (const std::string* unit :
         {&ads::PentraxAdNetworkIDs::BannerAdUnitAndroid, &ads::PentraxAdNetworkIDs::InterstitialAdUnitAndroid,
          &ads::PentraxAdNetworkIDs::RewardedAdUnitAndroid})
        platform::LocalAds().Script(*unit, script);
}

// Taps each button listed at the start, giving each 30 frames, then the middle of the screen, then
// waits, until ScreenOf differs from its first value. This really moves the game on, and _screen
// is left for the next Look to update.
bool Monkey::TryEveryWayOut() {
    const std::string from = ScreenOf(_driver.State());
    const auto hasChanged = [&] { return _driver.HasQuit() || ScreenOf(_driver.State()) != from; };
    const Json buttons = _driver.State()["buttons"];
    for (const Json& button : buttons) {
        Tap(button["name"]);
        Run("step 30", 30);
        if (hasChanged()) return true;
    }
    Run(fmt::format("down {} {}", _width / 2, _height / 2), 1);
    Run("up", 1);
    // A level or a countdown may end by itself.
    for (int wait = 0; wait < 10; ++wait) {
        if (hasChanged()) return true;
        Run("step 600", 600);
    }
    // The tenth wait follows the loop's last test, so the screen is compared once more, after up
    // to 6,000 frames of waiting.
    return hasChanged();
}

void Monkey::Look() {
    if (_driver.HasQuit() || !_report.fault.empty()) return;
    _state = _driver.State();
    if (_state["errors"].get<int>() > 0) {
        _report.fault = fmt::format("{} errors counted, on {}", _state["errors"].get<int>(), ScreenOf(_state));
        return;
    }
    if (_state["coins"].is_number() && _state["coins"].get<double>() < 0) {
        _report.fault = fmt::format("a balance of {} coins", engine::DumpJson(_state["coins"]));
        return;
    }
    if (_state["coins"].is_number()) {
        const int coins = _state["coins"].get<int>();
        // Only falls are summed: a balance going 120, 70, 90 adds 50.
        if (_lastCoins > coins) _report.coinsSpent += _lastCoins - coins;
        _lastCoins = coins;
    }
    if (_state["level"].is_number()) {
        const int level = _state["level"].get<int>();
        // While _lastLevel is 0 a reading only sets the start; after that, going from 5 to 7 adds
        // 2.
        if (_lastLevel > 0 && level > _lastLevel) _report.levelsEnded += level - _lastLevel;
        _lastLevel = level;
    }
    const std::string screen = ScreenOf(_state);
    if (screen != _screen) {
        if (!_screen.empty()) _left.insert(_screen);
        _seen.insert(screen);
        _screen = screen;
        _screenSince = _report.frames;
    } else if (_report.frames - _screenSince > PatientSeconds * 60) {
        if (!TryEveryWayOut())
            _report.fault = fmt::format("no way out after {} s of frames: {}", PatientSeconds, _screen);
        // The attempt has itself run many frames, so the wait starts afresh instead of counting
        // them against this screen.
        _screenSince = _report.frames;
    }
}

std::string Monkey::ScreenOf(const Json& state) {
    std::vector<std::string> names;
    for (const Json& button : state["buttons"]) names.push_back(button["name"]);
    // Sorted and without duplicates, so that the order or number of like buttons makes no new
    // screen: b, a, b gives [a,b]. Positions and texts are left out as well.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return fmt::format("{} {}{} ad:{} [{}]", state["scene"].is_string() ? state["scene"].get<std::string>() : "none",
                       state["game_state"].is_string() ? state["game_state"].get<std::string>() : "-",
                       state["loading"].get<bool>() ? " loading" : "",
                       state["ad"].is_string() ? state["ad"].get<std::string>() : "none", fmt::join(names, ","));
}

}  // namespace playtest
