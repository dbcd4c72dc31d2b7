/*
 * Runs the life of one wall, from setup to the return of its cubes, and leaves the pass rule and
 * the filling to derived walls. Initialize places the wall and subscribes to a detector that stays
 * off until ActivateWall. The detector then drives the rest: near opens the cubes' collisions,
 * contact decides pass or fail and reports it through onPlayerHit, and far away sends the cubes
 * back. Cubes leave the list through a queue, emptied in the manager's update and in JobDone.
 */
#include "gameplay/bonus/bonus_wall.h"

#include "engine/scene/required_fields.h"
#include "framework/state/game_state.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>

namespace gameplay {

bool BonusWallBase::InBonus() {
    const framework::GameStateHandler* state = framework::GameStateHandler::Instance();
    return state && state->CurrentState() == framework::GameState::Bonus;
}

void BonusWallBase::Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber,
                               engine::Color color, int wallOrder, bool isBonus, bool /*isFirst*/) {
    // A wall that is set up again must not keep cubes from its earlier setup.
    _bonusCubeList.clear();
    _removedCubeList.clear();
    Manager = &manager;
    WallNumber = wallNumber;
    WallOrder = wallOrder;
    IsBonusWall = isBonus;
    // The fields are filled before the virtual calls below, because overrides read them: one
    // subscribes differently when IsBonusWall is set.
    MaxWallNumber = manager.MaxWallCount();
    SetRemoteVariables();
    SetSplineAndPosition(path, distance);
    SubscribePlayerDetector();
    SetPlaceHolderObject(color);
    manager.OnUpdateAction.Subscribe(this, &BonusWallBase::FireOnUpdate);
}

namespace {

// The absolute value keeps a mirrored object's depth positive: size 1 at scale -2 gives 2. Without
// a box the depth is 0, which never wins the maximum in Depth.
float BoxDepth(const engine::GameObject& object) {
    const auto* box = object.Get<engine::BoxCollider>();
    return box ? box->size.z * std::abs(object.WorldScale().z) : 0;
}

}  // namespace

float BonusWallBase::Depth() const {
    float depth = 0;
    for (const auto& cube : _bonusCubeList)
        if (cube) depth = std::max(depth, BoxDepth(cube->Object()));
    return depth;
}

void BonusWallBase::OnDisable() {
    onPlayerHit.Clear();
    if (playerDetector) {
        playerDetector->OnFarAway.Unsubscribe(this);
        playerDetector->OnDistanceComplete.Unsubscribe(this);
    }
}

void BonusWallBase::SubscribePlayerDetector() {
    if (!playerDetector) return;
    playerDetector->OnFarAway.Subscribe(this, &BonusWallBase::JobDone);
    playerDetector->OnDistanceComplete.Subscribe(this, &BonusWallBase::FireOnPlayerDetect);
    _contact = playerDetector->OnContactEnterEvent.Subscribe(this, &BonusWallBase::FireOnPlayerEnter);
    // Keeps the detector quiet until ActivateWall turns it on.
    playerDetector->SetEnabled(false);
}

void BonusWallBase::SetSplineAndPosition(engine::Spline& path, float distance) {
    if (!splinePositioner) return;
    splinePositioner->SetSpline(path);
    SetDistance(distance);
}

void BonusWallBase::SetDistance(float distance) {
    if (!splinePositioner) return;
    splinePositioner->Rebuild();
    splinePositioner->SetDistance(distance);
}

// Only queues the cube, so a cube may ask for removal while the list is being walked.
void BonusWallBase::RemoveCubeOnList(BonusCubeBase& cube) {
    _removedCubeList.push_back(&cube);
}

void BonusWallBase::RemoveQueuedCubes() {
    // Queued pointers are compared by address and never followed, so a cube that has since been
    // destroyed does no harm here.
    for (BonusCubeBase* cube : _removedCubeList)
        std::erase_if(_bonusCubeList, [cube](const engine::Ref<BonusCubeBase>& kept) { return kept.Get() == cube; });
    std::erase_if(_bonusCubeList, [](const engine::Ref<BonusCubeBase>& kept) { return !kept; });
    _removedCubeList.clear();
}

void BonusWallBase::SuccessfulMigration() {
    PlayFx::BonusWall();
    for (const auto& particle : successParticleList)
        if (particle) particle->Play();
    onPlayerHit.Raise(*this, true);
}

// The ball handles the hit first, so onPlayerHit listeners run after its reaction.
void BonusWallBase::FailedMigration() {
    PlayFx::BonusWallFail();
    if (PlayerManager* ball = PlayerManager::Instance()) ball->OnBonusWallHit();
    onPlayerHit.Raise(*this, false);
}

void BonusWallBase::AddAdditionalGravity() {
    if (!hasAdditionalGravity) return;
    for (const auto& cube : _bonusCubeList)
        if (cube) cube->AdditionalGravity(additionalGravityForce);
}

void BonusWallBase::ActivateWall() {
    if (IsWallActive) return;
    if (playerDetector) playerDetector->SetEnabled(true);
    IsWallActive = true;
}

void BonusWallBase::PlayHighScoreParticle() {
    for (const auto& particle : highScoreParticleList)
        if (particle) particle->Play();
}

void BonusWallBase::JobDone() {
    // Cubes already queued are dropped first, so they are not returned again.
    RemoveQueuedCubes();
    // Returning a cube queues it again; the copy keeps the walk safe.
    const std::vector<engine::Ref<BonusCubeBase>> cubes = _bonusCubeList;
    for (const auto& cube : cubes)
        if (cube) cube->ReturnToThePool();
}

void BonusWallBase::FireOnUpdate() {
    if (!IsWallActive) return;
    RemoveQueuedCubes();
    AddAdditionalGravity();
}

void BonusWallBase::FireOnPlayerDetect(bool /*atPlayerFront*/) {
    // A ball at level 7 opens walls numbered up to 7; the cubes of wall 8 stay closed.
    if (!InBonus() || !Manager || Manager->PlayerLevelNumber() < WallNumber) return;
    for (const auto& cube : _bonusCubeList)
        if (cube) cube->OpenCubeCollision();
}

void BonusWallBase::FireOnPlayerEnter(bool /*atPlayerFront*/) {
    if (!InBonus()) return;
    // Switching the collider off here and disconnecting at the end limit the wall to one answer,
    // whatever the outcome.
    if (myCollider) myCollider->SetEnabled(false);
    if (CheckSuccessMigration())
        SuccessfulMigration();
    else
        FailedMigration();
    _contact.Disconnect();
}

namespace {

const engine::Requires<BonusWallBase> bonusWallBaseNeeds([](const BonusWallBase& wall, engine::RequiredFields& field) {
    field("myCollider", wall.myCollider);
    field("splinePositioner", wall.splinePositioner);
    field("playerDetector", wall.playerDetector);
    field("highScoreParticleList", wall.highScoreParticleList);
});

}  // namespace

}  // namespace gameplay
