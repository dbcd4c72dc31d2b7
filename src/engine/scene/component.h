#pragma once

#include "engine/core/lifetime.h"

#include <cstdint>

namespace engine {

class Collider;
class GameObject;
struct Collision;

/// A behaviour of an object. Its callbacks, in the order of its life:
///
/// - `OnCreate`: once, when its object is first active and the template or scene around it is wholly built.
/// - `OnEnable` and `OnDisable`: whenever it becomes, or stops being, enabled on an active object.
/// - `OnStart`: once, before its first update.
/// - `OnFixedUpdate`, `OnUpdate`, `OnLateUpdate` and the contacts: while it is enabled and its object active.
/// - `OnDestroy`: at the end of the frame in which it was destroyed, if it was ever created.
class Component : public Owner {
public:
    /// Lower runs first in creation, start and updates; equals run in the order they were added. Set it in the
    /// constructor or the builder.
    int executionOrder = 0;

    GameObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isLive; }
    bool IsAwaitingDestruction() const;

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    /// Stops every task that it owns.
    void StopRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class ContactDispatcher;
    friend class GameObject;
    friend class World;

    struct Steps {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };

    /// Most components have no frame step, and the loop does not visit those.
    template <class T>
    static constexpr Steps StepsOf() {
        using Inherited = void (Component::*)();
        return {!requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; },
        !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
};
}  // namespace engine

/// Runs the creation, enable or disable step that its state now calls for.
void Refresh();
void Call(void (Component::*callback)());

GameObject* _object = nullptr;
std::uint64_t _serial = 0;
Steps _steps;
bool _isEnabled = true;
bool _isBuilt = false;
bool _isCreated = false;
bool _isLive = false;
bool _isStarted = false;
bool _isDestroyed = false;
}
;

}  // namespace engine
