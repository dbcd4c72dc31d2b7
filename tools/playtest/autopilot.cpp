#include "playtest/autopilot.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/state/game_state.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/obstacles/obstacle_base.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int Finger = 0;
constexpr int LaneCount = 17;
constexpr float LookAhead = 32;     ///< Metres of road that count.
constexpr float ReachWidth = 1.3f;  ///< Metres either side of a lane in which the ball meets a thing.
constexpr float Gain = 0.35f;       ///< Of the remaining error closed in one frame.
constexpr float EdgeShare = 0.08f;  ///< A finger this near a side of the screen is lifted and put back in the middle.
/// A drag across half the screen crosses the road, 8 m wide with the usual bounds.
constexpr float PixelsPerMetreShare = 1.0f / 16;

struct Thing {
    Vec3 local;  ///< In the ball holder's frame: x sideways, z ahead.
    float value;
};

float WorthOf(const gameplay::PlayerManager& ball, const gameplay::EnemyBase& enemy) {
    return ball.NumberLevel() >= enemy.NumberLevel() ? 10.0f * static_cast<float>(enemy.NumberLevel()) : -1000.0f;
}

template <class T, class Worth>
void Gather(std::vector<Thing>& things, const engine::GameObject& holder, Worth worth) {
    for (T* thing : engine::FindAllInScene<T>()) {
        const Vec3 local = holder.InverseTransformPoint(thing->Object().Position());
        if (local.z > -1 && local.z < LookAhead) things.push_back({local, worth(*thing)});
    }
}

}  // namespace

void Autopilot::Steer(Vec2 screen) {
    const auto* state = framework::GameStateHandler::Instance();
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    const bool isRunning =
        state && ball && !ball->IsDead() &&
        (state->CurrentState() == framework::GameState::Init || state->CurrentState() == framework::GameState::InGame);
    if (!isRunning) return Release();

    const Vec2 middle{screen.x / 2, screen.y * 0.3f};
    if (!_finger || _finger->x < screen.x * EdgeShare || _finger->x > screen.x * (1 - EdgeShare)) {
        Release();
        _finger = middle;
        engine::Input::Press(Finger, *_finger);
        return;
    }
    if (state->CurrentState() != framework::GameState::InGame) return;
    const float error = BestLane() - ball->Object().LocalPosition().x;
    _finger->x += error * Gain * screen.x * PixelsPerMetreShare * 2;
    engine::Input::Move(Finger, *_finger);
}

void Autopilot::Release() {
    if (!_finger) return;
    engine::Input::Release(Finger);
    _finger.reset();
}

float Autopilot::BestLane() const {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    const engine::GameObject* holder = ball->FollowerParent();
    if (!holder) return 0;
    std::vector<Thing> things;
    Gather<gameplay::CollectableController>(things, *holder, [](const gameplay::CollectableController& collectable) {
        return 10.0f * static_cast<float>(collectable.Amount());
    });
    Gather<gameplay::EnemyBase>(things, *holder,
                                [ball](const gameplay::EnemyBase& enemy) { return WorthOf(*ball, enemy); });
    Gather<gameplay::ObstacleBase>(things, *holder, [](const gameplay::ObstacleBase&) { return -600.0f; });

    const float bound = ball->playerController ? ball->playerController->XBound() : 4;
    const float current = ball->Object().LocalPosition().x;
    float best = current;
    float bestScore = -1e9f;
    for (int lane = 0; lane < LaneCount; ++lane) {
        const float x = -bound + 2 * bound * static_cast<float>(lane) / (LaneCount - 1);
        float score = -0.5f * std::abs(x - current);
        for (const Thing& thing : things)
            if (std::abs(thing.local.x - x) < ReachWidth)
                score += thing.value / (1 + std::max(thing.local.z, 0.0f) / 8);
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

}  // namespace playtest
