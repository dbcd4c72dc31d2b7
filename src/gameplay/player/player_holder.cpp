/*
 * The holder makes itself the current one on creation, then on start spawns the ball as its child,
 * wires it to the road and announces it.
 */
#include "gameplay/player/player_holder.h"

#include "engine/scene/required_fields.h"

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
    // Follower and parent come before Init, which sets up the physics handler only when it has
    // both, and the camera target follows once the ball is ready.
    if (follower) ball.SetFollower(*follower);
    ball.SetFollowerParent(Object());
    ball.Init();
    ball.SetPlayerCameraTargetCopyTransformAndInit(Object());
    OnPlayerCreated.Raise();
}

namespace {

const engine::Requires<PlayerHolder> playerHolderNeeds([](const PlayerHolder& holder, engine::RequiredFields& field) {
    field("playerParentTemplate", holder.playerParentTemplate);
    field("follower", holder.follower);
});

}  // namespace

}  // namespace gameplay
