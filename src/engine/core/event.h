#pragma once

#include "engine/core/lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct Subscription {
    Lifetime owner;
};
}  // namespace detail

/// Lets a subscriber leave early. Dropping it changes nothing: a subscription ends with its owner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Subscription> subscription) : _subscription(std::move(subscription)) {}

    bool IsConnected() const {
        const auto subscription = _subscription.lock();
        return subscription && subscription->owner.IsAlive();
    }
    void Disconnect() {
        if (const auto subscription = _subscription.lock()) subscription->owner = {};
    }

private:
    std::weak_ptr<detail::Subscription> _subscription;
};

/// Calls its handlers in the order they subscribed. While it is being raised, a handler that joins waits for the next
/// raise, one that leaves is skipped, and destroying the event ends the raise. An exception goes to the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Connection Subscribe(Lifetime owner, Handler handler) {
        if (!_state) _state = std::make_shared<State>();
        if (_state->entries.size() == _state->entries.capacity()) _state->DropEnded();
        return Connection(_state->entries.emplace_back(std::make_shared<Entry>(Entry{{owner}, std::move(handler)})));
    }

    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    Connection Subscribe(Self* owner, Method method) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of that owner.
    void Unsubscribe(Lifetime owner) {
        if (!_state) return;
        for (const auto& entry : _state->entries)
            if (entry->owner == owner) entry->owner = {};
    }

    void Clear() {
        if (!_state) return;
        for (const auto& entry : _state->entries) entry->owner = {};
    }

    bool HasSubscribers() const {
        return _state && std::ranges::any_of(_state->entries, [](const auto& entry) { return entry->owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        if (!_state) return;
        const Raising raising(_state);
        const auto& entries = raising.state->entries;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i)
            if (Entry& entry = *entries[i]; entry.owner.IsAlive()) entry.handler(args...);
    }

private:
    struct Entry : detail::Subscription {
        Handler handler;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int raises = 0;

        void DropEnded() {
            if (raises == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        }
    };

    struct Raising {
        std::shared_ptr<State> state;

        explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raises; }
        ~Raising() {
            --state->raises;
            state->DropEnded();
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
