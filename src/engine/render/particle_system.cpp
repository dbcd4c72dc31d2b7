#include "engine/render/particle_system.h"

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
/// Seconds: a shorter cycle would loop without end.
constexpr float MinimumCycle = 1e-3f;

std::vector<ParticleSystem*>& Enabled() {
    return Immortal<std::vector<ParticleSystem*>>();
}

/// Decoration draws from generators of its own so that it never changes a run; each system gets its own seed.
std::uint64_t NextSeed() {
    static std::uint64_t seed = 0x5EED;
    return seed += 0x9E3779B97F4A7C15ull;
}

}  // namespace

ParticleSystem::ParticleSystem() : _random(NextSeed()) {}

std::span<ParticleSystem* const> ParticleSystem::All() {
    return Enabled();
}

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    if (playOnEnable) {
        _isPlaying = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    std::erase(Enabled(), this);
}

void ParticleSystem::Play() {
    if (_isPlaying) return;
    _isPlaying = true;
    _time = 0;
    _rateCarry = 0;
    // Room for as many as can be alive at once, taken now rather than for the most the system allows: most systems
    // are a burst of a dozen, and a level holds scores of them.
    _particles.reserve(static_cast<std::size_t>(MostAlive()));
    // Bursts at the very start come out now, not a frame late.
    EmitDue(-1, 0);
}

void ParticleSystem::Stop(bool clear) {
    _isPlaying = false;
    if (clear) Clear();
    FinishIfDone();
}

int ParticleSystem::MostAlive() const {
    const float cycle = std::max(duration, MinimumCycle);
    const float longest = std::max(startLifetime.x, startLifetime.y);
    // A looping system's particles outlive their cycle when they live longer than it: its bursts overlap.
    const float cycles = isLooping ? std::ceil(longest / cycle) + 1 : 1;
    float most = std::ceil(std::max(rateOverTime, 0.0f) * (longest + cycle)) + 1;
    for (const ParticleBurst& burst : bursts) most += cycles * static_cast<float>(std::max(burst.count, 0));
    return static_cast<int>(std::min(most, static_cast<float>(std::max(maxParticles, 0))));
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::Delta());
    const float cycle = std::max(duration, MinimumCycle);
    for (float remaining = Time::Delta(); _isPlaying && remaining > 0;) {
        const float step = std::min(remaining, cycle - _time);
        EmitDue(_time, _time + step);
        _time += step;
        remaining -= step;
        if (_time < cycle) continue;
        if (isLooping) {
            _time = 0;
            EmitDue(-1, 0);
        } else {
            _isPlaying = false;
        }
    }
    FinishIfDone();
}

void ParticleSystem::EmitDue(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    if (from < 0) return;
    _rateCarry += std::max(rateOverTime, 0.0f) * (to - from);
    const int due = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Vec3 direction;
    Vec3 offset;
    if (shape == EmitterShape::Sphere) {
        direction = _random.Direction();
        offset = direction * shapeRadius * _random.Value();
    } else {
        const float turn = _random.Range(0.0f, 2 * Pi);
        const float spread = glm::radians(shapeAngle) * std::sqrt(_random.Value());
        const Vec3 across{std::cos(turn), 0, std::sin(turn)};
        direction = AxisY * std::cos(spread) + across * std::sin(spread);
        offset = across * shapeRadius * std::sqrt(_random.Value());
    }
    const float speed = _random.Range(startSpeed.x, startSpeed.y);
    Particle particle{offset,
                      direction * speed,
                      0,
                      std::max(_random.Range(startLifetime.x, startLifetime.y), 1e-3f),
                      _random.Range(startSize.x, startSize.y),
                      startColor};
    if (simulationSpace == SimulationSpace::World) {
        const GameObject& object = Object();
        const Vec3 scale = object.WorldScale();
        particle.position = object.TransformPoint(offset);
        particle.velocity = object.Rotation() * (particle.velocity * scale);
        particle.size *= std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    }
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float delta) {
    if (_particles.empty()) return;
    Vec3 down = -AxisY * (Gravity * gravity);
    // Local positions are in the object's units: turn and shrink the fall into them.
    if (simulationSpace == SimulationSpace::Local) {
        const Vec3 scale = Object().WorldScale();
        down = (glm::inverse(Object().Rotation()) * down) / glm::max(glm::abs(scale), Vec3(1e-6f));
    }
    const float keep = std::max(0.0f, 1 - drag * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + down * delta) * keep;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::FinishIfDone() {
    if (IsAlive() || stopAction == StopAction::None || !IsActiveAndEnabled()) return;
    if (stopAction == StopAction::Destroy)
        Object().Destroy();
    else
        Object().SetActive(false);
}

}  // namespace engine
