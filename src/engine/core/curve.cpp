/*
 * Keeps keys sorted by time and evaluates a cubic Hermite between the two around a given time. The
 * constructor, the factories and MoveKey all insert through AddKey, which upholds the order and
 * the uniqueness that Evaluate's search and division rely on.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero below, so only the end key remains.
    if (startTime == endTime) return {{endTime, endValue}};
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The end key goes first because AddKey refuses a second key at the same time: with equal
    // times the end value stays, as in Linear. The zero tangents make the ease.
    return {{endTime, endValue}, {startTime, startValue}};
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) return next->value;
    const Keyframe& from = *(next - 1);
    if (next == _keys.end()) return from.value;

    const float span = next->time - from.time;
    const float u = (time - from.time) / span;
    const float rest = 1 - u;
    // For keys (0, 0) and (1, 1) at u = 0.25, this line gives 0.15625. Tangents of 1 add 0.09375,
    // which makes the straight line's 0.25.
    return from.value + (next->value - from.value) * u * u * (3 - 2 * u) +
           span * u * rest * (from.outTangent * rest - next->inTangent * u);
}

int Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (!std::isfinite(key.time) || (place != _keys.end() && place->time == key.time)) return -1;
    const auto index = static_cast<int>(place - _keys.begin());
    _keys.insert(place, key);
    return index;
}

int Curve::MoveKey(int index, Keyframe key) {
    // A bad index, negative ones included, throws here before anything changes.
    const float oldTime = _keys.at(static_cast<std::size_t>(index)).time;
    RemoveKey(index);
    if (const int moved = AddKey(key); moved >= 0) return moved;
    // The removal freed the old time, so this second insert finds it open.
    key.time = oldTime;
    return AddKey(key);
}

void Curve::RemoveKey(int index) {
    if (index < 0 || std::cmp_greater_equal(index, _keys.size())) throw std::out_of_range("The curve has no such key");
    _keys.erase(_keys.begin() + index);
}

}  // namespace engine
