#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Owner;

/// Names an owner without keeping it alive. Subscriptions, tasks, tweens and delayed calls take one and end with it.
class Lifetime {
public:
    /// One that is already over.
    Lifetime() = default;
    Lifetime(const Owner* owner);

    /// For what belongs to no object: it lasts as long as the process.
    static Lifetime Process() { return {0, 1}; }

    bool IsAlive() const;
    /// The owner's class, for error reports.
    const std::type_info& OwnerType() const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` can point to and that can own subscriptions, tasks, tweens and delayed calls.
/// Main thread only.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

protected:
    /// Ends all that this owns, now. A destructor calls it first when its tasks' locals still use its members.
    void EndLifetime();

private:
    friend class Lifetime;
    Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Owner* owner) : Lifetime(owner ? owner->_lifetime : Lifetime()) {}

[[noreturn]] void ThrowDeadReference();

/// A pointer that tests false once its target is gone, and throws if it is used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target) {}
    Ref(T& target) : Ref(&target) {}
    /// For a target seen through an interface that is not itself an `Owner`.
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(lifetime) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    /// Null when unset or gone.
    T* Get() const { return _target && _lifetime.IsAlive() ? _target : nullptr; }
    Lifetime GetLifetime() const { return _lifetime; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowDeadReference();
        return target;
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
