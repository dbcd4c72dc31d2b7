#pragma once

#include "engine/render/particle_system.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/world_text.h"
#include "framework/helpers/live_objects.h"
#include "framework/input/swerve_input.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/obstacles/obstacle_type.h"
#include "gameplay/player/level_text_holder.h"

#include <string_view>

namespace gameplay {

class BonusEndPodium;
class PlayerAnimation;
class PlayerCameraTargetSetter;
class PlayerPhysicHandler;

/// The player's numbered ball: its number level is its score, size and health at once. It applies the hit rules,
/// the death check and the bonus stage's hooks; movement belongs to its ball components.
class PlayerManager : public engine::Component, public framework::IHalvexObject {
public:
    /// A hit below this level costs exactly 1; from it up a hit never kills.
    static constexpr int HitFloorLevel = 5;

    // Template.
    int startNumberLevel = 1;
    engine::Ref<engine::WorldText> numberLevelTextHolder;
    engine::Ref<framework::HorizontalSwerveInputController> playerController;
    engine::Ref<framework::HorizontalSwerveInputController> cameraTargetController;
    engine::Ref<PlayerAnimation> playerAnimation;
    engine::Ref<LevelTextHolder> levelTextHolder;
    engine::Ref<engine::GameObject> trailRoot;
    engine::Ref<engine::GameObject> cameraTarget;
    engine::Ref<PlayerCameraTargetSetter> cameraTargetSetter;
    engine::Ref<engine::GameObject> playerShieldField;

    /// The cached ball, else the first in the scene.
    static PlayerManager* Instance();

    void Init();

    int NumberLevel() const { return _numberLevel; }
    int ShieldCount() const { return _currentShieldCountForLevelEnd; }
    double Percent() const { return _splineFollower ? _splineFollower->Percent() : 0; }
    engine::SplineFollower* Follower() const { return _splineFollower.Get(); }
    void SetFollower(engine::SplineFollower& follower) { _splineFollower = follower; }
    engine::GameObject* FollowerParent() const { return _followerParent.Get(); }
    void SetFollowerParent(engine::GameObject& parent) { _followerParent = parent; }
    engine::GameObject* CameraTarget() const { return cameraTarget.Get(); }
    int InstanceID() const override { return Object().InstanceId(); }
    bool IsDead() const { return _isDead; }
    BallLocomotion* Locomotion() const { return _ballLocomotion; }
    BallScaleHandler* ScaleHandler() const { return _ballScaleHandler; }
    BallManager* GetBallManager() const { return _ballManager; }
    PlayerPhysicHandler* PhysicHandler() const { return _physicHandler; }

    /// True while the ball rides a main road.
    bool ReadyForBonus = true;
    bool inPhysicMode = false;

    void SetNumberLevel(int numberLevel);
    void IncreaseNumberLevel(int amount);
    void DecreaseNumberLevel(int damage);
    void DecreaseNumberLevelWithShield(int damage);
    void SetLevelNumberText(int numberLevel);
    void FireOnNumberLevelChanged() { OnNumberLevelChanged.Raise(_numberLevel); }

    void OnCollectableHit(int collectableAmount);
    void OnBallHit(int ballNumberLevel, int damageAmount, bool atPlayerFront);
    void OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront);
    /// Whether a hit of that kind throws the ball about in a crash.
    static bool Crashes(ObstacleType obstType);
    /// Moves the ball `metres` to its right along the road (negative to the left), within its bound, over a crash's
    /// impulse.
    void SideStep(float metres);

    void OnBonusEnter();
    void OnBonusWallHit();
    /// With the end's active podium, or null in the variant without one.
    void OnBonusEndHit(BonusEndPodium* podium);
    /// Shows the bubble while shields are left: the first wall after the power walls may already have taken the last.
    void PlayAndGetShieldParticles();
    /// The finish-power effect, twice the ball's size; the ball keeps it until `DestroyFinishParticles`.
    std::vector<engine::Ref<engine::ParticleSystem>> PlayAndGetFinishBonusParticles();
    void DestroyFinishParticles();
    /// A speed effect on the ball, for the caller to end.
    std::vector<engine::Ref<engine::ParticleSystem>> CreateAndGetSpeedParticle();
    void CloseText();
    void CloseShieldParticles();
    void StopAllMovement();
    void StopAllMovementForAnimation();
    void ApplyBonusSpeed(float speed);
    float GetSpeed() const;
    float GetDefaultSpeed() const;
    void PlayCrashAnimation(bool atPlayerFront, bool dontRecover);
    void PlayLevelUpParticle();
    void SetNewBounds(float bound);
    void ChangePhysicModeStatus(bool physicEnabled);
    /// Gives the camera target the transform whose heading it copies, and starts it.
    void SetPlayerCameraTargetCopyTransformAndInit(engine::GameObject& copyTransform);
    void DieCheck();

    engine::Event<int> OnNumberLevelChanged;
    engine::Event<float> OnScaleChanged;
    engine::Event<bool> OnPhysicModeChanged;
    /// A named particle set to spawn on the ball ("EatParticle", "DamageParticle", …), for the effects to answer.
    engine::Event<std::string_view> OnParticleRequested;
    /// A named feedback preset to play ("CollectCollectable", "BallCrash", …), for the effects to answer.
    engine::Event<std::string_view> OnFeedbackRequested;
    /// Raised once, when the ball dies.
    engine::Event<> OnDied;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StoreNumberLevel(int numberLevel);
    void Crash(bool atPlayerFront);
    void ResetToStartingSum();
    void OnStartLevelUpgradeTriggered();
    void OnOneTimeSpecialOfferTriggered();
    void OnShieldUpgradeTriggered();
    void OnFirstTouch();
    void HaltFollower();
    void SetInputDisabled(bool isDisabled);

    engine::Ref<engine::SplineFollower> _splineFollower;
    engine::Ref<engine::GameObject> _followerParent;
    BallManager* _ballManager = nullptr;
    BallLocomotion* _ballLocomotion = nullptr;
    BallScaleHandler* _ballScaleHandler = nullptr;
    PlayerPhysicHandler* _physicHandler = nullptr;
    framework::IInputController* _controller = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> _speedParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> _finishBonusParticleList;
    int _numberLevel = 0;
    int _shieldCountForLevelEnd = 0;
    int _currentShieldCountForLevelEnd = 0;
    bool _isInitialized = false;
    bool _isDead = false;
};

}  // namespace gameplay
