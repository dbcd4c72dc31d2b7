#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {

namespace detail {
struct BodyNative;
}

enum class ForceMode {
    Force,           ///< Newtons, spread over the next step.
    Acceleration,    ///< Metres per second squared over the next step, whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< Metres per second, at once, whatever the mass.
};

/// World axes along which a body does not move, or about which it does not turn.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze left, Freeze right) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}
constexpr bool HasAny(Freeze set, Freeze axes) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axes)) != 0;
}

/// Moves its object under forces on the fixed step, or, when kinematic, follows wherever its object is put and sweeps
/// its colliders along that move. Its shape is that of the solid colliders on its object and on descendants that have
/// no body of their own; it turns about its object's origin. The fields take effect at the next step.
class Rigidbody : public Component {
public:
    float mass = 1;  ///< Kilograms.
    /// Per second: each step divides the velocity by 1 + drag × the step.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Freeze constraints = Freeze::None;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Degrees per second about each world axis.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 degreesPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A push away from `position`, weakening linearly to nothing at `radius` (0: the same everywhere); a body farther
    /// away gets none. The push is aimed as if the explosion sat `upwardsModifier` metres lower, which lifts what it
    /// hits.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return _isSleeping; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Zeroes the parts along frozen axes.
    Vec3 FreeLinear(Vec3 value) const;
    Vec3 FreeAngular(Vec3 value) const;

    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};  ///< Degrees per second.
    Vec3 _force{0};            ///< Newtons for the next step.
    bool _isSleeping = false;
    bool _wakeRequested = false;
    detail::BodyNative* _native = nullptr;
};

}  // namespace engine
