#pragma once

#include "engine/core/event.h"
#include "engine/core/wait.h"

#include <functional>
#include <thread>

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

/// Runs `work` on a thread of its own, for what would hold a frame, and ends on the main thread with its result or its
/// exception. `work` owns what it reads and touches nothing that the main thread uses.
template <class T>
Task<T> OffMainThread(std::function<T()> work) {
    CompletionSource<T> source;
    Task<T> task = source.GetTask();
    // The source travels into the call posted back, so that it is only ever released on the main thread.
    std::thread([work = std::move(work), source = std::move(source)]() mutable {
        std::optional<T> result;
        std::exception_ptr error;
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        PostToMainThread(Lifetime::Process(),
                         [source = std::move(source), result = std::move(result), error = std::move(error)]() mutable {
                             if (error)
                                 source.SetError(std::move(error));
                             else
                                 source.SetResult(std::move(*result));
                         });
    }).detach();
    return task;
}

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
