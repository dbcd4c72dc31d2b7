/*
 * Carries a task from its start to its end. `Begin` lists the coroutine as live, `Suspend` and
 * `Resume` mark when it waits and runs, and either `Finish` or `Stop` settles the status, frees
 * the coroutine and hands on to the waiters. `StopTasks` finds an owner's tasks through the shared
 * live list.
 */
#include "engine/core/task.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Plain pointers: `Begin` adds a state and `FreeCoroutine` takes it out.
struct LiveCoroutines : std::vector<detail::TaskState*> {};

}  // namespace

void StopTasks(Lifetime owner) {
    // Stopping one task runs the destructors of its locals, which may start or stop others.
    std::vector<std::shared_ptr<detail::TaskState>> owned;
    for (detail::TaskState* task : Immortal<LiveCoroutines>())
        if (task->GetOwner() == owner) owned.push_back(task->shared_from_this());
    for (const auto& task : owned) task->Stop();
}

namespace detail {

TaskState::~TaskState() {
    if (_status == Status::Failed && !_isObserved) Errors::Report(*_source, _error);
}

void TaskState::Begin(std::coroutine_handle<> coroutine, Lifetime owner) {
    _coroutine = coroutine;
    _owner = owner;
    _isRunning = true;
    // With a dead owner the coroutine still runs up to its first wait, where `Suspend` stops it.
    _mustStop = !owner.IsAlive();
    if (owner != Lifetime::Process()) _source = &owner.OwnerType();
    Immortal<LiveCoroutines>().push_back(this);
}

bool TaskState::Suspend() {
    _isRunning = false;
    if (!_mustStop) return true;
    Stop();
    return false;
}

void TaskState::Resume() {
    if (_status != Status::Pending) return;
    // The coroutine holds a reference to this state and may be destroyed before `resume` returns.
    const auto self = shared_from_this();
    _isRunning = true;
    _coroutine.resume();
}

void TaskState::Stop() {
    if (_status != Status::Pending) return;
    // A running coroutine cannot be destroyed under itself, so the stop waits for `Suspend`.
    if (_isRunning) {
        _mustStop = true;
        return;
    }
    const auto self = shared_from_this();
    // Set before the locals are destroyed, so that a nested `Stop` returns at once.
    _status = Status::Canceled;
    FreeCoroutine();
    // Tasks are mostly stopped from destructors, which is no place for other code to run.
    for (auto& waiter : std::exchange(_waiters, {})) Scheduler::ResumeSoon(std::move(waiter));
}

void TaskState::SetError(std::exception_ptr error) {
    _error = std::move(error);
    try {
        std::rethrow_exception(_error);
    } catch (const TaskCanceled&) {
        // Kept apart from `_status`, which stays pending until `Finish`.
        _outcome = Status::Canceled;
    } catch (...) {
        _outcome = Status::Failed;
    }
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    _status = _outcome;
    FreeCoroutine();
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
}

void TaskState::AddWaiter(TaskState& waiter) {
    _waiters.push_back(waiter.shared_from_this());
    // This may stop the waiter at once; a later `Resume` then finds it no longer pending.
    waiter.Suspend();
}

void TaskState::ThrowUnlessCompleted() {
    _isObserved = true;
    if (_status == Status::Pending) throw std::logic_error("Asked for the result of a task that is still running");
    if (_status == Status::Canceled) throw TaskCanceled();
    if (_status == Status::Failed) std::rethrow_exception(_error);
}

void TaskState::FreeCoroutine() {
    if (!_coroutine) return;
    std::erase(Immortal<LiveCoroutines>(), this);
    // The handle is cleared before `destroy`, so a nested call finds nothing to free.
    std::exchange(_coroutine, {}).destroy();
}

}  // namespace detail
}  // namespace engine
