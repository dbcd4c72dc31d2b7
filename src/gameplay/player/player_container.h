#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

#include <memory>
#include <string_view>

namespace gameplay {

/// Tuning and hooks of the player ball that the run itself never reads or raises; kept for tools and experiments
/// that call them directly.
class PlayerContainer {
public:
    static constexpr std::string_view AssetName = "Default_Player_Container";

    float maxForwardSpeed = 10;              ///< Metres per second.
    float speedBoostParticleThreshold = 15;  ///< Metres per second.
    int playerLevel = 1;

    float MaxForwardSpeed() const { return maxForwardSpeed; }
    float SpeedBoostParticleThreshold() const { return speedBoostParticleThreshold; }
    int PlayerLevel() const { return playerLevel; }
    void ChangePlayerLevel(int newLevel) { playerLevel = newLevel; }

    engine::Event<> OnUpdate;
    engine::Event<float> OnHorizontalMove;  ///< The sideways difference of the finger, in metres.
    engine::Event<bool> OnWheelDamaged;
    engine::Event<float, float> OnWheelSizeOrSpeedChanged;  ///< Radius in metres, speed in metres per second.
    engine::Event<float, float> OnChangeFriction;           ///< Percent, and game seconds it lasts.
    engine::Event<float> OnChangeAuxiliarySpeed;            ///< Percent.
    engine::Event<> OnEatSuccess;
    engine::Event<> OnEatFail;
    engine::Event<> OnFinish;

    void FireOnUpdate() { OnUpdate.Raise(); }
    void FireOnHorizontalMove(float diff) { OnHorizontalMove.Raise(diff); }
    void FireOnWheelDamaged(bool damaged) { OnWheelDamaged.Raise(damaged); }
    void FireOnWheelSizeOrSpeedChanged(float radius, float speed) { OnWheelSizeOrSpeedChanged.Raise(radius, speed); }
    void FireOnChangeFriction(float percent, float duration) { OnChangeFriction.Raise(percent, duration); }
    void FireOnChangeAuxiliarySpeed(float percent) { OnChangeAuxiliarySpeed.Raise(percent); }
    void FireOnEatSuccess() { OnEatSuccess.Raise(); }
    void FireOnEatFail() { OnEatFail.Raise(); }
    void FireOnFinish() { OnFinish.Raise(); }

    /// The named asset, made with its defaults on first use and shared from then on; null for an unknown name.
    static std::shared_ptr<PlayerContainer> Find(std::string_view assetName);
};

/// Shrinks a model step by step when the ball fails to eat; nothing in the run calls it.
class PlayerScaleConfigurator : public engine::Component {
public:
    /// Each failed eat divides the scale by this.
    static constexpr float MultiplierConst = 1.2f;
    static constexpr float ShrinkSeconds = 0.3f;  ///< Game seconds.

    float maxScaleValue = 1;
    /// The scale never gets shorter than this times (1, 1, 1).
    float minScaleValue = 0.5f;
    engine::Ref<engine::GameObject> targetModel;

    void OnEatFail();
    engine::Vec3 CurrentScale() const { return _currentScale; }

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Vec3 _currentScale{1};
    engine::Tween _scaler;
};

}  // namespace gameplay
