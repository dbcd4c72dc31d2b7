/*
 * Narrows the engine's finger events to one finger outside the interface and raises them as start,
 * move and end events. Initialize connects the handlers, and a start that passes the filter sets
 * the flag without which moves and ends are dropped.
 */
#include "framework/input/input_manager.h"

#include "engine/ui/interface.h"

namespace framework {

using engine::Finger;
using engine::Input;

void InputManager::Initialize() {
    if (_isInitialized) return;
    _down = Input::OnFingerDown().Subscribe(this, &InputManager::FingerDown);
    _move = Input::OnFingerMove().Subscribe(this, &InputManager::FingerTouching);
    _up = Input::OnFingerUp().Subscribe(this, &InputManager::FingerUp);
    _isInitialized = true;
}

void InputManager::OnDisable() {
    _down.Disconnect();
    _move.Disconnect();
    _up.Disconnect();
}

bool InputManager::IsRaycastHittingUIObject(engine::Vec2 position) {
    return engine::Interface::IsOverInterface(position);
}

// Overwrites the one stored record and returns a reference to it, so a listener that needs the
// values after the next touch must copy them.
const TouchEventArgs& InputManager::Remember(engine::Vec2 position) {
    _touchEventArgs = {position, static_cast<float>(engine::Time::Now())};
    return _touchEventArgs;
}

bool InputManager::IsCounted(const Finger& finger) const {
    if (_disableInput || Input::TouchCount() > 1 || !_touchStarted || finger.index != 0) return false;
    return !IsRaycastHittingUIObject(finger.position);
}

void InputManager::FingerDown(const Finger& finger) {
    if (_disableInput || Input::TouchCount() > 1 || finger.index != 0) return;
    if (IsRaycastHittingUIObject(finger.position)) return;
    _touchStarted = true;
    OnStartTouch.Raise(*this, Remember(finger.position));
}

void InputManager::FingerTouching(const Finger& finger) {
    if (!IsCounted(finger)) return;
    // A resting finger is still reported, but with the position and time last remembered.
    if (finger.phase != engine::FingerPhase::Stationary) Remember(finger.position);
    OnPerformingTouch.Raise(*this, _touchEventArgs);
}

void InputManager::FingerUp(const Finger& finger) {
    if (!IsCounted(finger)) return;
    OnEndTouch.Raise(*this, Remember(finger.position));
}

}  // namespace framework
