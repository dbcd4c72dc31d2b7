#include "gameplay/detector/player_detector.h"

#include "engine/scene/required_fields.h"
#include "framework/helpers/live_objects.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>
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

void PlayerDetector::OnDisable() {
    StopRoutines();
    // A disabled detector hears no exits, so whatever touches it when it is enabled again enters anew.
    _ballColliders.clear();
    _isExitHeld = false;
}

void PlayerDetector::OnUpdate() {
    if (_isExitHeld) RaiseContactExit();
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
    std::erase_if(_ballColliders, [](const engine::Ref<engine::Collider>& collider) { return !collider; });
    const bool wasTouching = !_ballColliders.empty() || _isExitHeld;
    _isExitHeld = false;
    if (std::ranges::find(_ballColliders, engine::Ref<engine::Collider>(other)) == _ballColliders.end())
        _ballColliders.emplace_back(other);
    if (wasTouching) return;
    if (PlayerManager* ball = PlayerManager::Instance()) OnContactEnterEvent.Raise(*ball, _atPlayerFront);
}

void PlayerDetector::OnTriggerExit(engine::Collider& other) {
    // Known by the colliders that entered: a ball that is switched off may no longer be registered.
    const auto erased = std::erase(_ballColliders, engine::Ref<engine::Collider>(other));
    std::erase_if(_ballColliders, [](const engine::Ref<engine::Collider>& collider) { return !collider; });
    if (erased == 0 || !_ballColliders.empty()) return;
    // Contacts end before new ones begin in a physics step, so the collider the ball has just switched on in place
    // of this one may enter right after this.
    if (!other.IsActiveAndEnabled() && !other.IsAwaitingDestruction()) {
        _isExitHeld = true;
        return;
    }
    RaiseContactExit();
}

void PlayerDetector::RaiseContactExit() {
    _isExitHeld = false;
    if (PlayerManager* ball = PlayerManager::Instance()) OnContactExitEvent.Raise(*ball, _atPlayerFront);
}

namespace {

const engine::Requires<PlayerDetector> playerDetectorNeeds([](const PlayerDetector& detector,
                                                              engine::RequiredFields& field) {
    field("positioner or follower", detector.positioner || detector.follower);
});

}  // namespace

}  // namespace gameplay
