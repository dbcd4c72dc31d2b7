#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    /// The one that the rules of play draw from. Decoration keeps its own, so that it never changes a run.
    static Random& Shared();

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec3 Direction();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace engine
