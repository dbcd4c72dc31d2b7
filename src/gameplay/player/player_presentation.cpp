/*
 * Sizes the collider for the bonus walls and moves the ball's model with tweens. A raised number
 * level goes through UseMappedValue, which maps it between the current level's bounds, to
 * SetScale, which resizes the sphere. The tweens act on animationRoot and do nothing without it.
 * The podium jump changes that root's parent, and the idle bounce uses a local position, so the
 * bounce plays relative to whatever the root hangs from at the time.
 */
#include "gameplay/player/player_presentation.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>

namespace gameplay {
namespace {

constexpr float HitSquash = 0.75f;  ///< Share of the resting height at the deepest of the hit.
// One way only: the squash and its return take 0.24 s together.
constexpr float HitSeconds = 0.12f;
// Large but finite: at 3 s a bounce that is over eight hours, at 1 s a turn under three.
constexpr int IdleLoops = 9999;
constexpr float IdleJumpSeconds = 3;
constexpr float IdleTurnSeconds = 1;

}  // namespace

void PlayerBonusCollision::OnEnable() {
    framework::HalvexObjectHelper::AddObj<PlayerBonusCollision>(*this);
}

void PlayerBonusCollision::OnDisable() {
    framework::HalvexObjectHelper::RemoveObj<PlayerBonusCollision>(*this);
}

void PlayerBonusCollision::OnStart() {
    // A ball set in the template wins over the lookup. With neither there is no subscription, and
    // the size changes only through direct calls.
    if (!playerManager) playerManager = PlayerManager::Instance();
    if (playerManager)
        playerManager->OnNumberLevelChanged.Subscribe(this, &PlayerBonusCollision::FireOnPlayerNumberChange);
}

float PlayerBonusCollision::MinLevel() const {
    const Level* level = Level::Current();
    return level ? level->MinPlayerLevel() : 0;
}

float PlayerBonusCollision::MaxLevel() const {
    const Level* level = Level::Current();
    return level ? level->MaxPlayerLevel() : 0;
}

void PlayerBonusCollision::UseMappedValue(int level) {
    SetScale(BallScaleHandler::MappedAmount(static_cast<float>(level), MinLevel(), MaxLevel()));
}

void PlayerBonusCollision::SetScale(float amount) {
    // Stored before the collider check, so CurrentScaleAmount stays right without a collider.
    _currentScaleAmount = std::clamp(amount, BallScaleHandler::SmallestAmount, BallScaleHandler::LargestAmount);
    if (!bonusCollisionCollider) return;
    bonusCollisionCollider->radius = _currentScaleAmount;
    // Raising the centre by the radius keeps the sphere's lowest point at the local origin: radius
    // 0.5 spans heights 0 to 1.
    bonusCollisionCollider->center = {0, _currentScaleAmount, 0};
}

void PlayerAnimation::OnCreate() {
    if (animationRoot) _targetTransformDefault = animationRoot->LocalPosition();
}

void PlayerAnimation::OnDisable() {
    _hit.Kill();
    _idleJump.Kill();
    _idleTurn.Kill();
}

bool PlayerAnimation::IsHitPlaying() const {
    return _hit.IsActive();
}

void PlayerAnimation::PlayHitAnimation() {
    if (!animationRoot) return;
    // The running hit must be finished first, because the scale read below is taken as the resting
    // one; read in mid-squash, it would leave the ball deformed.
    _hit.Kill(true);
    engine::GameObject& root = *animationRoot;
    const engine::Vec3 rest = root.LocalScale();
    // From a resting scale of 1 this goes to about 1.33 wide and 0.75 high, then back.
    _hit = engine::ScaleTo(root, {rest.x / HitSquash, rest.y * HitSquash, rest.z / HitSquash}, HitSeconds)
               .SetLoops(2, engine::LoopType::Yoyo);
}

void PlayerAnimation::PlayBonusPlatformAnimation(engine::GameObject& interactionPoint, std::function<void()> landed) {
    if (!animationRoot) return;
    engine::Ref<engine::GameObject> point = interactionPoint;
    engine::JumpTo(*animationRoot, interactionPoint.Position(), PodiumJumpPower, 1, PodiumJumpSeconds)
        .SetEase(engine::Ease::OutFlash)
        .OnComplete([this, point, landed = std::move(landed)] {
            // Hung on the point before the callback runs, so `landed` already finds the ball under
            // its new parent.
            if (animationRoot && point) animationRoot->SetParent(point.Get());
            if (landed) landed();
        });
}

void PlayerAnimation::PlayBonusEndAnimation() {
    // A repeated call while either idle tween runs changes nothing, so loops never stack.
    if (!animationRoot || _idleJump.IsActive() || _idleTurn.IsActive()) return;
    _idleJump = engine::JumpLocalTo(*animationRoot, _targetTransformDefault, 1, 1, IdleJumpSeconds)
                    .SetEase(engine::Ease::InOutBounce)
                    .SetLoops(IdleLoops);
    // A full turn ends on the heading it began with, so the loops join without a jump; three turns
    // fit one bounce.
    _idleTurn = engine::RotateLocalBy(*animationRoot, {0, 360, 0}, IdleTurnSeconds)
                    .SetEase(engine::Ease::Flash)
                    .SetLoops(IdleLoops);
}

namespace {

const engine::Requires<PlayerBonusCollision> playerBonusCollisionNeeds([](const PlayerBonusCollision& collision,
                                                                          engine::RequiredFields& field) {
    field("bonusCollisionCollider", collision.bonusCollisionCollider);
    field("playerManager", collision.playerManager);
});

const engine::Requires<PlayerAnimation> playerAnimationNeeds([](const PlayerAnimation& animation,
                                                                engine::RequiredFields& field) {
    field("animationRoot", animation.animationRoot);
});

}  // namespace

}  // namespace gameplay
