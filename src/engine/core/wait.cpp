/*
 * Builds waits and decides when they are over. Each maker fills in the limits it needs and leaves
 * the rest at values that already pass. Awaiting one suspends the task and parks it with the
 * scheduler, and `await_resume` then throws or lets the task go on.
 */
#include "engine/core/wait.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth of a second make a second, whichever way their sum was rounded.
constexpr double Slack = 1e-6;

Wait At(Wait::Moment moment) {
    Wait wait;
    wait.moment = moment;
    return wait;
}

}  // namespace

Wait Wait::With(Cancellation cancellation) && {
    _cancellation = std::move(cancellation);
    return std::move(*this);
}

bool Wait::IsOver() {
    if (_cancellation && _cancellation->IsCanceled()) return true;
    // The condition is not called until the frame and both times are reached.
    if (Time::Frame() < frame || Time::Now() + Slack < gameTime || Time::Real() + Slack < realTime) return false;
    try {
        return !condition || condition();
    } catch (...) {
        // Kept so that `await_resume` throws it inside the waiting task.
        _error = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const {
    if (_cancellation && _cancellation->IsCanceled()) throw TaskCanceled();
    if (_error) std::rethrow_exception(_error);
}

void Wait::Park(detail::TaskState& task) {
    auto state = task.shared_from_this();
    // When `Suspend` gives false, the coroutine is destroyed and this wait with it, so nothing
    // here may be touched.
    if (state->Suspend()) Scheduler::Park(std::move(state), *this);
}

Wait NextFrame() {
    Wait wait;
    wait.frame = Time::Frame() + 1;
    return wait;
}

Wait NextFixedStep() {
    return At(Wait::Moment::FixedStep);
}

Wait EndOfFrame() {
    return At(Wait::Moment::EndOfFrame);
}

Wait Seconds(double seconds) {
    // The frame limit makes even zero or negative seconds wait.
    Wait wait = NextFrame();
    wait.gameTime = Time::Now() + seconds;
    return wait;
}

Wait RealSeconds(double seconds) {
    Wait wait = NextFrame();
    wait.realTime = Time::Real() + seconds;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

}  // namespace engine
