/*
 * Runs the press, dip and click of a button, and the state of a toggle. A down or up only sets
 * where the dip is heading; the update moves it there in real time, scaling the object and
 * lowering its face, and a click ends in the subclass's OnClicked.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_node.h"

namespace engine {
namespace {

constexpr float DipSeconds = 0.06f;  ///< Real seconds to sink or rise: a paused game still has live buttons.

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* object = &Object(); object; object = object->Parent())
        if (const Group* group = object->Get<Group>(); group && group->IsActiveAndEnabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    // Taken only at rest: on a new press while the face still rises, its lowered position would
    // become the rest.
    if (_dip == 0 && face) _faceRest = face->position.y;
    _isPressed = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Not tied to being interactable, so that a button turned off while held still rises.
    _isPressed = false;
}

void Selectable::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClicked();
}

void Selectable::OnUpdate() {
    const float target = _isPressed ? 1.0f : 0.0f;
    if (_dip == target) return;
    _dip = MoveTowards(_dip, target, Time::RealDelta() / DipSeconds);
    Object().SetLocalScale(Lerp(1.0f, pressedScale, _dip));
    if (face) face->position.y = _faceRest - faceDrop * _dip;
}

void Selectable::OnDisable() {
    _isPressed = false;
    if (_dip == 0) return;
    _dip = 0;
    Object().SetLocalScale(1.0f);
    if (face) face->position.y = _faceRest;
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    // Setting the same value again touches no marks and raises nothing.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowMarks();
    if (notify) OnValueChanged.Raise(isOn);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(_isOn);
    if (offMark) offMark->SetActive(!_isOn);
}

}  // namespace engine
