/*
 * Runs the two kinds of wall piece: loose cubes that stay frozen until opened and then move as
 * rigid bodies, and number blocks that weigh the ball's level against the wall's number on
 * contact. `Initialize` has to come first, since it ties a piece to its wall. A block's hit plays
 * effects, reports through `OnPlayerHit` and only then destroys the block. Pieces ask the wall to
 * drop them from its list before their object is destroyed.
 */
#include "gameplay/bonus/bonus_cube.h"

#include "engine/scene/required_fields.h"
#include "gameplay/bonus/bonus_player_detection.h"
#include "gameplay/bonus/bonus_wall.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {
namespace {

/// Explosions push from a little behind the hit, so that pieces fly ahead of the ball.
constexpr float ExplosionBackOffset = 1;
constexpr float ExplosionUpwardsModifier = 1;

void PlayAt(const engine::Ref<engine::ParticleSystem>& particle, engine::GameObject& newParent) {
    if (!particle) return;
    // Moved under the wall so that the effect keeps playing after its block is hidden and
    // destroyed.
    particle->Object().SetParent(&newParent);
    particle->Object().SetActive(true);
    particle->Play();
}

}  // namespace

void BonusCubeBase::LeaveWall(BonusWallBase* wall) {
    if (wall) wall->RemoveCubeOnList(*this);
}

void BonusCube::Initialize(engine::Vec3 position, engine::GameObject& parent, BonusWallBase& wall,
                           float /*cubeScale*/) {
    _bonusWallDefault = &wall;
    if (!rigidbody) rigidbody = Object().Get<engine::Rigidbody>();
    if (rigidbody) {
        // Motion is cleared and every axis frozen, so the cube holds its place in the wall until
        // `OpenCubeCollision` lifts the constraints and turns gravity on.
        rigidbody->useGravity = false;
        rigidbody->SetVelocity(engine::Vec3(0));
        rigidbody->SetAngularVelocity(engine::Vec3(0));
        rigidbody->constraints = engine::Freeze::All;
    }
    Object().SetParent(&parent, engine::Keep::LocalPose);
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(engine::NoRotation);
    Object().SetActive(false);
}

void BonusCube::SetColor(engine::Color color) {
    if (renderer) renderer->GetMaterial().SetMainColor(color);
}

void BonusCube::OpenCubeCollision() {
    Object().SetActive(true);
    if (!rigidbody) return;
    rigidbody->constraints = engine::Freeze::None;
    rigidbody->useGravity = true;
}

void BonusCube::PlayerBallHit(engine::Vec3 worldPoint, float explosionForce, float explosionRadius) {
    if (!rigidbody) return;
    // A hit at z = 20 explodes from z = 19.
    const engine::Vec3 origin{worldPoint.x, worldPoint.y, worldPoint.z - ExplosionBackOffset};
    rigidbody->AddExplosionForce(explosionForce, origin, explosionRadius, ExplosionUpwardsModifier,
                                 engine::ForceMode::VelocityChange);
}

void BonusCube::AdditionalGravity(float additionalGravity) {
    if (!rigidbody || rigidbody->isKinematic) return;
    // The amount is applied twice, once straight down and once along the cube's own forward, which
    // turns as the cube tumbles.
    rigidbody->AddForce(-engine::AxisY * additionalGravity, engine::ForceMode::VelocityChange);
    rigidbody->AddForce(Object().Forward() * additionalGravity, engine::ForceMode::VelocityChange);
}

void BonusCube::ReturnToThePool() {
    // The wall is told while the cube still exists, and the check below keeps a repeated return
    // from destroying it twice.
    LeaveWall(_bonusWallDefault);
    if (!Object().IsAwaitingDestruction()) Object().Destroy();
}

void BonusCube::SetDistance(engine::Vec3 position) {
    Object().SetLocalPosition(position);
}

void BonusBreakable::Initialize(engine::Vec3 position, engine::GameObject& parent, BonusWallBase& wall, float cubeScale,
                                bool isBonus) {
    _bonusWallAlternative = &wall;
    if (!rigidbody) rigidbody = Object().Get<engine::Rigidbody>();
    Object().SetParent(&parent, engine::Keep::LocalPose);
    Object().SetLocalPosition({position.x, 0, position.z});  // blocks stand on the road
    Object().SetLocalRotation(engine::NoRotation);
    if (modelRoot) modelRoot->SetLocalScale({cubeScale, BlockHeight, cubeScale});
    if (myText) {
        const engine::Vec3 at = myText->Object().LocalPosition();
        // Height is set outright, but z shifts from where the text already stands: with a
        // `cubeScale` of 2 and the text at z = 0, it lands at y = 1, z = -1.
        myText->Object().SetLocalPosition({at.x, cubeScale * 0.5f, at.z - cubeScale * 0.5f});
        myText->Object().SetLocalScale(1);
        myText->text = std::to_string(wall.WallNumber);
    }
    if (moneyObject) moneyObject->SetLocalPosition({0, MoneySignHeight, 0});
    // A block that starts as done ignores the trigger, though direct calls to `PlayerBallHit` or
    // `BonusWallHit` still act on it.
    _isDone = isBonus;
}

void BonusBreakable::SetColor(engine::Color color, engine::Color breakColor) {
    if (myRenderer) myRenderer->GetMaterial().SetMainColor(color);
    if (myBreakParticleRenderer) myBreakParticleRenderer->startColor = breakColor;
}

void BonusBreakable::OnTriggerEnter(engine::Collider& other) {
    // The hit sets the flag before anything else, so later contacts do nothing, even with a block
    // that resisted.
    if (!_isDone && BonusPlayerDetection::IsBallBonusCollider(other)) PlayerBallHit(true);
}

void BonusBreakable::PlayBreak() {
    if (!_bonusWallAlternative) return;
    for (const auto& particle : breakParticleList) PlayAt(particle, _bonusWallAlternative->Object());
}

void BonusBreakable::PlayerBallHit(bool isDone) {
    _isDone = isDone;
    PlayBreak();
    const PlayerManager* ball = PlayerManager::Instance();
    // An equal level passes and a shield passes at any level: against a wall of 30, level 30
    // breaks the block and level 29 needs a shield. The answer is fixed before the report, so a
    // level or shield changed by the report can't alter this hit.
    const bool breaks = ball && _bonusWallAlternative &&
                        (ball->NumberLevel() >= _bonusWallAlternative->WallNumber || ball->ShieldCount() > 0);
    if (breaks) {
        if (_bonusWallAlternative) PlayAt(successParticle, _bonusWallAlternative->Object());
        if (moneyObject) moneyObject->SetActive(false);
        if (myText) myText->Object().SetActive(false);
    }
    // The report may end the wall; the block goes last.
    if (OnPlayerHit) OnPlayerHit(isDone);
    if (breaks) DestroyMe();
}

// Breaks the block without looking at level, shield or `_isDone`, and without calling
// `OnPlayerHit`, so a wall can break its blocks from within a report without setting off another.
void BonusBreakable::BonusWallHit() {
    PlayBreak();
    if (_bonusWallAlternative) PlayAt(successParticle, _bonusWallAlternative->Object());
    if (myText) myText->Object().SetActive(false);
    if (moneyObject) moneyObject->SetActive(false);
    DestroyMe();
}

void BonusBreakable::DestroyMe() {
    // A block broken by its wall's report is gone by the time its own hit ends.
    if (Object().IsAwaitingDestruction()) return;
    LeaveWall(_bonusWallAlternative);
    // Hidden at once, because the object can still be awaiting destruction after `Destroy`
    // returns.
    Object().SetActive(false);
    Object().Destroy();
}

namespace {

// `rigidbody` isn't required here, since `Initialize` looks for one on the object when the field
// is empty.
const engine::Requires<BonusCube> bonusCubeNeeds([](const BonusCube& cube, engine::RequiredFields& field) {
    field("renderer", cube.renderer);
});

// `successParticle` is left out because `PlayAt` skips an empty reference.
const engine::Requires<BonusBreakable> bonusBreakableNeeds([](const BonusBreakable& block,
                                                              engine::RequiredFields& field) {
    field("breakParticleList", block.breakParticleList);
    field("myRenderer", block.myRenderer);
    field("myBreakParticleRenderer", block.myBreakParticleRenderer);
    field("myText", block.myText);
    field("modelRoot", block.modelRoot);
    field("moneyObject", block.moneyObject);
});

}  // namespace

}  // namespace gameplay
