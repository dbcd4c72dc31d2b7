#include "gameplay/player/player_holder.h"

namespace gameplay {
namespace {

engine::Ref<PlayerHolder>& Current() {
    static engine::Ref<PlayerHolder> current;
    return current;
}

}  // namespace

PlayerHolder* PlayerHolder::Instance() {
    return Current().Get();
}

void PlayerHolder::OnCreate() {
    Current() = this;
}

void PlayerHolder::OnStart() {
    if (!playerParentTemplate) return;
    PlayerManager& ball = engine::Instantiate(playerParentTemplate, &Object());
    _playerManager = ball;
    if (follower) ball.SetFollower(*follower);
    ball.SetFollowerParent(Object());
    ball.Init();
    ball.SetPlayerCameraTargetCopyTransformAndInit(Object());
    OnPlayerCreated.Raise();
}

}  // namespace gameplay
