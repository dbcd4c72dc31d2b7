#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/ball/ball_component.h"

#include <functional>
#include <vector>

namespace gameplay {

/// Turns a ball's number level into its size: the model's scale and height, its colliders and its label's height.
class BallScaleHandler : public BallComponent {
public:
    static constexpr float SmallestAmount = 0.5f;
    static constexpr float LargestAmount = 1.4f;
    /// Used where the level gives 0.
    static constexpr float DefaultMinLevel = 10;
    static constexpr float DefaultMaxLevel = 100;

    engine::Ref<engine::SphereCollider> collider;
    engine::Ref<engine::GameObject> levelTextHolder;
    engine::Ref<engine::GameObject> targetTransform;
    std::vector<engine::Ref<engine::SphereCollider>> extraSphereColliders;

    void Construct() override { SetIsConstructed(true); }

    int NumberLevel() const { return _numberLevel; }
    void SetNumberLevel(int numberLevel);
    void UseMappedValue();
    /// Clamped to the size range.
    void SetScale(float amount);
    void SetLevelTextPositionByScaleValue();
    /// Tweens the size outside the clamp, for shrinking a ball away; `killMethod` runs when it ends or is killed.
    void SetUnboundScaleByTime(float targetScale, float duration, std::function<void()> killMethod);

    float CurrentScaleAmount() const { return _currentScaleAmount; }
    /// The current level's bounds, or the fallback bounds when there is no level.
    float MinLevel() const;
    float MaxLevel() const;
    void SetMinLevel(float value) { _minLevel = value; }
    void SetMaxLevel(float value) { _maxLevel = value; }
    /// Never stored: the roll radius comes from the locomotion's start.
    float CurrentRadius() const { return 0; }
    float CurrentScale() const { return _currentScaleAmount; }

    /// The size amount for a number between the bounds, where a bound of 0 stands for its default.
    static float MappedAmount(float number, float minLevel, float maxLevel);

private:
    void OnStart() override { UseMappedValue(); }
    void OnDisable() override { _shrink.Kill(); }
    void ApplyUnbound(float amount);

    float _currentScaleAmount = SmallestAmount;
    float _minLevel = 0;
    float _maxLevel = 0;
    int _numberLevel = 0;
    engine::Tween _shrink;
};

}  // namespace gameplay
