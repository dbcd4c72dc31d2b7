#pragma once

#include "engine/engine.h"
#include "framework/input/input_manager.h"

namespace framework {

/// Keeps its object under the finger, at its own depth: a tool for trying the touch input in a scene.
class TestInput : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Follow(InputManager& sender, const TouchEventArgs& args);

    engine::Ref<InputManager> _inputManager;
};

}  // namespace framework
