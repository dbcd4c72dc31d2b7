/*
 * Decides from measured frame times when to switch between the two ways of smoothing edges.
 * `Record` fills a ring of recent frames, takes their median once it is full, and compares it, or
 * the cost it predicts for samples, with the display's interval. The caller applies the change
 * returned and passes the new smoothing in from then on.
 */
#include "engine/render/smoothing_governor.h"

#include <algorithm>

namespace engine {

SmoothingGovernor::SmoothingGovernor(double intervalSeconds, Tuning tuning)
    : _interval(intervalSeconds), _tuning(tuning) {
    // The window must hold at least one frame, since `Record` divides by it, and no more than
    // `_frames` has room for.
    _tuning.frames = std::clamp(_tuning.frames, 1, static_cast<int>(MostFrames));
    _tuning.settling = std::max(_tuning.settling, 0);
}

std::optional<EdgeSmoothing> SmoothingGovernor::Record(double frameSeconds, EdgeSmoothing current) {
    _secondsSinceChange += frameSeconds;
    // Negative while settling. With 5 settling frames and 20 measured ones, the sixth call writes
    // slot 0 and the 25th gives the first median; after that the window slides.
    const int index = _count++ - _tuning.settling;
    if (index < 0) return std::nullopt;
    _frames[static_cast<std::size_t>(index % _tuning.frames)] = frameSeconds;
    if (index + 1 < _tuning.frames) return std::nullopt;
    const double median = Median();

    if (current == EdgeSmoothing::Samples) {
        _samplesSeconds = median;
        return median > _interval * _tuning.lowerAbove ? Change(EdgeSmoothing::Filter) : std::nullopt;
    }
    // What samples cost against the filter, from the first frames after the change, when the scene was the same.
    if (index + 1 == _tuning.frames && _samplesSeconds > 0) _samplesPerFilter = _samplesSeconds / median;
    _filterSeconds = median;
    // Opened with the filter, samples are tried once the filter leaves about an interval's room, as after a while.
    if (_samplesPerFilter <= 0)
        return _samplesSeconds <= 0 && median <= _interval * _tuning.retryWithin ? Change(EdgeSmoothing::Samples)
                                                                                 : std::nullopt;
    // With an interval of 16 ms and a ratio of 2, a filter median of 6 ms predicts 12 ms, within
    // 13.6, and changes at once. One of 10 ms predicts 20 ms, within 24, and waits out
    // `retrySeconds`.
    const double expected = median * _samplesPerFilter;
    if (expected <= _interval * _tuning.raiseWithin) return Change(EdgeSmoothing::Samples);
    if (expected <= _interval * _tuning.retryWithin && _secondsSinceChange >= _tuning.retrySeconds)
        return Change(EdgeSmoothing::Samples);
    return std::nullopt;
}

double SmoothingGovernor::Median() const {
    // Works on a copy, because `nth_element` reorders what it is given. Of 20 frames it returns
    // the 11th smallest.
    std::array<double, MostFrames> sorted = _frames;
    const auto end = sorted.begin() + _tuning.frames;
    const auto middle = sorted.begin() + _tuning.frames / 2;
    std::nth_element(sorted.begin(), middle, end);
    return *middle;
}

// Restarts settling and the window. Old entries in `_frames` can stay, as no median is taken
// before all are overwritten.
std::optional<EdgeSmoothing> SmoothingGovernor::Change(EdgeSmoothing to) {
    _count = 0;
    _secondsSinceChange = 0;
    return to;
}

}  // namespace engine
