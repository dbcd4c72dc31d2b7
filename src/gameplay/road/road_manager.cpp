/*
 * Moves the ball's follower from one spline to another while the game is running. The player may
 * be made before or after this object starts, so TakePlayer runs from the holder's event or from
 * OnStart. OnUpdate then tests the transitions that leave the current road; Check decides whether
 * the ball is in the window and on the right side, and Switch does the move between a started and
 * an ended event, which stop and resume the input controllers.
 */
#include "gameplay/road/road_manager.h"

#include "engine/scene/world.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "framework/state/game_state.h"
#include "gameplay/player/player_holder.h"

#include <algorithm>

namespace gameplay {
namespace {

engine::Ref<RoadManager>& Cached() {
    static engine::Ref<RoadManager> cached;
    return cached;
}

bool IsLive(const engine::Spline* spline) {
    return spline && spline->IsActiveAndEnabled();
}

}  // namespace

RoadManager* RoadManager::Instance() {
    // One of the level being replaced does not count.
    if (!Cached() || Cached()->IsAwaitingDestruction()) Cached() = engine::FindInScene<RoadManager>();
    return Cached().Get();
}

void RoadManager::OnCreate() {
    Cached() = this;
    if (PlayerHolder* holder = PlayerHolder::Instance())
        holder->OnPlayerCreated.Subscribe(this, &RoadManager::TakePlayer);
}

void RoadManager::TakePlayer() {
    PlayerHolder* holder = PlayerHolder::Instance();
    if (!holder) return;
    _playerFollower = holder->Follower();
    _playerManager = holder->GetPlayerManager();
    if (!_playerManager) return;
    // The swerve input stops during a switch and goes on from the ball's new place.
    for (const auto& controller : {_playerManager->playerController, _playerManager->cameraTargetController}) {
        if (!controller) continue;
        OnRoadTransitionStarted.Subscribe(controller.Get(),
                                          [controller] { controller->DisableInputByRoadTransition(); });
        OnRoadTransitionEnded.Subscribe(controller.Get(), [controller](engine::Vec3 position) {
            controller->EnableInputByRoadTransition(position);
        });
    }
}

void RoadManager::OnStart() {
    if (!playerBallSettings) playerBallSettings = BallSettings::Find(BallSettings::PlayerAssetName);
    _transitionsEnabled = !roadTransitions.empty();
    // The first entry's source is taken as the starting road, so the list has to begin with a
    // transition that leaves it.
    if (_transitionsEnabled) _currentComputer = roadTransitions.front().fromComputer;
    if (!_playerManager && PlayerHolder::Instance() && PlayerHolder::Instance()->GetPlayerManager()) TakePlayer();
}

void RoadManager::OnUpdate() {
    const auto* state = framework::GameStateHandler::Instance();
    if (!_transitionsEnabled || !state || state->CurrentState() != framework::GameState::InGame) return;
    if (!_playerManager || !_playerFollower) return;
    for (const RoadTransition& transition : roadTransitions) {
        if (!IsLive(transition.FromComputer()) || !IsLive(transition.ToComputer())) continue;
        // _currentComputer changes inside this loop, so after a switch a later entry leaving the
        // new road can still match in the same frame.
        if (transition.fromComputer != _currentComputer) continue;
        if (Check(transition)) Switch(transition);
    }
}

bool RoadManager::Check(const RoadTransition& transition) {
    const double p = _playerFollower->Percent();
    const float x = _playerManager->Object().LocalPosition().x;
    // A ball at exactly x 0 passes only a centre transition.
    const bool sidePasses = transition.center || (transition.left ? x < 0 : x > 0);
    if (!sidePasses || p < transition.transitionBeginPercent) return false;
    const engine::Spline& spline = *_playerFollower->spline;
    // Measured in length, not percent: with the begin point 100 metres along and a distance of 3,
    // a ball at 102 switches and one at 104 is too late.
    const double travelled = spline.Length(0, p) - spline.Length(0, transition.transitionBeginPercent);
    return travelled <= transition.transitionDistanceByMeter;
}

void RoadManager::Switch(const RoadTransition& transition) {
    engine::GameObject& ball = _playerManager->Object();
    engine::GameObject* target = _playerManager->CameraTarget();
    // World positions are taken before the follower jumps, as the jump can carry ball and camera
    // target with it.
    const engine::Vec3 gp = ball.Position();
    const engine::Vec3 gc = target ? target->Position() : gp;
    OnRoadTransitionStarted.Raise();
    _playerManager->ReadyForBonus = !transition.toSideRoad;
    if (transition.toSideRoad) framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::SideRoadEnter);
    _playerManager->ApplyBonusSpeed(transition.toSideRoad ? playerBallSettings->BallSideSpeed()
                                                          : playerBallSettings->BallMoveSpeed());
    _currentComputer = transition.toComputer;
    engine::Spline& to = *transition.toComputer;
    const double projected = to.Project(gp);
    _playerFollower->SetSpline(to);
    _playerFollower->Rebuild();
    _playerFollower->SetPercent(projected);
    const float bound = transition.toXBound;
    // The follower is already on the new road, so the old world position is turned into an offset
    // in the parent's new place. With a bound of 4, an x of 4.6 becomes 4; y and z are kept.
    engine::Vec3 local = ball.Parent() ? ball.Parent()->InverseTransformPoint(gp) : gp;
    local.x = std::clamp(local.x, -bound, bound);
    ball.SetLocalPosition(local);
    if (target) {
        engine::Vec3 targetLocal = target->Parent() ? target->Parent()->InverseTransformPoint(gc) : gc;
        targetLocal.x = std::clamp(targetLocal.x, -CameraTargetBound, CameraTargetBound);
        target->SetLocalPosition(targetLocal);
    }
    _playerManager->SetNewBounds(bound);
    // Raised last, with the clamped position and after the new bounds are set, since the
    // controllers resume from it.
    OnRoadTransitionEnded.Raise(ball.LocalPosition());
}

}  // namespace gameplay
