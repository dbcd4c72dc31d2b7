/*
 * Runs an enemy ball from start to end. It scales its number and damage, wires up its components
 * and the detector, and then reacts to the player's distance, contacts and number, showing red or
 * green by comparing the two numbers. It ends either by losing a contact to a higher number or by
 * reaching the end of its spline; both endings share one spent flag, so only the first takes
 * effect.
 */
#include "gameplay/enemies/enemy_base.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "framework/state/game_state.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/player/player_holder.h"

#include <fmt/format.h>

namespace gameplay {

double EnemyBase::Percent() const {
    // A follower on the enemy's own object takes precedence over the assigned one.
    const auto* own = Object().Get<engine::SplineFollower>();
    if (!own) own = follower.Get();
    return own ? own->Percent() : 0;
}

bool EnemyBase::IsRed() const {
    return redSphere && redSphere->IsActiveSelf();
}

void EnemyBase::OnStart() {
    if (auto* game = framework::Singleton::Get<framework::GameManager>()) {
        using framework::GeneralHelper;
        // Scaling comes before SetStartingValues, because WatchPlayer, called from there, may
        // compare numberLevel with the player's number at once. Results too large for an int are
        // held at its limit.
        numberLevel = engine::Saturate<int>(GeneralHelper::ConvertToScaledScore(numberLevel, *game, false));
        damageAmount = engine::Saturate<int>(GeneralHelper::ConvertToScaledScore(damageAmount, *game, false));
    }
    SetStartingValues();
    ApplyScaleValues();
    // Relies on SetStartingValues having filled _ballLocomotion; an enemy without one does not
    // listen to the game state.
    if (auto* state = framework::GameStateHandler::Instance(); state && _ballLocomotion)
        state->OnGameStateChanged.Subscribe(this, [this](framework::GameState changed) {
            // Checked again because the component may be gone by the time the state changes.
            if (_ballLocomotion) _ballLocomotion->StartMovement(changed);
        });
}

void EnemyBase::SetStartingValues() {
    _ballManager = Object().Get<BallManager>();
    _ballLocomotion = Object().Get<BallLocomotion>();
    _ballScaleHandler = Object().Get<BallScaleHandler>();
    OnNumberLevelChanged.Subscribe(this, [this](int number) {
        if (_ballScaleHandler) _ballScaleHandler->SetNumberLevel(number);
    });
    if (playerDetector) {
        playerDetector->OnDistanceComplete.Subscribe(this, &EnemyBase::StartDetectedMovement);
        playerDetector->OnContactEnterEvent.Subscribe(this, &EnemyBase::OnInteractedWithPlayer);
    }
    if (PlayerHolder* holder = PlayerHolder::Instance()) {
        // The subscription stays in place after the first ball, so one created later is watched as
        // well.
        holder->OnPlayerCreated.Subscribe(this, &EnemyBase::WatchPlayer);
        // A ball made before this enemy started has already announced itself.
        if (holder->GetPlayerManager()) WatchPlayer();
    }
    if (follower) follower->OnEndReached.Subscribe(this, &EnemyBase::Die);
}

void EnemyBase::WatchPlayer() {
    PlayerManager* player = PlayerHolder::Instance() ? PlayerHolder::Instance()->GetPlayerManager() : nullptr;
    // Seeing the same ball again must not add a second subscription.
    if (!player || _watchedPlayer == engine::Ref<PlayerManager>(player)) return;
    _watchedPlayer = player;
    player->OnNumberLevelChanged.Subscribe(this, &EnemyBase::ChangeSphereColor);
    // The event reports only later changes, so the first colour comes from the current number.
    ChangeSphereColor(player->NumberLevel());
}

void EnemyBase::OnDisable() {
    if (playerDetector) {
        playerDetector->OnContactEnterEvent.Unsubscribe(this);
        playerDetector->OnDistanceComplete.Unsubscribe(this);
    }
    if (_watchedPlayer) _watchedPlayer->OnNumberLevelChanged.Unsubscribe(this);
}

void EnemyBase::ApplyScaleValues() {
    // A number of 0 or below becomes 1, and later contacts compare and report the corrected value.
    if (numberLevel <= 0) numberLevel = 1;
    if (!_ballScaleHandler) {
        _ballScaleHandler = Object().Get<BallScaleHandler>();
        return;
    }
    // The scale goes first because SetLevelNumberText then places the label through the same
    // handler.
    _ballScaleHandler->SetNumberLevel(numberLevel);
    SetLevelNumberText(numberLevel);
}

void EnemyBase::SetLevelNumberText(int number) {
    if (!numberLevelTextHolder) return;
    numberLevelTextHolder->text = fmt::format("{}{}{}", LEVEL_TEXT_Prefix, number, Level_Text_Suffix);
    if (_ballScaleHandler) _ballScaleHandler->SetLevelTextPositionByScaleValue();
}

void EnemyBase::ChangeSphereColor(int playerLevel) {
    // Equal numbers show green: an enemy of 20 is red to a player of 19 and green from 20 on.
    if (playerLevel < numberLevel) {
        SwitchObjects(greenSphere, redSphere);
        SwitchObjects(greenTextBg, redTextBg);
    } else {
        SwitchObjects(redSphere, greenSphere);
        SwitchObjects(redTextBg, greenTextBg);
    }
}

void EnemyBase::SwitchObjects(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to) {
    // Checking the target first means the current object is not hidden when its replacement is
    // missing, and number changes that stay on the same side do nothing.
    if (!to || to->IsActiveSelf()) return;
    if (from) from->SetActive(false);
    to->SetActive(true);
}

void EnemyBase::StartDetectedMovement(PlayerManager& /*playerManager*/, bool /*atFrontPlayer*/) {
    // A spent enemy may still be shrinking and must not start rolling again after Die has stopped
    // it.
    if (_ballLocomotion && !_isSpent) _ballLocomotion->StartMovement();
}

void EnemyBase::OnInteractedWithPlayer(PlayerManager& playerManager, bool atPlayerFront) {
    if (_isSpent) return;
    playerManager.OnBallHit(numberLevel, damageAmount, atPlayerFront);
    // The player's number is read after OnBallHit, so a change made by the hit counts. An enemy of
    // 20 is destroyed by a player of 21; against 20 it stays and can be met again.
    if (numberLevel < playerManager.NumberLevel()) {
        _isSpent = true;
        Object().Destroy();
    }
}

void EnemyBase::Die(double /*percent*/) {
    if (_isSpent) return;
    // Set before the shrink begins, so contacts while the enemy shrinks neither reach the player
    // nor destroy it early.
    _isSpent = true;
    // The object lives on during the shrink and would otherwise keep changing colour.
    if (_watchedPlayer) _watchedPlayer->OnNumberLevelChanged.Unsubscribe(this);
    if (_ballLocomotion) _ballLocomotion->StopMovement();
    // With nothing to animate the shrink, the enemy is destroyed at once.
    if (!_ballScaleHandler) {
        Object().Destroy();
        return;
    }
    // Destruction waits in the callback, so the object lasts until the shrink reports its end.
    _ballScaleHandler->SetUnboundScaleByTime(0, SpentShrinkSeconds, [this] { Object().Destroy(); });
}

namespace {

const engine::Requires<EnemyBase> enemyBaseNeeds([](const EnemyBase& enemy, engine::RequiredFields& field) {
    field("numberLevelTextHolder", enemy.numberLevelTextHolder);
    field("greenTextBg", enemy.greenTextBg);
    field("redTextBg", enemy.redTextBg);
    field("playerDetector", enemy.playerDetector);
    field("redSphere", enemy.redSphere);
    field("greenSphere", enemy.greenSphere);
});

}  // namespace

}  // namespace gameplay
