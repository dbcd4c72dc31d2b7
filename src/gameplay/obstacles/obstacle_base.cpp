#include "gameplay/obstacles/obstacle_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>
#include <limits>

namespace gameplay {

void ObstacleBase::OnCreate() {
    if (!playerDetector) return;
    playerDetector->OnContactEnterEvent.Subscribe(this, &ObstacleBase::PlayerDetectorOnContactEnter);
    playerDetector->OnContactExitEvent.Subscribe(this, &ObstacleBase::PlayerDetectorOnContactExit);
}

void ObstacleBase::OnStart() {
    auto* game = framework::Singleton::Get<framework::GameManager>();
    if (!game) return;
    const std::int64_t scaled = framework::GeneralHelper::ConvertToScaledScore(damageAmount, *game, false);
    damageAmount = static_cast<int>(std::clamp<std::int64_t>(scaled, 0, std::numeric_limits<int>::max()));
}

void ObstacleBase::ReportHit(PlayerManager& ball, bool atPlayerFront) const {
    ball.OnObstacleHit(MyType(), damageAmount, atPlayerFront);
    if (PlayerManager::Crashes(MyType()) && !ball.IsDead()) ClearGrazingBall(ball);
}

void ObstacleBase::ClearGrazingBall(PlayerManager& ball) const {
    // A crash throws the ball back along the road: one that only grazed the obstacle would meet it again on the way
    // forward, and again, so it is knocked clear to the side it was on. A ball that struck it square is left to steer.
    const engine::BoxCollider* box = playerDetector ? playerDetector->Object().Get<engine::BoxCollider>() : nullptr;
    const engine::GameObject* road = ball.FollowerParent();
    if (!box || !road) return;
    const engine::Vec3 right = engine::Normalized(road->Right());
    const float offset = glm::dot(ball.Object().Position() - box->Object().Position(), right);
    const float halfWidth = box->size.x * std::abs(box->Object().WorldScale().x) / 2;
    if (std::abs(offset) <= halfWidth) return;
    const float radius = ball.ScaleHandler() ? ball.ScaleHandler()->CurrentScaleAmount() : 0;
    const float clear = halfWidth + radius + GrazeClearance - std::abs(offset);
    if (clear > 0) ball.SideStep(offset > 0 ? clear : -clear);
}

void StabbaObstacle::PlayerDetectorOnContactEnter(PlayerManager& ball, bool atPlayerFront) {
    if (!_isCollidable) return;
    _isCollidable = false;
    ReportHit(ball, atPlayerFront);
    if (stabbaAnimator) stabbaAnimator->CrossFade(closeAnimation, 0);
}

namespace {

const engine::Requires<ObstacleBase> obstacleBaseNeeds([](const ObstacleBase& obstacle, engine::RequiredFields& field) {
    field("playerDetector", obstacle.playerDetector);
});

}  // namespace

}  // namespace gameplay
