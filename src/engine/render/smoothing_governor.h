#pragma once

#include "engine/render/display.h"

#include <array>
#include <cstddef>
#include <optional>

namespace engine {

/// Keeps a window at its display's rate by how its edges are smoothed, the costliest step of a frame that a player
/// does not see change: when drawn frames take longer than the display's interval it goes from samples to the edge
/// filter, and back when the frames' cost measured at each step says that samples would fit again. A window that
/// opens with the filter tries samples as soon as the filter's frames leave room. The interface's resolution is never
/// touched.
class SmoothingGovernor {
public:
    struct Tuning {
        /// Frames at one step, after those it leaves out, whose median is that step's cost.
        int frames = 20;
        /// Frames just after a change, left out: a new frame's first draws are slower.
        int settling = 5;
        /// Lowered when the median frame takes this many intervals.
        double lowerAbove = 1.2;
        /// Raised when the cost expected with samples is within this many intervals.
        double raiseWithin = 0.85;
        /// Tried again after this many seconds when the cost expected with samples is within `retryWithin` intervals:
        /// a swap that waits for the display makes a frame look as long as the interval, however little it costs.
        double retrySeconds = 20;
        double retryWithin = 1.5;
    };

    explicit SmoothingGovernor(double intervalSeconds, Tuning tuning);
    explicit SmoothingGovernor(double intervalSeconds) : SmoothingGovernor(intervalSeconds, Tuning{}) {}

    /// One drawn frame's work in seconds, its swap included, at the smoothing it was drawn with; gives a new
    /// smoothing when it is time to change.
    std::optional<EdgeSmoothing> Record(double frameSeconds, EdgeSmoothing current);

    /// The median frame at each step when last measured; zero before.
    double SamplesSeconds() const { return _samplesSeconds; }
    double FilterSeconds() const { return _filterSeconds; }

private:
    static constexpr std::size_t MostFrames = 120;

    std::optional<EdgeSmoothing> Change(EdgeSmoothing to);
    double Median() const;

    double _interval;
    Tuning _tuning;
    std::array<double, MostFrames> _frames{};
    int _count = 0;  ///< Frames recorded at the current step, those left out included.
    double _samplesSeconds = 0;
    double _filterSeconds = 0;
    double _samplesPerFilter = 0;  ///< Zero until both were measured.
    double _secondsSinceChange = 0;
};

}  // namespace engine
