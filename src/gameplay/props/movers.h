#pragma once

#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "framework/input/swerve_input.h"

#include <vector>

namespace gameplay {

/// Loops its target's scale along three curves of time, each axis on its own period: the last key's time.
class Scaler : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetTransform;  ///< Its own object when empty.
    engine::Curve curveX = engine::Curve::Constant(0, 1, 1);
    engine::Curve curveY = engine::Curve::Constant(0, 1, 1);
    engine::Curve curveZ = engine::Curve::Constant(0, 1, 1);
    framework::SwerveUpdateType updateType = framework::SwerveUpdateType::Normal;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Advance(float delta);

    float _timerX = 0, _timerY = 0, _timerZ = 0;
    float _timeLimitX = 0, _timeLimitY = 0, _timeLimitZ = 0;
};

/// Travels a closed loop of waypoints while spinning about its forward axis.
class MoverAndRotator : public engine::Component {
public:
    float moveSpeed = 3;  ///< Metres per second.
    std::vector<engine::Ref<engine::GameObject>> transforms;
    engine::Ref<engine::GameObject> targetTransform;  ///< Its own object when empty.
    float angle = 180;                                ///< Degrees of spin per metre of speed and second.
    /// Spins backwards while heading back or to the left.
    bool rotateByMovement = false;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    std::size_t _index = 0;
    std::size_t _count = 0;
};

/// Moves its target up and down between the heights of two points, keeping its own x and z.
class UpDownMover : public engine::Component {
public:
    static constexpr float ArrivalDistance = 0.1f;  ///< Metres.

    engine::Ref<engine::GameObject> targetTransform;  ///< Its own object when empty.
    engine::Ref<engine::GameObject> upPoint;
    engine::Ref<engine::GameObject> downPoint;
    float speed = 2;  ///< Metres per second.
    bool isLocal = true;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    engine::Task<> MoveUpAndDown();

    engine::GameObject& Target() const { return targetTransform ? *targetTransform : Object(); }
};

}  // namespace gameplay
