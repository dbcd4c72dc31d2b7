/*
 * Runs a countdown as a coroutine and formats seconds for countdown texts. `Start` and `Run` both
 * lead into `Tick`, which measures elapsed time from the game clock instead of adding up ticks, so
 * late frames cause no drift. Subscribers follow it through the start, change and end events.
 */
#include "metagame/popups/chronometer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace metagame {

std::shared_ptr<Chronometer> Chronometer::Start(engine::Lifetime host, float targetTime, float tickRate) {
    auto chronometer = std::make_shared<Chronometer>(targetTime, tickRate);
    Run(host, chronometer);
    return chronometer;
}

void Chronometer::Run(engine::Lifetime host, std::shared_ptr<Chronometer> chronometer) {
    Tick(host, std::move(chronometer));
}

engine::Task<> Chronometer::Tick(engine::Lifetime /*host*/, std::shared_ptr<Chronometer> self) {
    self->_startTime = engine::Time::Now();
    self->_currentTime = 0;
    self->OnTickingStart.Raise(*self);
    while (self->_currentTime < self->_targetTime) {
        if (self->_isPaused) {
            // Moving the start along freezes the elapsed time: paused at 2 with the clock at 15,
            // the start becomes 13, so a resume at 15 continues from 2.
            self->_startTime = engine::Time::Now() - self->_currentTime;
            co_await engine::NextFrame();
            continue;
        }
        // The clamp makes the last change report exactly the target, which also ends the loop; the
        // end event follows one tick later.
        self->_currentTime = std::min(static_cast<float>(engine::Time::Now() - self->_startTime), self->_targetTime);
        self->OnChangeTime.Raise(*self, self->_currentTime);
        co_await engine::Seconds(self->_tickRate);
    }
    self->OnTickingEnd.Raise(*self);
}

double Chronometer::GetMappedTime(double min, double max) const {
    return _targetTime == 0 ? max : (max - min) * _currentTime / _targetTime + min;
}

double Chronometer::Map(double x, double inMin, double inMax, double outMin, double outMax) {
    // Input outside the range is extrapolated, not clamped: 30 from 10..20 onto 0..1 gives 2.
    return inMax == inMin ? outMax : (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

std::string TimeHelper::ConvertSecondsToTimerString(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

int TimeHelper::GetRemainingDuration(int targetDuration, int startTime) {
    return std::max(0, targetDuration + startTime - static_cast<int>(engine::Time::Now()));
}

}  // namespace metagame
