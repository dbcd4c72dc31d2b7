#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/registry/initializable.h"

namespace framework {

struct TouchEventArgs {
    engine::Vec2 Position{0};  ///< Screen pixels from the bottom left.
    float Time = 0;            ///< Game seconds when it was reported.
};

/// The game scene's one source of touches: one finger only, never while two are down, and never over the interface.
/// Moves and ends are reported only once a start has been.
class InputManager : public engine::Component, public IInitializable {
public:
    void Initialize() override;

    bool DisableInput() const { return _disableInput; }
    void SetDisableInput(bool isDisabled) { _disableInput = isDisabled; }
    void ListenInputStatus(bool status) { _disableInput = status; }
    const TouchEventArgs& LastTouchEventArgs() const { return _touchEventArgs; }
    static bool IsRaycastHittingUIObject(engine::Vec2 position);

    engine::Event<InputManager&, const TouchEventArgs&> OnStartTouch;
    engine::Event<InputManager&, const TouchEventArgs&> OnPerformingTouch;
    engine::Event<InputManager&, const TouchEventArgs&> OnEndTouch;

private:
    void OnDisable() override;
    void FingerDown(const engine::Finger& finger);
    void FingerTouching(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    /// The one-finger and interface rules shared by moves and ends.
    bool IsCounted(const engine::Finger& finger) const;
    const TouchEventArgs& Remember(engine::Vec2 position);

    TouchEventArgs _touchEventArgs;
    engine::Connection _down;
    engine::Connection _move;
    engine::Connection _up;
    bool _touchStarted = false;
    bool _disableInput = false;
    bool _isInitialized = false;
};

}  // namespace framework
