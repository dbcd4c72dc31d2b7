/*
 * Turns the flags of a component into its lifecycle callbacks. Refresh compares the state that the
 * flags call for with the one last announced, so a repeated call without a change runs nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/core/task.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

bool Component::IsAwaitingDestruction() const {
    return _isDestroyed || _object->IsAwaitingDestruction();
}

void Component::Destroy() {
    if (!std::exchange(_isDestroyed, true)) World::Get().QueueDestruction(*this);
}

void Component::StopRoutines() {
    StopTasks(this);
}

void Component::Refresh() {
    if (!_isBuilt) return;
    if (!_isCreated && _object->IsActiveInHierarchy() && !IsAwaitingDestruction()) {
        _isCreated = true;
        Call(&Component::OnCreate);
    }
    const bool isLive = _isCreated && _isEnabled && _object->IsActiveInHierarchy();
    if (isLive == _isLive) return;
    // Stored before the callback runs, so a Refresh from inside OnEnable or OnDisable sees the new
    // state and does not announce it twice.
    _isLive = isLive;
    if (isLive && !_isStarted) World::Get().QueueStart(*this);
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    Guarded(typeid(*this), [&] { (this->*callback)(); });
}

}  // namespace engine
