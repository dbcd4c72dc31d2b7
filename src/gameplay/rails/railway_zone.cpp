/*
 * Passes isEnter on to the ball when the detector reports contact, whichever side it touched, so
 * one class serves both ends of the rails; without a detector the zone does nothing.
 */
#include "gameplay/rails/railway_zone.h"

#include "engine/scene/required_fields.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {

void RailwayZone::OnCreate() {
    if (playerDetector)
        playerDetector->OnContactEnterEvent.Subscribe(
            this, [this](PlayerManager& ball, bool /*atPlayerFront*/) { ball.ChangePhysicModeStatus(isEnter); });
}

namespace {

const engine::Requires<RailwayZone> railwayZoneNeeds([](const RailwayZone& zone, engine::RequiredFields& field) {
    field("playerDetector", zone.playerDetector);
});

}  // namespace

}  // namespace gameplay
