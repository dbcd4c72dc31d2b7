#include "framework/input/follow_finger.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace framework {

void TestInput::OnCreate() {
    _inputManager = engine::FindInScene<InputManager>();
}

// Enabled again, it must not follow each move twice, and hidden it must not follow at all.
void TestInput::OnEnable() {
    if (!_inputManager) return;
    _inputManager->OnPerformingTouch.Unsubscribe(this);
    _inputManager->OnPerformingTouch.Subscribe(this, &TestInput::Follow);
}

void TestInput::OnDisable() {
    if (_inputManager) _inputManager->OnPerformingTouch.Unsubscribe(this);
}

void TestInput::Follow(InputManager&, const TouchEventArgs& args) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const float depth = -camera->Object().Position().z;
    const engine::Vec3 point = camera->ScreenToWorldPoint({args.Position, depth});
    const engine::Vec3 own = Object().Position();
    Object().SetPosition({point.x, point.y, own.z});
}

}  // namespace framework
