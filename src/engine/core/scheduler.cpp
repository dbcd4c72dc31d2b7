/*
 * Keeps parked tasks, delayed calls and posted calls in process-wide queues until the matching
 * `Run` method is called. Tasks wait in one queue per moment and are resumed from there. Calls run
 * through `Call::Run`, which drops those whose owner is gone.
 */
#include "engine/core/scheduler.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"

#include <array>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct ParkedTask {
    std::shared_ptr<detail::TaskState> task;
    Wait* wait;  ///< Lives in the task's coroutine; null for a task that is due at once.
};

struct Call : detail::Subscription {
    std::function<void()> call;
    Wait wait;

    void Run() {
        // Emptying the owner first marks the call as spent, so it cannot run twice, even if it
        // re-enters the scheduler.
        const Lifetime caller = std::exchange(owner, {});
        if (caller.IsAlive()) Guarded(caller.OwnerType(), call);
    }
};

// `postedMutex` guards `posted` alone; the other queues have no lock and belong to the main
// thread.
struct Queues {
    std::array<std::vector<ParkedTask>, 3> parked;
    std::vector<std::shared_ptr<Call>> delayed;
    std::mutex postedMutex;
    std::vector<Call> posted;
};

std::vector<ParkedTask>& ParkedAt(Wait::Moment moment) {
    return Immortal<Queues>().parked[static_cast<std::size_t>(moment)];
}

}  // namespace

Connection CallAfter(Lifetime owner, double seconds, std::function<void()> call) {
    auto delayed = std::make_shared<Call>(Call{{owner}, std::move(call), Seconds(seconds)});
    return Connection(Immortal<Queues>().delayed.emplace_back(std::move(delayed)));
}

void PostToMainThread(Lifetime owner, std::function<void()> call) {
    Queues& queues = Immortal<Queues>();
    const std::scoped_lock lock(queues.postedMutex);
    queues.posted.push_back({{owner}, std::move(call), {}});
}

void Scheduler::Park(std::shared_ptr<detail::TaskState> task, Wait& wait) {
    ParkedAt(wait.moment).push_back({std::move(task), &wait});
}

void Scheduler::ResumeSoon(std::shared_ptr<detail::TaskState> task) {
    ParkedAt(Wait::Moment::Frame).push_back({std::move(task), nullptr});
}

void Scheduler::RunPosted() {
    Queues& queues = Immortal<Queues>();
    std::vector<Call> calls;
    {
        // Swapping under the lock lets the calls run without it, so they may post again; those
        // wait for the next `RunPosted`.
        const std::scoped_lock lock(queues.postedMutex);
        calls.swap(queues.posted);
    }
    for (Call& call : calls) call.Run();
}

void Scheduler::RunTasks(Wait::Moment moment) {
    auto& parked = ParkedAt(moment);
    // The count is fixed up front: a task that parks again while resumed lands behind it and waits
    // for the next pass.
    for (std::size_t i = 0, count = parked.size(); i < count; ++i) {
        // A copy, since `Resume` may grow the vector and move its entries.
        const ParkedTask entry = parked[i];
        const bool isWaiting = entry.task->GetStatus() == detail::TaskState::Status::Pending;
        if (isWaiting && entry.wait && !entry.wait->IsOver()) continue;
        parked[i].task = nullptr;
        entry.task->Resume();
    }
    std::erase_if(parked, [](const ParkedTask& entry) { return !entry.task; });
}

void Scheduler::RunDelayedCalls() {
    auto& delayed = Immortal<Queues>().delayed;
    for (std::size_t i = 0, count = delayed.size(); i < count; ++i)
        if (Call& call = *delayed[i]; call.wait.IsOver()) call.Run();
    // Drops the calls that ran, whose owner is now empty, along with those whose owner ended.
    std::erase_if(delayed, [](const auto& call) { return !call->owner.IsAlive(); });
}

}  // namespace engine
