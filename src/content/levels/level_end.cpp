#include "content/levels/level_end.h"

#include "engine/spline/spline_follower.h"
#include "gameplay/player/player_manager.h"

namespace content {

void LevelEnd::OnStart() {
    if (auto* follower = Object().Get<engine::SplineFollower>())
        follower->OnEndReached.Subscribe(this, &LevelEnd::Finish);
}

void LevelEnd::Finish(double /*percent*/) {
    gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    // The end of a side road or a ball thrown back by a crash is not the finish.
    if (!ball || ball->IsDead() || !ball->ReadyForBonus || !level) return;
    ball->StopAllMovement();
    level->EndLevel();
}

}  // namespace content
