#include "gameplay/obstacles/speed_boost_controller.h"

#include "engine/scene/required_fields.h"
#include "gameplay/ball/ball_locomotion.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/player/player_manager.h"

#include <vector>

namespace gameplay {
namespace {

int& Count() {
    static int count = 0;
    return count;
}

/// A ball that has died or been halted keeps the speed it has.
bool CanBeMoved(const PlayerManager& ball) {
    const BallLocomotion* locomotion = ball.Locomotion();
    return !ball.IsDead() && locomotion && locomotion->IsMovementEnabled();
}

/// Belongs to the process, not to the pad: the shared count must come back down even when the level that started
/// the boost is gone, and the ball and its effects are only touched while they still exist.
engine::Task<> EndBoostAfter(engine::Lifetime, engine::Ref<PlayerManager> ball,
                             std::vector<engine::Ref<engine::ParticleSystem>> particles, double seconds) {
    co_await engine::RealSeconds(seconds);
    const bool wasLast = --Count() == 0;
    if (wasLast && ball && CanBeMoved(*ball)) ball->ApplyBonusSpeed(ball->GetDefaultSpeed());
    for (engine::Ref<engine::ParticleSystem>& particle : particles) {
        if (!particle) continue;
        particle->Stop(true);
        particle->Object().Destroy();
    }
}

}  // namespace

int SpeedBoostController::BoosterCount() {
    return Count();
}

void SpeedBoostController::OnCreate() {
    if (playerDetector)
        _contact = playerDetector->OnContactEnterEvent.Subscribe(this, &SpeedBoostController::OnContact);
}

void SpeedBoostController::OnContact(PlayerManager& ball, bool /*atPlayerFront*/) {
    PlayFx::SpeedBoost();
    _contact.Disconnect();
    const int running = Count()++;
    ball.ApplyBonusSpeed(ball.GetSpeed() * (running == 0 ? FirstBoostFactor : StackedBoostFactor));
    EndBoostAfter(engine::Lifetime::Process(), ball, ball.CreateAndGetSpeedParticle(), duration);
}

namespace {

const engine::Requires<SpeedBoostController> speedBoostControllerNeeds([](const SpeedBoostController& pad,
                                                                          engine::RequiredFields& field) {
    field("playerDetector", pad.playerDetector);
});

}  // namespace

}  // namespace gameplay
