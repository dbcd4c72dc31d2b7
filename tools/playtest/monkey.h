#pragma once

#include "engine/core/json.h"
#include "engine/core/random.h"

#include <cstdint>
#include <set>
#include <string>

namespace playtest {

class Driver;

/// Plays the game as a careless player does: random taps on whatever can be pressed, drags anywhere, the window losing
/// and regaining focus, the autopilot now and then so that levels end and coins come, advertisements watched to the
/// end, skipped, or left unfilled for a while. After every action it checks the game: no counted error, no negative
/// balance, and no screen that stays unchanged while everything on it is pressed.
class Monkey {
public:
    /// What one monkey did and found.
    struct Report {
        std::int64_t frames = 0;
        int screensSeen = 0;  ///< Distinct screens: scene, game state, advertisement and pressable buttons.
        int screensLeft = 0;  ///< Of those, the ones that some action led away from.
        int taps = 0;
        int drags = 0;
        int focusChanges = 0;
        int adsWatched = 0;
        int adsSkipped = 0;
        int unfilledSpells = 0;  ///< Times the advertisements stopped filling.
        int levelsEnded = 0;     ///< Times the record's level number rose.
        int coinsSpent = 0;      ///< The balance's falls, summed: what was bought.
        std::string fault;       ///< Empty while the game held.
    };

    /// Game seconds of frames a screen may stay the same before every way out of it is tried.
    static constexpr int PatientSeconds = 60;

    Monkey(Driver& driver, std::uint64_t seed, int width, int height);

    /// Plays about that many frames (a little more: the last action finishes), and stops at the first fault. Ends by
    /// checking that the screen it stopped on can be left.
    Report Play(std::int64_t frames);

private:
    void Act();
    void Run(const std::string& command, int frames);
    void Tap(const std::string& name);
    void TapAny();
    void Drag();
    void ChangeFocus();
    void HandleAdvertisement();
    void ToggleFill();
    /// Presses each button in turn, then the screen's middle, then waits, until the screen changes. False when none
    /// did.
    bool TryEveryWayOut();
    /// Reads the state, and sets the report's fault when the game no longer holds.
    void Look();
    static std::string ScreenOf(const engine::Json& state);

    Driver& _driver;
    engine::Random _random;
    int _width;
    int _height;
    bool _isAutopilotOn = false;
    bool _isFillStopped = false;
    engine::Json _state;
    std::string _screen;
    std::int64_t _screenSince = 0;  ///< The frame on which the screen last changed.
    int _lastLevel = 0;
    int _lastCoins = -1;  ///< Unknown outside the game scene.
    std::set<std::string> _seen;
    std::set<std::string> _left;
    Report _report;
};

}  // namespace playtest
