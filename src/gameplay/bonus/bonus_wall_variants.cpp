/*
 * Gives the bonus wall its two concrete forms. Both let the base Initialize run first, which calls
 * their overrides for remote values and detector events, and then fill the road's width with cubes
 * or breakable blocks. The default wall stands behind a placeholder until a strong enough ball
 * comes near, judges by the manager's level number and throws its cubes on a pass. The alternative
 * wall is decided by its first block contact, or by the detector when it is a power wall, and
 * remembers the result for later blocks.
 */
#include "gameplay/bonus/bonus_wall_variants.h"

#include "engine/scene/required_fields.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>
#include <string>

namespace gameplay {
namespace {

using framework::DefaultValueKeys;
using framework::PublisherExtension;
using framework::RemoteKeys;

// Columns count from 1 and are centred on the road. With scale 2 and width 5, column 1 lies at 2 -
// 1 - 5 = -4, column 3 at 0 and column 5 at 4.
float AcrossOffset(float scale, int column, int width) {
    return scale * static_cast<float>(column) - scale / 2 - scale * static_cast<float>(width) / 2;
}

}  // namespace

void BonusWallDefault::Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber,
                                  engine::Color color, int wallOrder, bool isBonus, bool isFirst) {
    BonusWallBase::Initialize(manager, path, distance, wallNumber, color, wallOrder, isBonus, isFirst);
    if (multiplierText) {
        multiplierText->text = isFirst ? std::string(FirstWallText) : "Lv " + std::to_string(wallNumber);
        multiplierText->Object().SetActive(true);
    }
    // Cubes are scaled so that one row spans the road: a road of 10 with 5 columns gives 2. The
    // casts avoid integer division, and the lower bound of 1 avoids division by zero.
    _cubeCurrentScale = static_cast<float>(roadWidth) / static_cast<float>(std::max(width, 1));
    if (!bonusCubeBlueprint) return;
    // SetDistance finds cubes by this same order, so the two loops must match. With height 3, the
    // lowest cube of column 2 is at index 3.
    for (int c = 1; c <= width; ++c)
        for (int r = 0; r < height; ++r) {
            BonusCube& cube = engine::Instantiate(bonusCubeBlueprint, &Object());
            cube.Initialize(CubeSlot(c, r), Object(), *this, _cubeCurrentScale);
            cube.SetColor(color);
            _bonusCubeList.emplace_back(cube);
        }
}

engine::Vec3 BonusWallDefault::CubeSlot(int column, int row) const {
    const float s = _cubeCurrentScale;
    // The half step lifts the bottom row by half a cube: with scale 2 the rows sit at 1, 3 and 5.
    return {AcrossOffset(s, column, width), s / 2 + s * static_cast<float>(row), 0};
}

// Runs inside the base Initialize, before _cubeCurrentScale is worked out, so the block is sized
// from width and height alone.
void BonusWallDefault::SetPlaceHolderObject(engine::Color color) {
    if (!bonusCubeBlueprint) return;
    BonusCube& block = engine::Instantiate(bonusCubeBlueprint, &Object());
    block.Object().SetLocalPosition({0, static_cast<float>(height) * 0.5f, 0});
    block.Object().SetLocalScale({static_cast<float>(width), static_cast<float>(height), 1});
    block.SetColor(color);
    // It only shows where the wall stands; the cubes are what flies.
    if (block.rigidbody) block.rigidbody->isKinematic = true;
    _placeholder = block.Object();
}

// While the placeholder is shown it counts as part of the wall, so the depth is the larger of its
// box and the deepest cube.
float BonusWallDefault::Depth() const {
    const float cubes = BonusWallBase::Depth();
    const auto* box = IsPlaceholderShown() ? _placeholder->Get<engine::BoxCollider>() : nullptr;
    return box ? std::max(cubes, box->size.z * std::abs(_placeholder->WorldScale().z)) : cubes;
}

void BonusWallDefault::SetRemoteVariables() {
    additionalPlayerSpeed = PublisherExtension::GetRemoteFloat(RemoteKeys::BonusPlayerAdditionalSpeedPerWall,
                                                               DefaultValueKeys::BonusPlayerAdditionalSpeedPerWall);
    maxAdditionalPlayerSpeed = PublisherExtension::GetRemoteFloat(RemoteKeys::BonusMaxPlayerAdditionalSpeed,
                                                                  DefaultValueKeys::BonusMaxPlayerAdditionalSpeed);
}

// Moving the wall also puts its cubes back in their slots. The base Initialize calls this too,
// while the list is still empty, and the size test then makes the walk do nothing.
void BonusWallDefault::SetDistance(float distance) {
    BonusWallBase::SetDistance(distance);
    // Cubes were made columns outer, rows inner; the ones gone are skipped by the walk below.
    std::size_t k = 0;
    for (int c = 1; c <= width; ++c)
        for (int r = 0; r < height; ++r, ++k)
            if (k < _bonusCubeList.size() && _bonusCubeList[k]) _bonusCubeList[k]->SetDistance(CubeSlot(c, r));
}

bool BonusWallDefault::CheckSuccessMigration() const {
    // Without a manager the wall cannot be passed.
    return Manager && Manager->PlayerLevelNumber() >= WallNumber;
}

void BonusWallDefault::SuccessfulMigration() {
    PlayerManager* ball = PlayerManager::Instance();
    // The cubes are thrown from where the ball is at contact, before its number and speed are
    // changed.
    if (ball) {
        const engine::Vec3 from = ball->Object().Position();
        for (const auto& cube : _bonusCubeList)
            if (cube) cube->PlayerBallHit(from, explosionForce, static_cast<float>(roadWidth));
    }
    if (multiplierText) multiplierText->Object().SetActive(false);
    if (ball) {
        // The speed is read before the number drops, so the gain builds on the speed at contact.
        const float speed = ball->GetSpeed();
        ball->DecreaseNumberLevel(Manager ? Manager->DecreasePerWallAmount() : 1);
        // The cap applies to the total, not to the gain: 30 plus 5 with a cap of 32 gives 32.
        ball->ApplyBonusSpeed(std::min(speed + additionalPlayerSpeed, maxAdditionalPlayerSpeed));
    }
    // Effects and onPlayerHit come last, so listeners see the ball with its number already
    // lowered.
    BonusWallBase::SuccessfulMigration();
}

void BonusWallDefault::FailedMigration() {
    // The ball is set to the wall before the failure is reported: the report stops it, and the bonus stage then stands
    // it at the wall's face, where it is seen, rather than inside the wall's cubes.
    PlayerManager* ball = PlayerManager::Instance();
    if (ball && ball->Follower() && splinePositioner) ball->Follower()->SetPercent(splinePositioner->Percent());
    BonusWallBase::FailedMigration();
}

void BonusWallDefault::FireOnPlayerDetect(bool atPlayerFront) {
    if (!InBonus()) return;
    BonusWallBase::FireOnPlayerDetect(atPlayerFront);
    // The placeholder goes only if the ball can pass; otherwise it stays up as the solid face of
    // the wall.
    if (_placeholder && CheckSuccessMigration()) _placeholder->SetActive(false);
}

void BonusWallDefault::JobDone() {
    // Outside the bonus state the cubes stay where they are.
    if (InBonus()) BonusWallBase::JobDone();
}

void BonusWallAlternative::Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber,
                                      engine::Color color, int wallOrder, bool isBonus, bool isFirst) {
    BonusWallBase::Initialize(manager, path, distance, wallNumber, color, wallOrder, isBonus, isFirst);
    _cubeCurrentScale = static_cast<float>(roadWidth) / static_cast<float>(std::max(width, 1));
    if (!bonusCubeBlueprint) return;
    // The lower bound of 1 keeps both the remainder and the division below defined. The remainder
    // wraps the break colour round the gradient: a sum of 20 with 18 walls gives 2 / 18, about
    // 0.11.
    const int max = std::max(MaxWallNumber, 1);
    const engine::Color breakColor = manager.FinishGradient().Evaluate(
        static_cast<float>((WallOrder + BreakColorLead) % max) / static_cast<float>(max));
    for (int c = 1; c <= width; ++c)
        for (int r = 0; r < height; ++r) {
            BonusBreakable& block = engine::Instantiate(bonusCubeBlueprint, &Object());
            block.Initialize({AcrossOffset(_cubeCurrentScale, c, width), 0, 0}, Object(), *this, _cubeCurrentScale,
                             IsBonusWall);
            block.SetColor(color, breakColor);
            // Each block hands its contact to the wall, which decides once for all of them.
            block.OnPlayerHit = [this, &block](bool atPlayerFront) { OnBlockHit(block, atPlayerFront); };
            _bonusCubeList.emplace_back(block);
        }
}

void BonusWallAlternative::SetRemoteVariables() {
    additionalPlayerSpeed =
        PublisherExtension::GetRemoteFloat(RemoteKeys::AlternativeBonusPlayerAdditionalSpeedPerWall,
                                           DefaultValueKeys::AlternativeBonusPlayerAdditionalSpeedPerWall);
    maxAdditionalPlayerSpeed =
        PublisherExtension::GetRemoteFloat(RemoteKeys::AlternativeBonusMaxPlayerAdditionalSpeed,
                                           DefaultValueKeys::AlternativeBonusMaxPlayerAdditionalSpeed);
}

// Replaces the base version, which would subscribe to contact for every wall and so answer beside
// the blocks.
void BonusWallAlternative::SubscribePlayerDetector() {
    if (!playerDetector) return;
    playerDetector->SetEnabled(false);
    playerDetector->OnFarAway.Subscribe(this, &BonusWallAlternative::JobDone);
    playerDetector->OnDistanceComplete.Subscribe(this, &BonusWallAlternative::FireOnPlayerDetect);
    // Blocks of a power wall ignore the ball, so such a wall answers its own contact instead.
    if (IsBonusWall)
        _contact = playerDetector->OnContactEnterEvent.Subscribe(this, &BonusWallAlternative::FireOnPlayerEnter);
}

bool BonusWallAlternative::CheckSuccessMigration() const {
    const PlayerManager* ball = PlayerManager::Instance();
    if (!ball) return false;
    // Any one of the three is enough: a ball of number 5 passes wall 8 if it has a shield or the
    // manager's power check holds.
    return ball->NumberLevel() >= WallNumber || (Manager && Manager->BallPowerCheck()) || ball->ShieldCount() > 0;
}

void BonusWallAlternative::SuccessfulMigration() {
    // Set before the event is raised, since OnBlockHit reads it to let later blocks break.
    _isPassed = true;
    if (PlayerManager* ball = PlayerManager::Instance(); ball && !IsBonusWall)
        ball->DecreaseNumberLevelWithShield(WallNumber);
    PlayFx::BonusWall();
    onPlayerHit.Raise(*this, true);
}

void BonusWallAlternative::OnBlockHit(BonusBreakable& block, bool atPlayerFront) {
    // The first contact settles the whole wall. Later contacts break their own block after a pass
    // and do nothing after a failure.
    if (!_isMet)
        FireOnPlayerEnter(atPlayerFront);
    else if (_isPassed)
        block.BonusWallHit();
}

void BonusWallAlternative::FireOnPlayerEnter(bool atPlayerFront) {
    // Outside the bonus state the wall is not marked as met, so a later contact can still decide
    // it.
    if (!InBonus() || _isMet) return;
    // Marked before the base handler runs, so a contact reported meanwhile cannot decide the wall
    // twice.
    _isMet = true;
    BonusWallBase::FireOnPlayerEnter(atPlayerFront);
    if (!IsBonusWall) return;
    // Walking a copy lets the wall's own list change while blocks react to the hit.
    const std::vector<engine::Ref<BonusCubeBase>> blocks = _bonusCubeList;
    for (const auto& block : blocks)
        if (block) block->BonusWallHit();
}

namespace {

const engine::Requires<BonusWallDefault> bonusWallDefaultNeeds([](const BonusWallDefault& wall,
                                                                  engine::RequiredFields& field) {
    field("bonusCubeBlueprint", wall.bonusCubeBlueprint);
    field("multiplierText", wall.multiplierText);
});

// Without the blueprint Initialize returns before it makes any block, and a wall that is not a
// power wall would then have nothing to report contact.
const engine::Requires<BonusWallAlternative> bonusWallAlternativeNeeds([](const BonusWallAlternative& wall,
                                                                          engine::RequiredFields& field) {
    field("bonusCubeBlueprint", wall.bonusCubeBlueprint);
});

}  // namespace

}  // namespace gameplay
