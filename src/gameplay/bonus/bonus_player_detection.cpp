/*
 * Watches the ball's place along a spline and turns it into events for whatever owns the detector.
 * OnStart picks the spline to measure on, then OnUpdate compares this object's percent with the
 * ball's each frame and raises the near event or the far event, each once at most. The trigger
 * callbacks raise contact events for the ball's bonus collider only, and they pass on the side
 * that OnUpdate last stored.
 */
#include "gameplay/bonus/bonus_player_detection.h"

#include "engine/scene/required_fields.h"
#include "framework/helpers/live_objects.h"
#include "framework/state/game_state.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/player_presentation.h"

#include <cmath>

namespace gameplay {
namespace {

bool InBonus() {
    const framework::GameStateHandler* state = framework::GameStateHandler::Instance();
    return state && state->CurrentState() == framework::GameState::Bonus;
}

}  // namespace

void BonusPlayerDetection::OnStart() {
    checkDistance = true;
    if (positioner)
        _computer = positioner->spline;
    else if (follower)
        _computer = follower->spline;
    if (_computer) return;
    engine::Log::Error("{}: {}", Object().name, MissingTrackerMessage);
    checkDistance = false;
}

double BonusPlayerDetection::TrackedPercent() const {
    // The follower wins when it is set; with neither tracker the percent is 0.
    return positioner && !follower ? positioner->Percent() : follower ? follower->Percent() : 0;
}

void BonusPlayerDetection::OnUpdate() {
    const PlayerManager* ball = PlayerManager::Instance();
    if (!_computer || !ball) return;
    const double own = TrackedPercent();
    const double theirs = ball->Percent();
    // Ordering the two percents gives the same length whichever of the two is ahead.
    const double apart = std::abs(_computer->Length(std::min(own, theirs), std::max(own, theirs)));
    // The flag is set only when every condition holds, so a ball that is near too early is tested
    // again next frame.
    if (checkDistance && !_isDistanceCheckCompleted && ball->ReadyForBonus && InBonus() && apart <= distanceToEnable) {
        _isDistanceCheckCompleted = true;
        OnDistanceComplete.Raise(_atPlayerFront);
        return;
    }
    // With own at 0.6 and the ball at 0.5 this is true, and the far check below waits until the
    // ball has passed.
    _atPlayerFront = own > theirs;
    if (!_atPlayerFront && checkFarAway && !_isFarAway && apart >= distanceToFarAway) {
        _isFarAway = true;
        OnFarAway.Raise();
    }
}

bool BonusPlayerDetection::IsBallBonusCollider(const engine::Collider& other) {
    PlayerBonusCollision* bonusCollision = nullptr;
    return framework::HalvexObjectHelper::TryToGetObj<PlayerBonusCollision>(other.Object().InstanceId(),
                                                                            bonusCollision);
}

void BonusPlayerDetection::OnTriggerEnter(engine::Collider& other) {
    if (IsBallBonusCollider(other)) OnContactEnterEvent.Raise(_atPlayerFront);
}

void BonusPlayerDetection::OnTriggerExit(engine::Collider& other) {
    if (IsBallBonusCollider(other)) OnContactExitEvent.Raise(_atPlayerFront);
}

namespace {

const engine::Requires<BonusPlayerDetection> bonusPlayerDetectionNeeds([](const BonusPlayerDetection& detection,
                                                                          engine::RequiredFields& field) {
    field("positioner or follower", detection.positioner || detection.follower);
});

}  // namespace

}  // namespace gameplay
