/*
 * Keeps game time and real time side by side, and `Advance` moves both once per call, so readers
 * between two calls see the same values. The calendar time is separate: it is asked for anew at
 * each call, from the replacement source if one is set.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

double now = 0;
double real = 0;
float delta = 0;
float realDelta = 0;
float timeScale = 1;
std::int64_t frame = 0;
int targetFrameRate = 60;
std::function<std::int64_t()> utcSource;

}  // namespace

double Time::Now() {
    return now;
}
float Time::Delta() {
    return delta;
}
double Time::Real() {
    return real;
}
float Time::RealDelta() {
    return realDelta;
}
std::int64_t Time::Frame() {
    return frame;
}

std::int64_t Time::UtcMilliseconds() {
    using namespace std::chrono;
    return utcSource ? utcSource() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetUtcSource(std::function<std::int64_t()> milliseconds) {
    utcSource = std::move(milliseconds);
}
float Time::Scale() {
    return timeScale;
}
void Time::SetScale(float scale) {
    // A negative scale becomes 0, which halts game time while real time goes on.
    timeScale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() {
    return targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(1, framesPerSecond);
}

void Time::Advance(double realSeconds) {
    // The limit applies before the scale: 0.25 real seconds at scale 2 give 0.1 * 2 = 0.2 game
    // seconds.
    const double gameSeconds = std::min<double>(realSeconds, LongestDelta) * timeScale;
    ++frame;
    real += realSeconds;
    now += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

}  // namespace engine
