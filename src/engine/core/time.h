#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one clock. It stands still within a frame, and only the frame loop moves it.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame slows the game down instead of making it jump.
    static constexpr float LongestDelta = 0.1f;

    /// Game seconds since the start: they follow the time scale.
    static double Now();
    static float Delta();
    /// Real seconds since the start: they never pause and never jump with the calendar.
    static double Real();
    static float RealDelta();
    static std::int64_t Frame();

    static std::int64_t UtcMilliseconds();
    /// Replaces the system's calendar clock.
    static void SetUtcSource(std::function<std::int64_t()> milliseconds);

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class FrameLoop;
    static void Advance(double realSeconds);
};

}  // namespace engine
