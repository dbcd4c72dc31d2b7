#pragma once

#include "engine/engine.h"

namespace gameplay {

class PlayerManager;

/// The point the cameras follow: it rides with the ball and keeps a fixed downward look that leans with the road's
/// climbs and dips.
class PlayerCameraTargetSetter : public engine::Component {
public:
    /// Degrees of downward look on a level road.
    static constexpr float RestingPitch = 25;

    /// The ball holder, whose yaw and roll the target copies.
    engine::Ref<engine::GameObject> copyTransformRotation;

    void Init();
    void SetVerticalAngleValueByDelta();
    PlayerManager* GetPlayerManager() const { return _playerManager.Get(); }
    void SetPlayerManager(PlayerManager& ball) { _playerManager = ball; }
    engine::GameObject* CopyTransformRotation() const { return copyTransformRotation.Get(); }

    /// Raised by `Init` with the target, for the cameras to follow it.
    engine::Event<engine::GameObject&> OnTargetReady;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool InPhysicMode() const;

    engine::Ref<PlayerManager> _playerManager;
    bool _isInitialized = false;
    float _oldCopyAngle = 0;
    int _frameCount = 0;
};

}  // namespace gameplay
