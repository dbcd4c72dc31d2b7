#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/render/display.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace playtest {

/// Who holds the finger during a run.
enum class Steering {
    Autopilot,  ///< The driver's autopilot.
    Middle,     ///< A finger put down in the middle and never moved: the ball rolls down the road's centre.
    Random,     ///< A finger that drifts to new places drawn from the run's seed.
};

/// One level played from a fresh data folder whose record stands at that level, with no upgrades.
struct LevelRun {
    int level = 1;                ///< As the player sees it: 1 is the first; of the random list, its first is 1.
    bool fromRandomList = false;  ///< The random list's level, played once the designed ones are done.
    Steering steering = Steering::Autopilot;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    int width = 540;  ///< The window's, in pixels.
    int height = 960;
    std::vector<std::pair<std::string, std::string>> remoteValues;
    double mostSeconds = 90;  ///< Game seconds from the first touch after which the run counts as stuck.
    /// How the pictures smooth their edges, from the display's opening.
    engine::EdgeSmoothing smoothing = engine::EdgeSmoothing::Samples;
    /// Given the driver's state after each frame of the run, when set.
    std::function<void(const engine::Json&)> onFrame;
};

enum class Outcome {
    Won,     ///< The bonus stage ended the level.
    Failed,  ///< The ball ran out of numbers.
    Stuck,   ///< Neither, in time, or the ball stopped on the road.
    Fell,    ///< The ball dropped off the world.
};

struct LevelResult {
    Outcome outcome = Outcome::Stuck;
    int bonusNumber = 0;  ///< The ball's number as it entered the bonus stage; 0 if it never did.
    int coins = 0;        ///< The balance at the end.
    int errors = 0;       ///< Exceptions that left a callback.
    double seconds = 0;   ///< Game seconds from the first touch to the end.
};

std::string_view OutcomeName(Outcome outcome);

/// Plays the run to its end in `dataFolder`, which it fills.
LevelResult PlayLevel(const LevelRun& run, const engine::Path& dataFolder);

}  // namespace playtest
