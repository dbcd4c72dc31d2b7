#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class SimulationSpace {
    Local,  ///< Particles move with the object.
    World,  ///< Particles stay where they were born.
};
enum class EmitterShape {
    Sphere,  ///< Outwards in every direction from inside the radius.
    Cone,    ///< Along the object's up axis from a disc of the radius, spread by the angle.
};
enum class StopAction { None, Disable, Destroy };

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 10;
};

/// Soft round billboards: bursts and a steady rate, for a duration or in a loop, on game time. Sizes are in metres
/// and follow the object's scale.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    float duration = 1;  ///< Seconds of a cycle.
    bool isLooping = false;
    bool playOnEnable = true;
    Vec2 startLifetime{1, 1};  ///< Seconds, drawn between the two for each particle.
    Vec2 startSpeed{5, 5};     ///< Metres per second.
    Vec2 startSize{0.3f, 0.3f};
    Color startColor = White;
    /// Multiplies the start colour over each particle's life, 0 to 1. White without keys.
    Gradient colorOverLifetime;
    /// Multiplies the start size over each particle's life. 1 without keys.
    Curve sizeOverLifetime;
    float gravity = 0;       ///< Times 9.81 m/s² downwards.
    float drag = 0;          ///< Speed lost each second, as a fraction.
    float rateOverTime = 0;  ///< Particles per second while it emits.
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25;  ///< Degrees from the axis, for a cone.
    float shapeRadius = 0.1f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    StopAction stopAction = StopAction::None;
    int maxParticles = 300;
    /// Null draws the soft round sprite blended over the scene, unlit. A material of its own is drawn as a trail's is,
    /// wearing the soft sprite where it names no texture.
    std::shared_ptr<Material> material;

    ParticleSystem();

    /// Starts a cycle from its beginning unless one is running.
    void Play();
    /// Emits no more; the particles there live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Adds particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _isPlaying; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Positions in the simulation space.
    std::span<const Particle> Particles() const { return _particles; }
    float Time() const { return _time; }

    /// Enabled systems on active objects.
    static std::span<ParticleSystem* const> All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void EmitDue(float from, float to);
    /// The most particles its bursts and rate keep alive at once, up to `maxParticles`.
    int MostAlive() const;
    void Spawn();
    void Simulate(float delta);
    void FinishIfDone();

    std::vector<Particle> _particles;
    Random _random;
    float _time = 0;
    float _rateCarry = 0;
    bool _isPlaying = false;
};

}  // namespace engine
