#pragma once

#include "engine/engine.h"

#include <memory>

namespace metagame {

/// Counts scaled game time up to a target in ticks, as a routine of its host: it stops early when the host is hidden
/// or destroyed. It cannot be restarted; make a new one. Made only through `Start`, which keeps it alive while it
/// ticks.
class Chronometer : public std::enable_shared_from_this<Chronometer> {
public:
    static constexpr float DefaultTickRate = 0.1f;

    static std::shared_ptr<Chronometer> Start(engine::Lifetime host, float targetTime,
                                              float tickRate = DefaultTickRate);
    /// Starts one made beforehand, so that its first events reach subscribers. Its first tick is at once.
    static void Run(engine::Lifetime host, std::shared_ptr<Chronometer> chronometer);

    float CurrentTime() const { return _currentTime; }
    float TargetTime() const { return _targetTime; }
    float TickRate() const { return _tickRate; }
    bool IsPaused() const { return _isPaused; }
    /// Paused time does not count.
    void Pause(bool status) { _isPaused = status; }

    /// From `min` at the start to `max` at the target.
    double GetMappedTime(double min, double max) const;
    static double Map(double x, double inMin, double inMax, double outMin, double outMax);
    void FireChangeTime(float time) { OnChangeTime.Raise(*this, time); }

    engine::Event<Chronometer&, float> OnChangeTime;
    engine::Event<Chronometer&> OnTickingStart;
    engine::Event<Chronometer&> OnTickingEnd;

    Chronometer(float targetTime, float tickRate) : _targetTime(targetTime), _tickRate(tickRate) {}

private:
    static engine::Task<> Tick(engine::Lifetime host, std::shared_ptr<Chronometer> self);

    float _currentTime = 0;
    float _targetTime;
    float _tickRate;
    double _startTime = 0;  ///< Game time at which the current time was 0.
    bool _isPaused = false;
};

/// Countdown texts.
struct TimeHelper {
    /// Minutes and two-digit seconds: 75 gives "1:15".
    static std::string ConvertSecondsToTimerString(int seconds);
    /// Whole seconds left of a duration that started at `startTime` seconds of game time; never below 0.
    static int GetRemainingDuration(int targetDuration, int startTime);
};

}  // namespace metagame
