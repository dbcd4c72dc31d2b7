#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <functional>

namespace engine {

/// Copies share one flag. A wait that was given one throws `TaskCanceled` on the frame after `Cancel`.
class Cancellation {
public:
    void Cancel() const { *_isCanceled = true; }
    bool IsCanceled() const { return *_isCanceled; }

private:
    std::shared_ptr<bool> _isCanceled = std::make_shared<bool>(false);
};

/// Something for a task to `co_await`. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Moment { Frame, FixedStep, EndOfFrame };

    Moment moment = Moment::Frame;
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;

    Wait With(Cancellation cancellation) &&;
    /// Also true when it was cancelled or its condition threw.
    bool IsOver();

    bool await_ready() { return condition && IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Park(*task.promise().state);
    }
    void await_resume() const;

private:
    void Park(detail::TaskState& task);

    std::optional<Cancellation> _cancellation;
    std::exception_ptr _error;
};

Wait NextFrame();
Wait NextFixedStep();
/// After this frame has been drawn; from there, after the next one.
Wait EndOfFrame();
/// Game time. Always lasts until a later frame.
Wait Seconds(double seconds);
/// Real time. Always lasts until a later frame.
Wait RealSeconds(double seconds);
/// Tested at once, then once a frame.
Wait Until(std::function<bool()> condition);

}  // namespace engine
