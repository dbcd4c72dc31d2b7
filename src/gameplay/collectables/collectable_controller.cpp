/*
 * Takes a pickup from creation to collection: the authored amount is clamped first, scaled through
 * the game manager at start, and handed to the ball on the first contact that the detector
 * reports. The particles leave the pickup before it is destroyed, so they can outlive it.
 */
#include "gameplay/collectables/collectable_controller.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>

namespace gameplay {

double CollectableController::Percent() const {
    // Cached after the first successful look-up; while none is found, each call searches again.
    if (!_localPositioner) _localPositioner = Object().Get<engine::SplinePositioner>();
    return _localPositioner ? _localPositioner->Percent() : 0;
}

void CollectableController::OnCreate() {
    // Runs before the scaling in OnStart: an authored 25 enters the conversion as 10, and the
    // scaled result is not clamped back to this range.
    amount = std::clamp(amount, SmallestAmount, LargestAmount);
    if (playerDetector) playerDetector->OnContactEnterEvent.Subscribe(this, &CollectableController::Collect);
}

void CollectableController::OnStart() {
    if (auto* game = framework::Singleton::Get<framework::GameManager>())
        amount = engine::Saturate<int>(framework::GeneralHelper::ConvertToScaledScore(amount, *game, true));
}

void CollectableController::Collect(PlayerManager& playerManager, bool /*atPlayerFront*/) {
    // Two contacts can be delivered in the frame of the pickup; it pays once.
    if (_isCollected) return;
    _isCollected = true;
    playerManager.OnCollectableHit(amount);
    PlayParticles();
    Object().Destroy();
}

void CollectableController::PlayParticles() {
    for (const auto& particle : particleList) {
        if (!particle) continue;
        // As a child, the effect would be destroyed together with the pickup.
        particle->Object().SetParent(nullptr);
        for (engine::ParticleSystem* system : particle->Object().GetAllInChildren<engine::ParticleSystem>())
            system->Play();
        // A particle emitted at the very end still gets its lifetime: duration 2 and
        // startLifetime.y 1.5 give 3.5.
        particle->Object().DestroyAfter(particle->duration + particle->startLifetime.y);
    }
}

namespace {

const engine::Requires<CollectableController> collectableControllerNeeds([](const CollectableController& collectable,
                                                                            engine::RequiredFields& field) {
    field("playerDetector", collectable.playerDetector);
});

}  // namespace

}  // namespace gameplay
