/*
 * Places coloured road pieces and the finish object along the bonus path, and turns the ball's
 * contact with the finish into an event. BonusEnd::Initialize positions the finish, chooses its
 * look for the variant and starts listening for contact. A contact then moves the ball to the
 * finish and raises OnBonusEndEnter, whose listener can ask for the podium chosen earlier.
 * Distances are metres along the spline passed in.
 */
#include "gameplay/bonus/bonus_end.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {

// The distance is measured along the given path, so the path is set and rebuilt before the
// distance is applied. Only the z scale varies, and the colour goes to all material slots.
void BonusRoad::Initialize(float distance, engine::Spline& path, engine::Color color, float scale) {
    if (splinePositioner) {
        splinePositioner->SetSpline(path);
        splinePositioner->Rebuild();
        splinePositioner->SetDistance(distance);
    }
    if (myRenderer)
        for (std::size_t i = 0; i < myRenderer->MaterialCount(); ++i) myRenderer->GetMaterial(i).SetMainColor(color);
    Object().SetLocalScale({1, 1, scale});
}

void BonusEndPodium::PlayPodiumAnimation() {
    if (myAnimator) myAnimator->CrossFade(Podium, 0);
}

void BonusEnd::Initialize(float distance, engine::Spline& path, bool isDefault, engine::Color color) {
    if (splinePositioner) {
        splinePositioner->SetSpline(path);
        splinePositioner->Rebuild();
        splinePositioner->SetDistance(distance);
    }
    const auto* game = framework::Singleton::Get<framework::GameManager>();
    const int completed = game ? std::max(game->Record().levelEndCompleteCount, 0) : 0;
    // Hiding the whole list first leaves at most one podium showing when the finish is initialised
    // again.
    for (const auto& podium : alternativeObjectList)
        if (podium) podium->Object().SetActive(false);
    if (defaultObject) defaultObject->SetActive(isDefault);
    if (!isDefault && !alternativeObjectList.empty()) {
        // Podiums take turns by the completion count: with 3 podiums and 7 completions, 7 % 3
        // shows index 1. The count is held at 0 or above because a negative one would become a
        // huge unsigned value in the cast.
        _activePodium = alternativeObjectList[static_cast<std::size_t>(completed) % alternativeObjectList.size()];
        if (_activePodium) _activePodium->Object().SetActive(true);
        for (const auto& renderer : alternativeBonusEndRendererList)
            if (renderer) renderer->GetMaterial().SetMainColor(color);
    }
    // The flag keeps a repeated call, made to move the finish, from subscribing a second time.
    if (_isListening || !playerDetection) return;
    _isListening = true;
    playerDetection->OnContactEnterEvent.Subscribe(this, &BonusEnd::BonusEndEnter);
}

void BonusEnd::BonusEndEnter(bool /*atPlayerFront*/) {
    PlayerManager* ball = PlayerManager::Instance();
    // The ball is moved before the event goes out, so listeners run with it at the finish's own
    // percent instead of the point of contact.
    if (ball && ball->Follower() && splinePositioner) ball->Follower()->SetPercent(splinePositioner->Percent());
    framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::BonusPodiumEnter);
    OnBonusEndEnter.Raise(*this);
}

void BonusEnd::PlayHighScoreParticle() {
    for (const auto& particle : highScoreParticleList)
        if (particle) particle->Play();
}

namespace {

const engine::Requires<BonusRoad> bonusRoadNeeds([](const BonusRoad& road, engine::RequiredFields& field) {
    field("myRenderer", road.myRenderer);
    field("splinePositioner", road.splinePositioner);
});

// The animator is not listed here, and PlayPodiumAnimation does nothing without one.
const engine::Requires<BonusEndPodium> bonusEndPodiumNeeds([](const BonusEndPodium& podium,
                                                              engine::RequiredFields& field) {
    field("podiumInteractionTransform", podium.podiumInteractionTransform);
});

const engine::Requires<BonusEnd> bonusEndNeeds([](const BonusEnd& end, engine::RequiredFields& field) {
    field("splinePositioner", end.splinePositioner);
    field("playerDetection", end.playerDetection);
    field("defaultObject", end.defaultObject);
    field("alternativeObjectList", end.alternativeObjectList);
    field("alternativeBonusEndRendererList", end.alternativeBonusEndRendererList);
    field("highScoreParticleList", end.highScoreParticleList);
});

}  // namespace

}  // namespace gameplay
