/*
 * Turns effect names into spawned objects. At start it takes the catalogue and the main camera and
 * subscribes to the ball components on its own object; each request then goes through one look-up
 * and instantiates every template of the entry under the root. One spawn path hands the particle
 * systems back to the caller, the other can shift the effect towards the camera and returns
 * nothing. The scale mapping is static and reads the current level, not this component.
 */
#include "gameplay/effects/particle_manager.h"

#include "engine/render/camera.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/debug_log.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_manager.h"

#include <algorithm>

namespace gameplay {
namespace {

constexpr int FallbackLow = 10;
constexpr int FallbackHigh = 100;

int ScaledBound(float bound, int fallback) {
    // The fraction is dropped before scaling, so a bound of 0.8 enters the conversion as 0.
    auto value = static_cast<std::int64_t>(bound);
    if (auto* game = framework::Singleton::Get<framework::GameManager>())
        value = framework::GeneralHelper::ConvertToScaledScore(value, *game, false);
    // A result of 0 counts as unset and takes the fallback, separately for each bound. The clamp
    // keeps a large 64-bit score from wrapping in the cast to int.
    return value == 0 ? fallback : static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void ParticleManager::OnStart() {
    // Taken once: without a main camera at this moment, camera-directed effects use the plain
    // offset placement instead.
    if (const engine::Camera* camera = engine::Camera::Main()) _cameraTransform = camera->Object();
    if (const auto* game = framework::Singleton::Get<framework::GameManager>())
        _particleContainer = game->resourceContainer.ParticleContainer();
    if (PlayerManager* ball = Object().Get<PlayerManager>()) {
        ball->OnParticleRequested.Subscribe(this, &ParticleManager::OnRequested);
        // The result of PlayNamed is dropped, so a preset name that is not in the table is ignored
        // silently.
        ball->OnFeedbackRequested.Subscribe(this, [](std::string_view preset) { PlayFx::PlayNamed(preset); });
    }
    if (BallManager* balls = Object().Get<BallManager>())
        balls->OnBumpSound.Subscribe(this, [] { PlayFx::BumpObstacle(); });
}

void ParticleManager::OnRequested(std::string_view particleName) {
    // The ball names the default collect effect; the costume decides which one plays.
    CreateParticles(particleName == "BlueCollectable" ? std::string_view(collectableCollectParticle) : particleName);
}

const Particle* ParticleManager::Lookup(std::string_view particleName) const {
    const Particle* particle = _particleContainer ? _particleContainer->GetParticle(particleName) : nullptr;
    // A miss is reported only while debugging is enabled; otherwise the null result just makes the
    // callers spawn nothing.
    if (!particle && framework::DebugTool::CheckEnableDebug())
        framework::DebugTool::Debug(fmt::format("This particle not found. {}", particleName),
                                    engine::Color::Hex(0xFF0000));
    return particle;
}

std::vector<engine::Ref<engine::ParticleSystem>> ParticleManager::CreateAndGetParticles(std::string_view particleName) {
    std::vector<engine::Ref<engine::ParticleSystem>> spawned;
    const Particle* particle = Lookup(particleName);
    if (!particle) return spawned;
    for (const engine::Template<>& blueprint : particle->blueprintList) {
        engine::GameObject& effect = engine::Instantiate(blueprint, &Root());
        // The offset adds to the template's own local position: height 1 with an offset of 2 ends
        // at 3 under the root. The camera settings are not consulted on this path.
        effect.SetLocalPosition(effect.LocalPosition() + particle->offset);
        for (engine::ParticleSystem* system : effect.GetAllInChildren<engine::ParticleSystem>())
            spawned.emplace_back(*system);
    }
    return spawned;
}

void ParticleManager::CreateParticles(std::string_view particleName) {
    const Particle* particle = Lookup(particleName);
    if (!particle) return;
    for (const engine::Template<>& blueprint : particle->blueprintList) {
        engine::GameObject& effect = engine::Instantiate(blueprint, &Root());
        if (particle->checkCameraDir && _cameraTransform) {
            const engine::Vec3 root = Root().Position();
            const float share = std::clamp(particle->cameraDistance, 0.0f, 1.0f);
            // Works in world space and replaces the template's own position. With the camera 8
            // units from the root and a share of 0.25, the effect sits 2 units along the way, and
            // the offset is added after that.
            effect.SetPosition(root + (_cameraTransform->Position() - root) * share + particle->offset);
        } else {
            effect.SetLocalPosition(effect.LocalPosition() + particle->offset);
        }
    }
}

float ParticleManager::GetMappedParticleScale(int currentNumberLevel, float outMin, float outMax) {
    const Level* level = Level::Current();
    const int lo = ScaledBound(level ? level->MinPlayerLevel() : 0, FallbackLow);
    const int hi = ScaledBound(level ? level->MaxPlayerLevel() : 0, FallbackHigh);
    // Equal bounds would divide by zero, so they give outMin. With bounds 10 and 100 and outputs
    // 0.8 to 1.2, number 55 gives 0.8 + 45 * 0.4 / 90 = 1.0. Numbers outside the bounds
    // extrapolate: 190 gives 1.6, which the clamp below cuts to 1.2.
    const float mapped = hi == lo ? outMin
                                  : outMin + (static_cast<float>(currentNumberLevel) - static_cast<float>(lo)) *
                                                 (outMax - outMin) / static_cast<float>(hi - lo);
    return std::clamp(mapped, MinEffectScale, MaxEffectScale);
}

}  // namespace gameplay
