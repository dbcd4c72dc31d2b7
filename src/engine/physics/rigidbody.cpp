/*
 * Keeps a body's velocities and the force gathered for the next step, stripping frozen axes from a
 * velocity before it is stored. Force and Acceleration add up in _force, while Impulse and
 * VelocityChange alter the velocity at once. Enabling and disabling the component enters it in the
 * PhysicsWorld and takes it out.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Bits firstBit to firstBit + 2 stand for x, y and z. RotationY is 16, bit 4, so with firstBit 3
// it clears axis 1.
Vec3 Masked(Vec3 value, Freeze constraints, int firstBit) {
    for (int axis = 0; axis < 3; ++axis)
        if ((static_cast<int>(constraints) >> (firstBit + axis) & 1) != 0) value[axis] = 0;
    return value;
}

}  // namespace

void Rigidbody::SetVelocity(Vec3 velocity) {
    _velocity = FreeLinear(velocity);
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    _angularVelocity = FreeAngular(degreesPerSecond);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of zero or less an impulse changes nothing, instead of dividing by zero.
    const float inverseMass = mass > 0 ? 1 / mass : 0;
    switch (mode) {
    case ForceMode::Force: _force += force; break;
    case ForceMode::Acceleration: _force += force * mass; break;
    case ForceMode::Impulse: SetVelocity(_velocity + force * inverseMass); break;
    case ForceMode::VelocityChange: SetVelocity(_velocity + force); break;
    }
    _wakeRequested = true;
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 bodyPosition = Object().Position();
    const float distance = glm::distance(bodyPosition, position);
    if (radius > 0 && distance > radius) return;
    // Falloff uses the real position, not the lowered one: force 50 at distance 4 of radius 10
    // gives 30.
    const float strength = radius > 0 ? force * (1 - distance / radius) : force;
    const Vec3 apparentCentre = position - AxisY * upwardsModifier;
    Vec3 direction = Normalized(bodyPosition - apparentCentre);
    if (direction == Vec3(0)) direction = AxisY;
    AddForce(direction * strength, mode);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    _isSleeping = false;
}

Vec3 Rigidbody::FreeLinear(Vec3 value) const {
    return Masked(value, constraints, 0);
}

Vec3 Rigidbody::FreeAngular(Vec3 value) const {
    return Masked(value, constraints, 3);
}

}  // namespace engine
