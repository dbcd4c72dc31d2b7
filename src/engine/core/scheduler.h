#pragma once

#include "engine/core/event.h"
#include "engine/core/wait.h"

#include <functional>

namespace engine {

/// Runs `call` once, after that much game time, unless its owner is gone by then. Hiding the owner does not stop it;
/// disconnecting the result does.
Connection CallAfter(Lifetime owner, double seconds, std::function<void()> call);

template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
Connection CallAfter(Self* owner, double seconds, Method method) {
    return CallAfter(owner, seconds, [owner, method] { (owner->*method)(); });
}

/// Runs `call` near the start of the next frame, in the order posted. The one function that any thread may call.
void PostToMainThread(Lifetime owner, std::function<void()> call);

/// Keeps the waiting tasks and calls for the frame loop.
class Scheduler {
public:
    static void Park(std::shared_ptr<detail::TaskState> task, Wait& wait);
    static void ResumeSoon(std::shared_ptr<detail::TaskState> task);

    static void RunPosted();
    static void RunTasks(Wait::Moment moment);
    static void RunDelayedCalls();
};

}  // namespace engine
