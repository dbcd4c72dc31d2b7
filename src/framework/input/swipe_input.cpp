/*
 * Records where and when a touch starts and ends, and turns a quick enough, long enough stroke
 * into one of four directions. The component listens to the input manager only while enabled.
 */
#include "framework/input/swipe_input.h"

#include "framework/registry/singleton.h"

#include <array>
#include <utility>

namespace framework {

void SwipeInputController::OnStart() {
    _inputManager = Singleton::Get<InputManager>();
    _isStarted = true;
    Subscribe();
}

void SwipeInputController::OnEnable() {
    // An enable before OnStart has no manager to use yet; OnStart subscribes for that case.
    if (_isStarted) Subscribe();
}

void SwipeInputController::Subscribe() {
    if (!_inputManager) return;
    // Removing first keeps one subscription per event, however often this runs.
    _inputManager->OnStartTouch.Unsubscribe(this);
    _inputManager->OnEndTouch.Unsubscribe(this);
    _inputManager->OnStartTouch.Subscribe(this, &SwipeInputController::StartTouch);
    _inputManager->OnEndTouch.Subscribe(this, &SwipeInputController::EndTouch);
}

void SwipeInputController::OnDisable() {
    if (!_inputManager) return;
    _inputManager->OnStartTouch.Unsubscribe(this);
    _inputManager->OnEndTouch.Unsubscribe(this);
}

void SwipeInputController::StartTouch(InputManager&, const TouchEventArgs& args) {
    if (_disableInput) return;
    _touchStarted = true;
    _startPos = args.Position;
    _startTime = args.Time;
}

void SwipeInputController::EndTouch(InputManager&, const TouchEventArgs& args) {
    if (_disableInput) return;
    _touchStarted = false;
    _endPos = args.Position;
    _endTime = args.Time;
    if (glm::distance(_startPos, _endPos) >= MinimumSwipeDistance && _endTime - _startTime <= MaximumTime)
        DetectDirection();
}

void SwipeInputController::DetectDirection() {
    const engine::Vec2 travel = _endPos - _startPos;
    const float length = glm::length(travel);
    const engine::Vec2 direction = length > 1e-5f ? travel / length : engine::Vec2(0);
    static constexpr std::array<std::pair<engine::Vec2, SwipeType>, 4> Axes{{
        {{0, 1}, SwipeType::Up},
        {{1, 0}, SwipeType::Right},
        {{-1, 0}, SwipeType::Left},
        {{0, -1}, SwipeType::Down},
    }};
    // A unit vector can exceed 0.9 on one axis at most. Travel (30, 10) becomes about (0.95, 0.32)
    // and sets Right; an even diagonal gives 0.71 on two axes, so Swipe keeps its earlier value.
    for (const auto& [axis, type] : Axes)
        if (glm::dot(direction, axis) > DirectionThreshold) Swipe = type;
}

}  // namespace framework
