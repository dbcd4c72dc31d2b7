#include "gameplay/detector/player_detector.h"

#include "framework/helpers/live_objects.h"
#include "gameplay/player/player_manager.h"

#include <cmath>

namespace gameplay {

using framework::HalvexObjectHelper;

void PlayerDetector::OnStart() {
    checkDistance = true;
    if (positioner)
        _computer = positioner->spline;
    else if (follower)
        _computer = follower->spline;
    else {
        engine::Log::Error("{}: Spline positioner or follower is null!", Object().name);
        checkDistance = false;
    }
}

double PlayerDetector::TrackedPercent() const {
    return positioner && !follower ? positioner->Percent() : follower ? follower->Percent() : 0;
}

void PlayerDetector::OnUpdate() {
    if (!_computer) return;
    PlayerManager* ball = PlayerManager::Instance();
    if (!ball) return;
    const double o = TrackedPercent();
    const double b = ball->Percent();
    if (checkDistance && !_isDistanceCheckCompleted && ball->ReadyForBonus &&
        std::abs(_computer->Length(b, o)) <= distanceToEnable) {
        _isDistanceCheckCompleted = true;
        OnDistanceComplete.Raise(*ball, _atPlayerFront);
    }
    _atPlayerFront = o > b;
    if (o <= b && checkFarAway && !_isFarAway && _computer->Length(b, o) >= distanceToFarAway) {
        _isFarAway = true;
        OnFarAway.Raise(*ball);
    }
}

void PlayerDetector::FireOnDistanceComplete() {
    if (PlayerManager* ball = PlayerManager::Instance()) OnDistanceComplete.Raise(*ball, _atPlayerFront);
}

void PlayerDetector::FireOnFarAway() {
    if (PlayerManager* ball = PlayerManager::Instance()) OnFarAway.Raise(*ball);
}

PlayerManager* PlayerDetector::BallOf(const engine::Collider& other) {
    // Only the ball's own colliders count: its bonus collider below it is for the bonus walls alone.
    PlayerManager* ball = nullptr;
    return HalvexObjectHelper::TryToGetObj<PlayerManager>(other.Object().InstanceId(), ball) ? ball : nullptr;
}

void PlayerDetector::OnTriggerEnter(engine::Collider& other) {
    if (!BallOf(other)) return;
    if (PlayerManager* ball = PlayerManager::Instance()) OnContactEnterEvent.Raise(*ball, _atPlayerFront);
}

void PlayerDetector::OnTriggerExit(engine::Collider& other) {
    if (!BallOf(other)) return;
    if (PlayerManager* ball = PlayerManager::Instance()) OnContactExitEvent.Raise(*ball, _atPlayerFront);
}

}  // namespace gameplay
