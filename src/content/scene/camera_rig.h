#pragma once

#include "engine/engine.h"
#include "framework/camera/camera_manager.h"
#include "framework/state/game_state.h"

#include <array>

namespace content {

/// Builds the game's cameras under `root`: the render camera with its brain, and the camera manager's state-driven
/// group with one virtual camera per camera state, in the states' order.
void AddCameraRig(engine::GameObject& root);

/// Points the cameras at the ball's camera target whenever the ball brings a new one, moves the camera state along
/// with the game's state, and backs the cameras off as far as the ball's size, its road and the screen need.
class CameraDirector : public engine::Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Aim();
    void FitToBall();
    void FollowGameState(framework::GameState state);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _lookAt;
    /// Each state's camera's multiple of its follow offset and look-ahead; 0 until a ball is framed, which then takes
    /// it at once.
    std::array<float, framework::CameraStateCount> _distances{};
};

}  // namespace content
