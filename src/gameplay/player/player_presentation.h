#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/helpers/live_objects.h"

#include <functional>

namespace gameplay {

class PlayerManager;

/// The collider that the bonus walls recognise the ball by; it keeps the ball's mapped size.
class PlayerBonusCollision : public engine::Component, public framework::IHalvexObject {
public:
    engine::Ref<engine::SphereCollider> bonusCollisionCollider;
    engine::Ref<PlayerManager> playerManager;

    int InstanceID() const override { return Object().InstanceId(); }
    void FireOnPlayerNumberChange(int level) { UseMappedValue(level); }
    void UseMappedValue(int level);
    /// Clamped to the ball's size range.
    void SetScale(float amount);
    float CurrentScaleAmount() const { return _currentScaleAmount; }
    float MinLevel() const;
    float MaxLevel() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    float _currentScaleAmount = 0.5f;
};

/// The ball's own moves apart from rolling: the hit at a bonus wall, the jump onto a podium and the idle bounce.
class PlayerAnimation : public engine::Component {
public:
    static constexpr float PodiumJumpPower = 4;  ///< Metres above the straight line.
    static constexpr float PodiumJumpSeconds = 0.7f;

    /// What jumps and turns; the model hangs below it.
    engine::Ref<engine::GameObject> animationRoot;

    void PlayHitAnimation();
    /// Jumps onto the podium's interaction point, then hangs the ball there and calls `landed`.
    void PlayBonusPlatformAnimation(engine::GameObject& interactionPoint, std::function<void()> landed);
    void PlayBonusEndAnimation();
    bool IsHitPlaying() const;

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Vec3 _targetTransformDefault{0};
    engine::Tween _hit;
    engine::Tween _idleJump;
    engine::Tween _idleTurn;
};

}  // namespace gameplay
