#pragma once

#include "engine/engine.h"
#include "framework/state/game_state.h"

namespace content {

/// Builds the game's cameras under `root`: the render camera with its brain, and the camera manager's state-driven
/// group with one virtual camera per camera state, in the states' order.
void AddCameraRig(engine::GameObject& root);

/// Points the cameras at the ball's camera target whenever the ball brings a new one, and moves the camera state
/// along with the game's state.
class CameraDirector : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowGameState(framework::GameState state);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _lookAt;
};

}  // namespace content
