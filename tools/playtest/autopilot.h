#pragma once

#include "engine/core/math.h"

#include <optional>

namespace playtest {

/// Plays the run by touches alone, as a good player would: it puts a finger down to start, then slides it so that the
/// ball rides where the road ahead pays most, eating what it can, dodging obstacles by their width and what would
/// hurt it, taking pads and riding raised rails for their gems. It presses no buttons and lifts the finger outside the
/// run.
class Autopilot {
public:
    /// Called before each frame with the game area's size in pixels; moves the driver's finger through the input.
    void Steer(engine::Vec2 screen);
    /// Lifts the finger if it is down.
    void Release();

private:
    /// The sideways place, in metres from the road's centre, that the road ahead pays most for.
    float BestLane() const;

    std::optional<engine::Vec2> _finger;  ///< Pixels from the bottom left while it is down.
};

}  // namespace playtest
