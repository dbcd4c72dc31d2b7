/*
 * Hands out one shared container by its asset name, and shrinks a model by a fixed ratio, with a
 * short tween, on each failed eat.
 */
#include "gameplay/player/player_container.h"

#include "engine/tween/tweens.h"

#include <glm/geometric.hpp>

namespace gameplay {

std::shared_ptr<PlayerContainer> PlayerContainer::Find(std::string_view assetName) {
    static const auto container = std::make_shared<PlayerContainer>();
    return assetName == AssetName ? container : nullptr;
}

void PlayerScaleConfigurator::OnCreate() {
    if (targetModel) _currentScale = targetModel->LocalScale();
}

void PlayerScaleConfigurator::OnDisable() {
    _scaler.Kill();
}

void PlayerScaleConfigurator::OnEatFail() {
    if (!targetModel) return;
    // The kill hook snaps the model to the running shrink's target, so this must come before the
    // scale is read and divided.
    _scaler.Kill();
    const engine::Vec3 old = targetModel->LocalScale();
    const engine::Vec3 floor(minScaleValue);
    _currentScale /= MultiplierConst;
    // From 1 the steps are 0.83, 0.69 and 0.58; the fourth would be 0.48, so it becomes 0.5.
    if (glm::length(_currentScale) < glm::length(floor)) _currentScale = floor;
    _scaler = engine::TweenValue<float>(this, 0.0f, 1.0f, ShrinkSeconds, [this, old](float t) {
                  if (targetModel) targetModel->SetLocalScale(engine::Lerp(old, _currentScale, t));
              }).OnKill([this] {
        if (targetModel) targetModel->SetLocalScale(_currentScale);
    });
}

}  // namespace gameplay
