#pragma once

#include "framework/helpers/live_objects.h"
#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/ball/ball_scale_handler.h"

namespace gameplay {

/// The registered root of a ball, player or enemy: constructs its locomotion and scale handler and plays its
/// reactions.
class BallManager : public engine::Component, public framework::IHalvexObject {
public:
    int InstanceID() const override { return Object().InstanceId(); }
    BallLocomotion* GetBallLocomotion() const { return _ballLocomotion; }
    BallScaleHandler* GetBallScaleHandler() const { return _ballScaleHandler; }

    void PlayFrontCrashAnimation(bool dontRecover);
    void PlayBackCrashAnimation();
    /// Raises `OnBumpSound` first, which the feedback presets answer with their soft sound.
    void PlayBumpAnimation();
    void PlayGlassHitAnimation();
    void FireOnCrashStarted() { OnCrashStarted.Raise(); }
    void FireOnCrashComplete() { OnCrashComplete.Raise(); }

    engine::Event<> OnCrashStarted;
    engine::Event<> OnCrashComplete;
    engine::Event<> OnBumpSound;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BallScaleHandler* _ballScaleHandler = nullptr;
    BallLocomotion* _ballLocomotion = nullptr;
};

}  // namespace gameplay
