#pragma once

#include "engine/engine.h"
#include "framework/input/swerve_input.h"

namespace framework {

enum class SwipeType { Left = 0, Right = 1, Up = 2, Down = 3 };

/// Tells a short quick flick's direction in `Swipe`. It raises nothing; a caller reads the result.
class SwipeInputController : public engine::Component, public IInputController {
public:
    static constexpr float MinimumSwipeDistance = 0.2f;  ///< Pixels.
    static constexpr float MaximumTime = 0.1f;           ///< Game seconds.
    /// A direction counts for an axis when its dot product with it is above this.
    static constexpr float DirectionThreshold = 0.9f;

    SwipeType Swipe = SwipeType::Left;

    engine::Event<>& OnFirstTouch() override { return _onFirstTouch; }
    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool isDisabled) override { _disableInput = isDisabled; }
    bool TouchStarted() const override { return _touchStarted; }
    void SetTouchStarted(bool isStarted) override { _touchStarted = isStarted; }
    void StartTouch(InputManager& sender, const TouchEventArgs& args) override;
    void PerformingTouch(InputManager&, const TouchEventArgs&) override {}
    void EndTouch(InputManager& sender, const TouchEventArgs& args) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void DetectDirection();

    engine::Event<> _onFirstTouch;
    engine::Ref<InputManager> _inputManager;
    engine::Vec2 _startPos{0};
    engine::Vec2 _endPos{0};
    float _startTime = 0;
    float _endTime = 0;
    bool _disableInput = false;
    bool _touchStarted = false;
    bool _isStarted = false;
};

}  // namespace framework
