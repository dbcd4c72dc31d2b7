/*
 * Scale animations around a remembered resting scale: a label pops up and settles back, and
 * another object follows the size that the player ball announces.
 */
#include "gameplay/player/level_text_holder.h"

#include "engine/tween/tweens.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {

void LevelTextHolder::OnCreate() {
    if (!holderTransform) holderTransform = Object();
    _initialScale = holderTransform->LocalScale();
}

void LevelTextHolder::OnDisable() {
    _impulse.Kill();
    _recovery.Kill();
}

void LevelTextHolder::PlayCollectAnimation() {
    if (!holderTransform) return;
    // Killing a running pop starts its recovery through the kill hook, and completing that puts
    // the label at rest, so quick pickups never add up.
    _impulse.Kill();
    _recovery.Complete();
    _impulse = engine::ScaleTo(*holderTransform, _initialScale + PopGrowth, PopSeconds).OnKill([this] {
        if (holderTransform) _recovery = engine::ScaleTo(*holderTransform, _initialScale, PopSeconds);
    });
}

void ScaleSync::OnStart() {
    _defaultScale = Object().LocalScale();
    // An amount of 0.5 gives the starting scale, since 0.5 * 2 = 1.
    if (PlayerManager* ball = PlayerManager::Instance())
        _scaleChanged = ball->OnScaleChanged.Subscribe(
            this, [this](float amount) { Object().SetLocalScale(_defaultScale * amount * 2.0f); });
}

void ScaleSync::OnDisable() {
    _scaleChanged.Disconnect();
}

}  // namespace gameplay
