/*
 * Maps a ball's number level linearly onto a size amount and applies that one amount as model
 * scale, collider radius and height. Level changes and the start go through the mapping and the
 * clamp in `SetScale`, while the shrink tween writes through `ApplyUnbound`, which has no clamp.
 * Both paths store the amount in `_currentScaleAmount`, from which the next shrink starts.
 */
#include "gameplay/ball/ball_scale_handler.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/level.h"

#include <algorithm>

namespace gameplay {
namespace {

/// Metres between the top of the ball and the label.
constexpr float LabelGap = 0.75f;

}  // namespace

float BallScaleHandler::MappedAmount(float number, float minLevel, float maxLevel) {
    // With both bounds 0 the range is 10 to 100, so 55 gives 0.5 + 45 * 0.9 / 90 = 0.95, while 9
    // gives 0.5 and 101 gives 1.4.
    const float lo = minLevel == 0 ? DefaultMinLevel : minLevel;
    const float hi = maxLevel == 0 ? DefaultMaxLevel : maxLevel;
    if (number < lo) return SmallestAmount;
    // A range without width (refused when a level file loads) would divide by zero: its top is the largest size.
    if (number > hi || hi <= lo) return LargestAmount;
    return SmallestAmount + (number - lo) * (LargestAmount - SmallestAmount) / (hi - lo);
}

void BallScaleHandler::SetNumberLevel(int numberLevel) {
    _numberLevel = numberLevel;
    UseMappedValue();
}

float BallScaleHandler::MinLevel() const {
    const Level* level = Level::Current();
    return level ? level->MinPlayerLevel() : _minLevel;
}

float BallScaleHandler::MaxLevel() const {
    const Level* level = Level::Current();
    return level ? level->MaxPlayerLevel() : _maxLevel;
}

void BallScaleHandler::UseMappedValue() {
    SetScale(MappedAmount(static_cast<float>(_numberLevel), MinLevel(), MaxLevel()));
}

void BallScaleHandler::SetScale(float amount) {
    const float a = std::clamp(amount, SmallestAmount, LargestAmount);
    _currentScaleAmount = a;
    if (targetTransform) targetTransform->SetLocalScale(a).SetLocalPosition({0, a, 0});
    if (collider) {
        // Radius and centre height are equal, so the sphere's lowest point stays at local height 0
        // at every size.
        collider->radius = a;
        collider->center = {0, a, 0};
    }
    for (const auto& extra : extraSphereColliders)
        if (extra) {
            extra->radius = a;
            extra->center = {0, a, 0};
        }
    SetLevelTextPositionByScaleValue();
}

void BallScaleHandler::SetLevelTextPositionByScaleValue() {
    // Twice the amount is the ball's top: at 1.4 the label sits at 2.8 + 0.75 = 3.55.
    if (levelTextHolder) levelTextHolder->SetLocalPosition({0, 2 * _currentScaleAmount + LabelGap, 0});
}

void BallScaleHandler::ApplyUnbound(float amount) {
    _currentScaleAmount = amount;
    if (targetTransform) targetTransform->SetLocalScale(amount).SetLocalPosition({0, amount, 0});
    if (collider) {
        collider->radius = amount;
        collider->center = {0, amount, 0};
    }
}

void BallScaleHandler::SetUnboundScaleByTime(float targetScale, float duration, std::function<void()> killMethod) {
    // Ends a running shrink first, so that two tweens never write the size together; the new one
    // starts from the amount the old one had reached.
    _shrink.Kill();
    _shrink = engine::TweenValue<float>(this, _currentScaleAmount, targetScale, duration,
                                        [this](float amount) { ApplyUnbound(amount); });
    if (killMethod) _shrink.OnKill(std::move(killMethod));
}

namespace {

const engine::Requires<BallScaleHandler> ballScaleHandlerNeeds([](const BallScaleHandler& scale,
                                                                  engine::RequiredFields& field) {
    field("collider", scale.collider);
    field("levelTextHolder", scale.levelTextHolder);
    field("targetTransform", scale.targetTransform);
});

}  // namespace

}  // namespace gameplay
