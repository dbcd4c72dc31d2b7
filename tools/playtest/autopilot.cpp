#include "playtest/autopilot.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "framework/state/game_state.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/obstacles/breakables.h"
#include "gameplay/obstacles/obstacle_base.h"
#include "gameplay/obstacles/speed_boost_controller.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/rails/player_physic_handler.h"
#include "gameplay/rails/railway.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int Finger = 0;
constexpr int LaneCount = 33;
constexpr float LookAhead = 34;  ///< Metres of road that count.
/// Metres before the end of the look-ahead over which a thing's weight grows from nothing, so that what comes into
/// view sways the choice of lane gradually and at the same place on the road whatever the frame rate.
constexpr float FadeIn = 10;
constexpr float BallReach = 1.3f;        ///< Metres either side of a lane in which the ball meets a small thing.
constexpr float ObstacleMargin = 0.45f;  ///< Metres kept clear of an obstacle's reach, beyond the ball's radius.
constexpr float OtherLevel = 1.1f;       ///< Metres below the ball from which a thing passes under it.
constexpr float Gain = 0.7f;             ///< Of the remaining error closed in one frame at the reference rate.
constexpr float GainFramesPerSecond = 60;
constexpr float EdgeShare = 0.08f;  ///< A finger this near a side of the screen is lifted and put back in the middle.
/// A drag across half the screen crosses the road, 8 m wide with the usual bounds.
constexpr float PixelsPerMetreShare = 1.0f / 16;
/// Off the spline the ball drifts at a speed set by each drag: this many metres per second for each metre of error.
constexpr float DriftPerMetre = 4;
constexpr float MostDrift = 6;       ///< Metres per second.
constexpr float RailWorth = 8;       ///< Of each piece of track ahead, so that the ball lines up with a track.
constexpr float RailMargin = 0.25f;  ///< Metres inside a track's edges that still count as on it.
constexpr float ReferenceWidth = framework::HorizontalSwerveSettings::ReferenceScreenWidth;

struct Thing {
    Vec3 local;   ///< In the road's frame at the ball: x sideways, y up, z ahead.
    float value;  ///< What meeting it is worth; negative hurts.
    float reach;  ///< Metres either side of its centre in which the ball meets it.
};

float WorthOf(const gameplay::PlayerManager& ball, const gameplay::EnemyBase& enemy) {
    return ball.NumberLevel() >= enemy.NumberLevel() ? 10.0f * static_cast<float>(enemy.NumberLevel()) : -1000.0f;
}

/// Half the width of the thing's trigger: a rotator's sweep, a side spike's travel.
float HalfWidth(const engine::GameObject& object, float fallback) {
    const auto* box = object.Get<engine::BoxCollider>();
    return box ? box->size.x * std::abs(object.WorldScale().x) / 2 : fallback;
}

template <class T, class Describe>
void Gather(std::vector<Thing>& things, const engine::GameObject& frame, Describe describe) {
    for (T* thing : engine::FindAllInScene<T>()) {
        const Vec3 local = frame.InverseTransformPoint(thing->Object().Position());
        if (local.z > -1.5f && local.z < LookAhead) {
            const auto [value, reach] = describe(*thing);
            things.push_back({local, value, reach});
        }
    }
}

/// The road's frame at the ball: its holder on the spline, or off it the sample that tracks the road's direction.
const engine::GameObject* RoadFrame(const gameplay::PlayerManager& ball) {
    const auto* physics = ball.Object().Get<gameplay::PlayerPhysicHandler>();
    if (physics && physics->InPhysicMode() && physics->SampleFollower()) return physics->SampleFollower();
    return ball.FollowerParent();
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
    // Before the run it taps until a touch counts: the first ones may fall while the loading screen's flag is up.
    if (state->CurrentState() == framework::GameState::Init) {
        if (_finger) return Release();
        _finger = middle;
        engine::Input::Press(Finger, *_finger);
        return;
    }
    if (!_finger || _finger->x < screen.x * EdgeShare || _finger->x > screen.x * (1 - EdgeShare)) {
        Release();
        _finger = middle;
        engine::Input::Press(Finger, *_finger);
        return;
    }
    const engine::GameObject* frame = RoadFrame(*ball);
    if (!frame) return;
    const float error = BestLane() - frame->InverseTransformPoint(ball->Object().Position()).x;
    if (ball->inPhysicMode) {
        // Each drag sets a drift speed in proportion to its length; a finger held still stops the drift.
        const float drift = std::clamp(error * DriftPerMetre, -MostDrift, MostDrift);
        const float travel = drift / (ball->playerController->MinDistanceToMove() *
                                      gameplay::PlayerPhysicHandler::LeftRightSpeedMultiplier);
        if (std::abs(travel) < ball->playerController->swerveSettings.MinSwerveDelta() + 0.5f) return;
        _finger->x += travel * screen.x / ReferenceWidth;
    } else {
        // The same share of the error closes in the same time at any frame rate.
        const float share = 1 - std::pow(1 - Gain, engine::Time::Delta() * GainFramesPerSecond);
        _finger->x += error * share * screen.x * PixelsPerMetreShare;
    }
    engine::Input::Move(Finger, *_finger);
}

void Autopilot::Release() {
    if (!_finger) return;
    engine::Input::Release(Finger);
    _finger.reset();
}

float Autopilot::BestLane() const {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    const engine::GameObject* frame = RoadFrame(*ball);
    if (!frame) return 0;
    const auto* size = ball->Object().Get<gameplay::BallScaleHandler>();
    const float radius = size ? size->CurrentScale() : 0.5f;
    std::vector<Thing> things;
    Gather<gameplay::CollectableController>(things, *frame, [](const gameplay::CollectableController& collectable) {
        return std::pair{10.0f * static_cast<float>(collectable.Amount()), BallReach};
    });
    Gather<gameplay::EnemyBase>(things, *frame, [ball, radius](const gameplay::EnemyBase& enemy) {
        const auto* enemySize = enemy.Object().Get<gameplay::BallScaleHandler>();
        const float reach = enemySize ? enemySize->CurrentScale() + radius + ObstacleMargin : BallReach;
        return std::pair{WorthOf(*ball, enemy), std::max(reach, BallReach)};
    });
    Gather<gameplay::ObstacleBase>(things, *frame, [radius](const gameplay::ObstacleBase& obstacle) {
        return std::pair{-600.0f, HalfWidth(obstacle.Object(), 1) + radius + ObstacleMargin};
    });
    Gather<gameplay::SpeedBoostController>(things, *frame, [](const gameplay::SpeedBoostController& pad) {
        return std::pair{15.0f, HalfWidth(pad.Object(), 1.2f)};
    });
    // A track's top is worth riding for the gems it carries; the rails' own gems count too.
    Gather<gameplay::Railway>(things, *frame, [](const gameplay::Railway& piece) {
        return std::pair{RailWorth, HalfWidth(piece.Object(), 0.7f) - RailMargin};
    });
    Gather<gameplay::BreakableController>(things, *frame, [](const gameplay::BreakableController& pane) {
        return std::pair{5.0f, HalfWidth(pane.Object(), 1.5f)};
    });

    const Vec3 at = frame->InverseTransformPoint(ball->Object().Position());
    const float bound = ball->playerController ? ball->playerController->XBound() : 4;
    float best = at.x;
    float bestScore = -1e9f;
    for (int lane = 0; lane < LaneCount; ++lane) {
        const float x = -bound + 2 * bound * static_cast<float>(lane) / (LaneCount - 1);
        float score = -0.5f * std::abs(x - at.x);
        for (const Thing& thing : things) {
            // On the rails the road's things pass below; from the road the rails' gems are reached by riding up.
            if (thing.local.y < at.y - OtherLevel) continue;
            if (std::abs(thing.local.x - x) >= thing.reach) continue;
            const float fade = std::clamp((LookAhead - thing.local.z) / FadeIn, 0.0f, 1.0f);
            score += fade * thing.value / (1 + std::max(thing.local.z, 0.0f) / 8);
        }
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    return best;
}

}  // namespace playtest
