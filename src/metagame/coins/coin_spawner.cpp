/*
 * Launches pooled coins from a world or screen point and pays their value when they reach the
 * counter. SpawnCoins converts the start into canvas units, takes coins from the pool and hands
 * each one a target and a scoring callback through Build. A coin's OnUpdate then runs an optional
 * drop, the flight and the shrink, raises OnCoinScored and gives the coin back to the pool. Drop
 * restores the parent and pose for the next use. The score therefore rises coin by coin on
 * arrival, not at launch.
 */
#include "metagame/coins/coin_spawner.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/required_fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "framework/camera/camera_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"

#include <algorithm>

namespace metagame {
namespace {

constexpr float DelayDecay = 5;       ///< Delay units a second.
constexpr float DropGravity = 5.5f;   ///< Canvas units a frame, each second.
// One flight lasts half a second.
constexpr float FlightSpeed = 2;      ///< Flights a second.
// Start and length add up to 1, so the coin reaches zero size just as it arrives.
constexpr float ShrinkStart = 0.85f;  ///< Of the flight.
constexpr float ShrinkLength = 0.15f;

/// Coins are decoration, and draw from their own generator so that they never change a run.
engine::Random& CoinRandom() {
    static engine::Random random(0xC011);
    return random;
}

/// Canvas units for one screen pixel under the spawner; 1 off a canvas.
float UnitsPerPixel(const engine::GameObject& spawner) {
    const auto* node = spawner.Get<engine::RectNode>();
    const engine::Canvas* canvas = node ? node->FindCanvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // A canvas scale of 2 gives 0.5 units per pixel; a scale of zero or less falls back to 1 to
    // avoid a bad division.
    return scale > 0 ? 1 / scale : 1;
}

/// Where the counter stands among the spawner's coins. An interface element is placed by its anchors, not by its
/// local position, so the two are compared on the screen; elsewhere the local position is that place.
engine::Vec3 CounterPosition(const engine::GameObject& spawner, const engine::GameObject* counter) {
    if (!counter) return engine::Vec3(0);
    const auto* own = spawner.Get<engine::RectNode>();
    const auto* target = counter->Get<engine::RectNode>();
    if (!own || !target) return counter->LocalPosition();
    // Both centres are taken in screen pixels: a counter 300 pixels to the right at canvas scale 2
    // lies 150 units away.
    const engine::Vec2 offset = target->ScreenRect().Center() - own->ScreenRect().Center();
    return engine::Vec3(offset * UnitsPerPixel(spawner), 0);
}

}  // namespace

const CoinProfile* CoinSpawnerData::GetCoinProfile() const {
    for (const CoinProfile& profile : coinProfileList)
        if (profile.coinType == currentCoinType) return &profile;
    // The result points into coinProfileList, so it holds only while that list is left unchanged.
    return coinProfileList.empty() ? nullptr : &coinProfileList.front();
}

void Coin::OnCreate() {
    _image = Object().Get<engine::UiImage>();
    // Remembered before any flight shrinks the coin, so that Drop can put the size back.
    _localScale = Object().LocalScale();
}

void Coin::Build(engine::Vec3 pos, engine::Vec3 target, int addAmount, bool spread, framework::PoolManager* poolManager,
                 bool useGravity, std::function<void(int)> onScoreAction, const std::string& coinSprite) {
    _addAmount = addAmount;
    _targetPos = target;
    _startPos = pos;
    _poolManager = poolManager;
    // A reused coin may still hold a connection from its last flight; left in place, it would pay
    // the earlier callback as well.
    _onScore.Disconnect();
    if (onScoreAction) _onScore = OnCoinScored.Subscribe(this, std::move(onScoreAction));
    _startPosSet = false;
    _animTimer = 0;
    if (!coinSprite.empty() && _image) _image->icon = coinSprite;
    engine::Random& random = CoinRandom();
    const float reach = spread ? 2.0f : 1.0f;
    // Each component lies between -2 and 2, or between -4 and 4 with spread.
    _vel = 2.0f * engine::Vec2(random.Range(-reach, reach), random.Range(-reach, reach));
    Object().SetLocalPosition(pos);
    // At a decay of 5 a second, this range makes the drop last between 0.1 and 0.3 seconds.
    _delay = random.Range(0.5f, 1.5f);
    if (!useGravity) {
        // With no delay and no speed, the flight begins on the first update.
        _delay = 0;
        _vel = engine::Vec2(0);
    }
}

void Coin::OnUpdate() {
    const float dt = engine::Time::Delta();
    _delay -= DelayDecay * dt;
    if (_delay > 0) {
        _vel.y -= DropGravity * dt;
        Object().SetLocalPosition(Object().LocalPosition() + engine::Vec3(_vel, 0));
        return;
    }
    if (!_startPosSet) {
        // The flight starts where the drop ended, not at the position given to Build, so the coin
        // does not jump.
        _startPos = Object().LocalPosition();
        _startPosSet = true;
    }
    _animTimer += FlightSpeed * dt;
    Object().SetLocalPosition(_startPos + (_targetPos - _startPos) * std::clamp(_animTimer, 0.0f, 1.0f));
    // At 0.925 of the flight, half of the shrink is done and the scale is 0.5.
    if (_animTimer > ShrinkStart)
        Object().SetLocalScale(1 - std::clamp((_animTimer - ShrinkStart) / ShrinkLength, 0.0f, 1.0f));
    if (_animTimer <= 1) return;
    // The amount is copied and cleared before the event, so that these coins cannot be paid twice.
    const int amount = _addAmount;
    _animTimer = 0;
    _addAmount = 0;
    OnCoinScored.Raise(amount);
    _onScore.Disconnect();
    // Handing the coin back comes last, once its event and connection are finished with.
    if (_poolManager) _poolManager->HideObject(*this);
}

void Coin::Drop() {
    Object().SetParent(_poolManager ? &_poolManager->Object() : nullptr, engine::Keep::LocalPose);
    // The flight ends at zero scale, so the original size has to be restored or the next use would
    // start invisible.
    Object().SetLocalPosition({}).SetLocalRotation(engine::NoRotation).SetLocalScale(_localScale);
    Object().SetActive(false);
}

void CoinSpawner::OnCreate() {
    // The spawner created last becomes the shared instance. The sprite is picked here once, so a
    // later change of the coin type does not alter it.
    Instance = this;
    if (const CoinProfile* profile = coinSpawnerData.GetCoinProfile()) _coinSprite = profile->coinSprite;
}

void CoinSpawner::SpawnCoins(engine::Vec3 worldPos, int coinParticleCount, int overwriteValuePerCoin, bool useWorldPos,
                             bool useGravity, bool useRandom) {
    engine::Vec3 start{0};
    const engine::Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    if (useWorldPos && framework::Singleton::Get<framework::CameraManager>())
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const engine::Vec3 point = camera->WorldToScreenPoint(worldPos);
            // Moves the origin from the screen corner to its centre: on a screen 1080 wide, x 540
            // becomes 0. Without a camera manager or main camera the start stays at the centre.
            start = {point.x - screen.x / 2, point.y - screen.y / 2, point.z};
        }
    if (useRandom) {
        const engine::Vec3 direction = CoinRandom().Direction();
        // Drawn once per burst, so its coins share one random start, stretched by the screen's
        // width and height.
        const engine::Vec2 inCircle = engine::Vec2(direction.x, direction.y) * CoinRandom().Value();
        start += engine::Vec3(inCircle * screen, 0);
    }
    // Screen pixels from the centre, as canvas units from the spawner's centre.
    const float units = UnitsPerPixel(Object());
    start.x *= units;
    start.y *= units;
    // Only -1 stands for the default; 0 is kept and gives coins that add nothing.
    const int value = overwriteValuePerCoin == -1 ? 1 : overwriteValuePerCoin;
    if (coinParticleCount <= 0) return;
    framework::PoolManager* pool = framework::Singleton::Get<framework::PoolManager>();
    if (!pool) return;
    // Measured once per burst; coins in flight do not follow a counter that moves.
    const engine::Vec3 target = CounterPosition(Object(), coinText.Get());
    for (int i = 0; i < coinParticleCount; ++i) {
        Coin& coin = pool->GetObject<Coin>();
        // The parent is set before Build, because Build places the coin in the spawner's local
        // space.
        coin.Object().SetParent(&Object(), engine::Keep::LocalPose);
        coin.Object().SetLocalPosition({});
        coin.Build(
            start, target, value, false, pool, useGravity,
            [spawner = engine::Ref<CoinSpawner>(this)](int amount) {
                // Coins may outlive the spawner, and those that land after it is gone add nothing.
                if (spawner) spawner->IncreaseScore(amount);
            },
            _coinSprite);
    }
}

void CoinSpawner::IncreaseScore(int amount) {
    framework::GameManager* game = framework::Singleton::Get<framework::GameManager>();
    if (game && game->scoreManager) game->scoreManager->IncreaseScore(amount);
}

namespace {

// The coins fly to the counter.
const engine::Requires<CoinSpawner> coinSpawnerNeeds([](const CoinSpawner& spawner, engine::RequiredFields& field) {
    field("coinText", spawner.coinText);
});

}  // namespace

}  // namespace metagame
