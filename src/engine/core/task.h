#pragma once

#include "engine/core/lifetime.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace engine {

/// Thrown from `co_await` when the awaited task was stopped or the wait was cancelled. A task that lets it through
/// ends quietly as cancelled.
struct TaskCanceled : std::runtime_error {
    TaskCanceled() : std::runtime_error("The operation was canceled.") {}
};

/// Stops every task of that owner where it waits. One that is running right now stops at its next wait.
void StopTasks(Lifetime owner);

namespace detail {

/// What a task's handles, its coroutine and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Completed, Failed, Canceled };

    /// Reports a failure that nobody looked at.
    ~TaskState();

    void Begin(std::coroutine_handle<> coroutine, Lifetime owner);
    /// Called by an awaiter as its last act. False when the task was stopped meanwhile: the awaiter is then gone.
    bool Suspend();
    void Resume();
    void Stop();

    void SetError(std::exception_ptr error);
    /// Frees the coroutine and continues the waiters.
    void Finish();
    void AddWaiter(TaskState& waiter);
    void ThrowUnlessCompleted();

    Status GetStatus() const { return _status; }
    Lifetime GetOwner() const { return _owner; }

private:
    void FreeCoroutine();

    std::coroutine_handle<> _coroutine;
    Lifetime _owner;
    const std::type_info* _source = &typeid(TaskState);
    Status _status = Status::Pending;
    Status _outcome = Status::Completed;
    bool _isRunning = false;
    bool _mustStop = false;
    bool _isObserved = false;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<TaskState>> _waiters;
};

template <class T>
struct ValueState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseResult {
    std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<ValueState<void>> state = std::make_shared<ValueState<void>>();
    void return_void() {}
};

template <class First>
Lifetime OwnerOfTask(First& first) {
    if constexpr (std::derived_from<First, Owner>)
        return &first;
    else if constexpr (std::same_as<std::remove_const_t<First>, Lifetime>)
        return first;
    else
        return Lifetime::Process();
}

}  // namespace detail

/// A coroutine: a frame-stepped routine or an asynchronous operation. It starts at once, resumes on the main thread and
/// goes on when its handle is dropped.
///
/// A member coroutine of an `Owner` belongs to that object, and one whose first parameter is a `Lifetime` belongs to
/// that. It ends with its owner, and a component's also ends when its object is hidden. Any other lasts to its end.
/// Take parameters by value, and never write a coroutine as a capturing lambda.
template <class T = void>
class Task {
    using State = detail::ValueState<T>;
    using Status = detail::TaskState::Status;

public:
    struct promise_type : detail::PromiseResult<T> {
        Lifetime owner = Lifetime::Process();

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) : owner(detail::OwnerOfTask(first)) {}

        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        void unhandled_exception() { this->state->SetError(std::current_exception()); }
        auto final_suspend() noexcept {
            struct Finisher : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    self.promise().state->Finish();
                }
            };
            return Finisher{};
        }
    };

    /// No task: it is not running, and must not be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->GetStatus() == Status::Pending; }
    /// True once it has returned, thrown or been stopped.
    bool IsDone() const { return _state && !IsRunning(); }
    /// Ends it where it waits. Whoever awaits it gets `TaskCanceled`.
    void Stop() const {
        if (_state) _state->Stop();
    }
    /// The value of a task that is done; throws what it threw.
    T Result() const {
        _state->ThrowUnlessCompleted();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->AddWaiter(*waiter.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<State> _state;
};

/// Turns a callback into a task. Copies share one outcome, the first that is set; the waiters continue inside that
/// call. When the last copy goes without one, they get `TaskCanceled`.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_link->state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (!GetTask().IsRunning()) return;
        _link->state->value.emplace(std::forward<Value>(value)...);
        _link->state->Finish();
    }

    template <class Exception>
    void SetError(Exception error) const {
        if (!GetTask().IsRunning()) return;
        if constexpr (std::same_as<Exception, std::exception_ptr>)
            _link->state->SetError(std::move(error));
        else
            _link->state->SetError(std::make_exception_ptr(std::move(error)));
        _link->state->Finish();
    }

private:
    struct Link {
        std::shared_ptr<detail::ValueState<T>> state = std::make_shared<detail::ValueState<T>>();
        ~Link() { state->Stop(); }
    };

    std::shared_ptr<Link> _link = std::make_shared<Link>();
};

}  // namespace engine
