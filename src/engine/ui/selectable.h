#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectNode;

/// What a finger presses: it dips while held, and acts on a click. Its element needs a graphic that takes touches,
/// on itself or below it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable = true;
    float pressedScale = 0.94f;  ///< Of its object while a finger holds it.
    Ref<RectNode> face;          ///< Sinks by `faceDrop` units while held, onto the button's lip.
    float faceDrop = 0;
    /// Multiplies the colours of everything it draws while not interactable. White leaves it as it is.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.6f};

    bool IsPressed() const { return _isPressed; }
    /// Also false when a group above it is not interactable.
    bool IsInteractable() const;

protected:
    virtual void OnClicked() = 0;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    bool _isPressed = false;
    float _dip = 0;  ///< From 0 at rest to 1 fully pressed.
    float _faceRest = 0;
};

class Button : public Selectable {
public:
    Event<> OnClick;

private:
    void OnClicked() override { OnClick.Raise(); }
};

/// Shows `onMark` when on and `offMark` when off.
class Toggle : public Selectable {
public:
    Ref<GameObject> onMark;
    Ref<GameObject> offMark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn, bool notify = true);

private:
    void OnStart() override { ShowMarks(); }
    void OnClicked() override { SetIsOn(!_isOn); }
    void ShowMarks();

    bool _isOn = false;
};

}  // namespace engine
