#include "gameplay/obstacles/obstacle_base.h"

#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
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
}

void StabbaObstacle::PlayerDetectorOnContactEnter(PlayerManager& ball, bool atPlayerFront) {
    if (!_isCollidable) return;
    _isCollidable = false;
    ReportHit(ball, atPlayerFront);
    if (stabbaAnimator) stabbaAnimator->CrossFade(closeAnimation, 0);
}

}  // namespace gameplay
