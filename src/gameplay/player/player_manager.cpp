/*
 * Keeps the ball's number, which serves as both its strength and its health, and turns hits,
 * pickups and upgrades into changes of that number, effects and animations. Each change goes
 * through StoreNumberLevel, which resizes the ball and tells the listeners, and a decrease ends in
 * DieCheck. Init has to run after the follower and its parent are set, because it fetches the
 * sibling components that the other methods use. Once the ball is dead, hits and pickups are
 * ignored.
 */
#include "gameplay/player/player_manager.h"

#include "engine/scene/required_fields.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "framework/state/game_state.h"
#include "gameplay/bonus/bonus_end.h"
#include "gameplay/effects/particle_manager.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_camera_target_setter.h"
#include "gameplay/player/player_presentation.h"
#include "gameplay/rails/player_physic_handler.h"
#include "gameplay/upgrades/upgrade_values.h"

#include <algorithm>

namespace gameplay {
namespace {

using framework::GameState;
using framework::GameStateHandler;
using framework::HalvexObjectHelper;

constexpr float DeathShrinkSeconds = 0.2f;
constexpr float CameraTargetBound = 1.25f;  ///< Metres either side of the centre.
constexpr float BonusTurnShare = 0.5f;
constexpr float FinishParticleScale = 2;  ///< Of the ball's scale.
constexpr float SideStepSeconds = 0.3f;

engine::Ref<PlayerManager>& Cached() {
    static engine::Ref<PlayerManager> cached;
    return cached;
}

bool InGame() {
    const GameStateHandler* state = GameStateHandler::Instance();
    return state && state->CurrentState() == GameState::InGame;
}

int StartingSum(int startNumberLevel) {
    return startNumberLevel + UpgradeValues::CurrentLevelValue() + UpgradeValues::CurrentExtraStartLevelValue();
}

}  // namespace

// Init puts a new ball in the cache directly; the scene is searched only when the cached one is
// gone or about to go.
PlayerManager* PlayerManager::Instance() {
    // One of the level being replaced does not count.
    if (!Cached() || Cached()->IsAwaitingDestruction()) Cached() = engine::FindInScene<PlayerManager>();
    return Cached().Get();
}

void PlayerManager::OnEnable() {
    HalvexObjectHelper::AddObj<PlayerManager>(*this);
}

// The upgrade events are reached through static accessors and do not belong to this ball, so its
// subscriptions are taken back here.
void PlayerManager::OnDisable() {
    HalvexObjectHelper::RemoveObj<PlayerManager>(*this);
    UpgradeValues::OnLevelValueChangedAction().Unsubscribe(this);
    UpgradeValues::OnChangeCurrentExtraStartLevelAction().Unsubscribe(this);
    UpgradeValues::OnShieldValueChangedAction().Unsubscribe(this);
}

// The order matters: components first, then the listeners, then the starting number, which needs
// both to size the ball and reach everyone.
void PlayerManager::Init() {
    Cached() = this;
    _ballManager = Object().Get<BallManager>();
    _ballLocomotion = Object().Get<BallLocomotion>();
    _ballScaleHandler = Object().Get<BallScaleHandler>();
    _physicHandler = Object().Get<PlayerPhysicHandler>();
    _controller = Object().Get<framework::IInputController>();
    // Without a follower and its parent there is no road to ride, so the rails handler stays
    // without setup.
    if (_physicHandler && _followerParent && _splineFollower) {
        _physicHandler->Init(*_followerParent, *_splineFollower);
        _physicHandler->OnPhysicModeChanged.Subscribe(this, [this](bool mode) {
            inPhysicMode = mode;
            OnPhysicModeChanged.Raise(mode);
        });
        // Switched off only after the subscription above, so a change raised here reaches
        // inPhysicMode as well.
        _physicHandler->ChangePhysicModeStatus(false);
    }
    UpgradeValues::OnLevelValueChangedAction().Subscribe(this, &PlayerManager::OnStartLevelUpgradeTriggered);
    UpgradeValues::OnChangeCurrentExtraStartLevelAction().Subscribe(this,
                                                                    &PlayerManager::OnOneTimeSpecialOfferTriggered);
    OnNumberLevelChanged.Subscribe(this, [this](int level) {
        if (_ballScaleHandler) _ballScaleHandler->SetNumberLevel(level);
    });
    // Steering comes back when the ball manager reports that the crash is over.
    if (_ballManager) _ballManager->OnCrashComplete.Subscribe(this, [this] { SetInputDisabled(false); });
    if (_controller) _controller->OnFirstTouch().Subscribe(this, &PlayerManager::OnFirstTouch);
    SetNumberLevel(StartingSum(startNumberLevel));
    // Both counts start equal; shielded hits use up only the current one.
    _shieldCountForLevelEnd = _currentShieldCountForLevelEnd = UpgradeValues::CurrentShieldValue();
    UpgradeValues::OnShieldValueChangedAction().Subscribe(this, &PlayerManager::OnShieldUpgradeTriggered);
    if (cameraTargetController) cameraTargetController->Init();
    if (playerController) playerController->Init();
    _isInitialized = true;
}

// The run begins with the player's first touch: the ball starts to roll and the state becomes
// in-game, which is also what lets DieCheck kill it.
void PlayerManager::OnFirstTouch() {
    if (_ballLocomotion) _ballLocomotion->StartMovement();
    if (GameStateHandler* state = GameStateHandler::Instance()) state->ChangeGameState(GameState::InGame);
}

void PlayerManager::SetInputDisabled(bool isDisabled) {
    if (_controller) _controller->SetDisableInput(isDisabled);
}

// The one place that writes the number, which never goes below 0. The ball is resized before the
// events, so their listeners read the new size; without a scale handler the announced size is 0.
void PlayerManager::StoreNumberLevel(int numberLevel) {
    _numberLevel = std::max(numberLevel, 0);
    if (_ballScaleHandler) _ballScaleHandler->SetNumberLevel(_numberLevel);
    OnNumberLevelChanged.Raise(_numberLevel);
    OnScaleChanged.Raise(_ballScaleHandler ? _ballScaleHandler->CurrentScaleAmount() : 0);
}

// The text comes after the store because its position depends on the ball's new size.
void PlayerManager::SetNumberLevel(int numberLevel) {
    StoreNumberLevel(numberLevel);
    SetLevelNumberText(_numberLevel);
}

void PlayerManager::IncreaseNumberLevel(int amount) {
    if (levelTextHolder) levelTextHolder->PlayCollectAnimation();
    // The sum stops at the integer limit instead of wrapping round to a negative number, which
    // would be stored as 0.
    StoreNumberLevel(engine::SaturatingAdd(_numberLevel, amount));
    SetLevelNumberText(_numberLevel);
}

// At HitFloorLevel or above, a hit can take the number down to 1 at the lowest, so no single hit
// kills: 30 less 50 gives 1 if 30 is not below that level. Below it a hit costs exactly 1 whatever
// its damage, and that is how the number reaches 0.
void PlayerManager::DecreaseNumberLevel(int damage) {
    const int next =
        _numberLevel < HitFloorLevel ? _numberLevel - 1 : std::max(engine::SaturatingSubtract(_numberLevel, damage), 1);
    StoreNumberLevel(next);
    SetLevelNumberText(_numberLevel);
    // Comes last, since it judges the stored number and the label should already show it.
    DieCheck();
}

// A shield takes a whole hit, however large the damage. With 2 shields the first hit leaves 1, the
// second leaves 0 and hides the field, and the third lowers the number.
void PlayerManager::DecreaseNumberLevelWithShield(int damage) {
    if (_currentShieldCountForLevelEnd <= 0) {
        if (playerShieldField) playerShieldField->SetActive(false);
        DecreaseNumberLevel(damage);
        return;
    }
    if (--_currentShieldCountForLevelEnd == 0 && playerShieldField) playerShieldField->SetActive(false);
}

void PlayerManager::SetLevelNumberText(int numberLevel) {
    if (numberLevelTextHolder) numberLevelTextHolder->text = std::to_string(numberLevel);
    if (_ballScaleHandler) _ballScaleHandler->SetLevelTextPositionByScaleValue();
}

// Does not check for death itself: the hit handlers call it only after making sure that the ball
// survived the damage.
void PlayerManager::Crash(bool atPlayerFront) {
    OnFeedbackRequested.Raise("BallCrash");
    if (!_ballManager) return;
    if (atPlayerFront)
        _ballManager->PlayFrontCrashAnimation(false);
    else
        _ballManager->PlayBackCrashAnimation();
}

void PlayerManager::OnCollectableHit(int collectableAmount) {
    if (_isDead) return;
    OnFeedbackRequested.Raise("CollectCollectable");
    IncreaseNumberLevel(collectableAmount);
    OnParticleRequested.Raise("BlueCollectable");
}

// The larger number wins and a tie goes to the player: 10 against 10 eats the ball and becomes 20,
// while 10 against 11 takes the damage and crashes.
void PlayerManager::OnBallHit(int ballNumberLevel, int damageAmount, bool atPlayerFront) {
    if (_isDead) return;
    OnFeedbackRequested.Raise("BallCrash");
    if (_numberLevel >= ballNumberLevel) {
        OnParticleRequested.Raise("EatParticle");
        IncreaseNumberLevel(ballNumberLevel);
        return;
    }
    OnParticleRequested.Raise("DamageParticle");
    DecreaseNumberLevel(damageAmount);
    // Asked again because the decrease just above may have killed the ball, and a dead one must
    // not start a crash.
    if (!_isDead) Crash(atPlayerFront);
}

// The number drops first and the kind then picks the reaction, so a crash is played only for a
// ball that outlived the damage.
void PlayerManager::OnObstacleHit(ObstacleType obstType, int damageAmount, bool atPlayerFront) {
    if (_isDead) return;
    OnParticleRequested.Raise("DamageParticle");
    DecreaseNumberLevel(damageAmount);
    switch (ReactionOf(obstType)) {
    case ObstacleReaction::Bump:
        if (_ballManager) _ballManager->PlayBumpAnimation();
        break;
    case ObstacleReaction::Crash:
        if (!_isDead) Crash(atPlayerFront);
        break;
    case ObstacleReaction::None: break;
    }
}

// Lets an obstacle ask, after reporting its hit, whether the ball is thrown back and may need
// moving out of its way.
bool PlayerManager::Crashes(ObstacleType obstType) {
    return ReactionOf(obstType) == ObstacleReaction::Crash;
}

// Positive metres go to the right of the road. On the rails the ball jumps there in world space;
// otherwise it slides in its parent's space and stays within the steering bounds, so with a bound
// of 2 a step of 0.5 from 1.8 ends at 2.
void PlayerManager::SideStep(float metres) {
    if (_physicHandler && _physicHandler->InPhysicMode()) {
        // On the rails the body moves itself: it is carried across in one go.
        const engine::GameObject* parent = _followerParent.Get();
        const engine::Vec3 right = parent ? engine::Normalized(parent->Right()) : engine::AxisX;
        Object().SetPosition(Object().Position() + right * metres);
        return;
    }
    const float from = Object().LocalPosition().x;
    const float to = playerController
                         ? std::clamp(from + metres, -playerController->XBound(), playerController->XBound())
                         : from + metres;
    if (to == from) return;
    // The controller gets the end position at once, so that steering continues from there and not
    // from the place the ball is leaving.
    if (playerController) playerController->SetCurrentPos({to, 0, 0});
    // The tween holds a reference that it checks at each step, and writes only x, so that movement
    // along the other two axes during the slide is kept.
    engine::Ref<engine::GameObject> moved(Object());
    engine::TweenValue<float>(this, from, to, SideStepSeconds, [moved](float x) {
        if (moved) moved->SetLocalPosition({x, moved->LocalPosition().y, moved->LocalPosition().z});
    });
}

// Both the locomotion and the spline follower are stopped and set to speed 0, since either of them
// may be missing.
void PlayerManager::HaltFollower() {
    if (_ballLocomotion) {
        _ballLocomotion->StopMovement();
        _ballLocomotion->SetMoveSpeed(0);
    }
    if (_splineFollower) {
        _splineFollower->followSpeed = 0;
        _splineFollower->follow = false;
    }
}

// Kills at most once, and only during the run: a number of 0 before the first touch or after the
// finish has no effect.
void PlayerManager::DieCheck() {
    if (!InGame() || _isDead || _numberLevel > 0) return;
    SetInputDisabled(true);
    HaltFollower();
    // Set before the fail case and OnDied are raised, so their listeners find a dead ball and a
    // nested call returns at the top. A speed boost that ends later also reads it and leaves the
    // speed alone.
    _isDead = true;
    if (Level* level = Level::Current()) level->FireLevelFailCase();
    framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::OnDeathZPos,
                                            framework::HalvexParams::New().Set("percent", Percent()));
    if (numberLevelTextHolder && numberLevelTextHolder->Object().Parent())
        numberLevelTextHolder->Object().Parent()->SetActive(false);
    // The shrink goes to 0, which the size derived from a number need not reach.
    if (_ballScaleHandler) _ballScaleHandler->SetUnboundScaleByTime(0, DeathShrinkSeconds, nullptr);
    OnDied.Raise();
}

// The number is replaced, not raised: a start of 1 with upgrade values of 3 and 5 gives 9,
// whatever it was before.
void PlayerManager::ResetToStartingSum() {
    SetNumberLevel(StartingSum(startNumberLevel));
    PlayLevelUpParticle();
    if (levelTextHolder) levelTextHolder->PlayCollectAnimation();
}

void PlayerManager::OnStartLevelUpgradeTriggered() {
    ResetToStartingSum();
}

void PlayerManager::OnOneTimeSpecialOfferTriggered() {
    ResetToStartingSum();
}

// Replaces what is left with the full upgraded count, so shields already used come back.
void PlayerManager::OnShieldUpgradeTriggered() {
    _shieldCountForLevelEnd = _currentShieldCountForLevelEnd = UpgradeValues::CurrentShieldValue();
}

void PlayerManager::PlayLevelUpParticle() {
    ParticleManager* effects = Object().Get<ParticleManager>();
    if (!effects) return;
    // The burst widens with the ball; its height stays as designed.
    const float size =
        effects->GetMappedParticleScale(_numberLevel, ParticleManager::MinEffectScale, ParticleManager::MaxEffectScale);
    for (const auto& particle : effects->CreateAndGetParticles(ParticleManager::LevelUpParticle)) {
        engine::GameObject& object = particle->Object();
        object.SetLocalScale({size, object.LocalScale().y, size});
    }
}

// Shows the field only while shields are left. Scale and position are multiplied in place, so both
// must still be as designed: at a ball size of 2 a height of 0.5 becomes 1.
void PlayerManager::PlayAndGetShieldParticles() {
    if (_currentShieldCountForLevelEnd <= 0 || !playerShieldField) return;
    const float amount = _ballScaleHandler ? _ballScaleHandler->CurrentScaleAmount() : 1;
    playerShieldField->SetActive(true);
    playerShieldField->SetLocalScale(playerShieldField->LocalScale() * amount);
    playerShieldField->SetLocalPosition(playerShieldField->LocalPosition() * amount);
}

// Places and sizes the new particles for the ball, by a factor of 3 at a size of 1.5. The returned
// list also holds those of earlier calls until DestroyFinishParticles empties it.
std::vector<engine::Ref<engine::ParticleSystem>> PlayerManager::PlayAndGetFinishBonusParticles() {
    ParticleManager* effects = Object().Get<ParticleManager>();
    if (!effects) return {};
    const float factor = FinishParticleScale * (_ballScaleHandler ? _ballScaleHandler->CurrentScaleAmount() : 1);
    for (const auto& particle : effects->CreateAndGetParticles(ParticleManager::BonusBallPower)) {
        engine::GameObject& object = particle->Object();
        object.SetLocalPosition(object.LocalPosition() * factor);
        object.SetLocalScale(object.LocalScale() * factor);
        _finishBonusParticleList.push_back(particle);
    }
    return _finishBonusParticleList;
}

// A particle may have ended and gone by itself, so each reference is checked first.
void PlayerManager::DestroyFinishParticles() {
    for (const auto& particle : _finishBonusParticleList)
        if (particle) particle->Object().Destroy();
    _finishBonusParticleList.clear();
}

// The caller has to destroy what it gets: a boost pad does so when its boost ends, and the bonus
// particles go in CloseText. The list is empty without a particle manager.
std::vector<engine::Ref<engine::ParticleSystem>> PlayerManager::CreateAndGetSpeedParticle() {
    ParticleManager* effects = Object().Get<ParticleManager>();
    return effects ? effects->CreateAndGetParticles(ParticleManager::SpeedParticle)
                   : std::vector<engine::Ref<engine::ParticleSystem>>{};
}

void PlayerManager::OnBonusEnter() {
    if (_ballLocomotion) _ballLocomotion->AddAuxiliaryTurnSpeed(BonusTurnShare);
    _speedParticle = CreateAndGetSpeedParticle();
}

// Hides the label's parent, so whatever else hangs there goes with it, and ends the speed
// particles begun by OnBonusEnter.
void PlayerManager::CloseText() {
    if (numberLevelTextHolder && numberLevelTextHolder->Object().Parent())
        numberLevelTextHolder->Object().Parent()->SetActive(false);
    for (const auto& particle : _speedParticle)
        if (particle) particle->Object().Destroy();
    _speedParticle.clear();
}

void PlayerManager::CloseShieldParticles() {
    if (playerShieldField) playerShieldField->SetActive(false);
}

// The trail and the character react even when the ball is dead; only the feedback and the crash
// need a live one. The crash is asked for without recovery, as the run ends here.
void PlayerManager::OnBonusWallHit() {
    if (trailRoot) trailRoot->SetActive(false);
    if (playerAnimation) playerAnimation->PlayHitAnimation();
    if (_isDead) return;
    OnFeedbackRequested.Raise("BallCrash");
    if (_ballManager) _ballManager->PlayFrontCrashAnimation(true);
}

void PlayerManager::OnBonusEndHit(BonusEndPodium* podium) {
    // The trail moves over to the animated character before it is hidden, so it no longer hangs
    // from its former parent.
    if (trailRoot && playerAnimation) trailRoot->SetParent(&playerAnimation->Object());
    if (trailRoot) trailRoot->SetActive(false);
    if (engine::GameObject* landing = podium ? podium->PodiumInteractionTransform() : nullptr;
        landing && playerAnimation) {
        // The animation calls back later, when the podium may already be destroyed, so the
        // callback keeps a checked reference and not the bare pointer.
        const engine::Ref<BonusEndPodium> jumpedOn = podium;
        playerAnimation->PlayBonusPlatformAnimation(*landing, [jumpedOn] {
            if (jumpedOn) jumpedOn->PlayPodiumAnimation();
        });
    }
    CloseShieldParticles();
    if (_isDead) return;
    OnFeedbackRequested.Raise("BallCrash");
    if (_ballManager) _ballManager->PlayFrontCrashAnimation(true);
}

// Leaving the in-game state first means that DieCheck can no longer turn a finished run into a
// failed one.
void PlayerManager::StopAllMovement() {
    if (GameStateHandler* state = GameStateHandler::Instance()) state->ChangeGameState(GameState::Finished);
    SetInputDisabled(true);
    HaltFollower();
}

// Takes away the steering only; the ball keeps rolling along the road, unlike in StopAllMovement.
void PlayerManager::StopAllMovementForAnimation() {
    SetInputDisabled(true);
}

// Sets the speed outright and adds nothing to it. Boost pads pass the product of GetSpeed and
// their factor, so 10 becomes 15 and a second pad makes it 15.75, and the last to end passes
// GetDefaultSpeed.
void PlayerManager::ApplyBonusSpeed(float speed) {
    if (_ballLocomotion) _ballLocomotion->SetMoveSpeed(speed);
}

float PlayerManager::GetSpeed() const {
    return _ballLocomotion ? _ballLocomotion->MoveSpeed() : 0;
}

float PlayerManager::GetDefaultSpeed() const {
    return _ballLocomotion ? _ballLocomotion->Settings().BallMoveSpeed() : 0;
}

// For callers outside the hit handlers: it checks for death itself and lets them choose whether
// the ball recovers. That choice counts only for a front crash.
void PlayerManager::PlayCrashAnimation(bool atPlayerFront, bool dontRecover) {
    if (_isDead) return;
    OnFeedbackRequested.Raise("BallCrash");
    if (!_ballManager) return;
    if (atPlayerFront)
        _ballManager->PlayFrontCrashAnimation(dontRecover);
    else
        _ballManager->PlayBackCrashAnimation();
}

void PlayerManager::SetNewBounds(float bound) {
    if (playerController) playerController->SetXBound(bound);
    // The camera target keeps closer to the centre than the ball on a wide road: a bound of 3
    // gives it 1.25, while a bound of 1 leaves its own unchanged.
    if (bound > CameraTargetBound && cameraTargetController) cameraTargetController->SetXBound(CameraTargetBound);
}

void PlayerManager::ChangePhysicModeStatus(bool physicEnabled) {
    if (_physicHandler) _physicHandler->ChangePhysicModeStatus(physicEnabled);
}

// The setter needs the reference and the ball before Init, which reads the reference's rotation
// and then announces the target to the cameras.
void PlayerManager::SetPlayerCameraTargetCopyTransformAndInit(engine::GameObject& copyTransform) {
    if (!cameraTargetSetter) return;
    cameraTargetSetter->copyTransformRotation = copyTransform;
    cameraTargetSetter->SetPlayerManager(*this);
    cameraTargetSetter->Init();
}

namespace {

// Lists the references that a ball template has to fill in; trailRoot is not among them, and the
// ball works without it.
const engine::Requires<PlayerManager> playerManagerNeeds([](const PlayerManager& ball, engine::RequiredFields& field) {
    field("numberLevelTextHolder", ball.numberLevelTextHolder);
    field("playerController", ball.playerController);
    field("cameraTargetController", ball.cameraTargetController);
    field("playerAnimation", ball.playerAnimation);
    field("levelTextHolder", ball.levelTextHolder);
    field("cameraTarget", ball.cameraTarget);
    field("cameraTargetSetter", ball.cameraTargetSetter);
    field("playerShieldField", ball.playerShieldField);
});

}  // namespace

}  // namespace gameplay
