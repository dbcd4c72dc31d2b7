#include "gameplay/rails/railway_zone.h"

#include "gameplay/player/player_manager.h"

namespace gameplay {

void RailwayZone::OnCreate() {
    if (playerDetector)
        playerDetector->OnContactEnterEvent.Subscribe(
            this, [this](PlayerManager& ball, bool /*atPlayerFront*/) { ball.ChangePhysicModeStatus(isEnter); });
}

}  // namespace gameplay
