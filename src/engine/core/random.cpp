/*
 * Each draw advances the one `_state`, so the number and order of calls decide all later results.
 */
#include "engine/core/random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Range(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, because the span from lowest to highest `int` overflows an `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

Vec3 Random::Direction() {
    // Uniform height spreads directions evenly over the sphere; height 0.6 gives radius 0.8.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace engine
