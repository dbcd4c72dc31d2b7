/*
 * Makes tweens that knock or shake an object's local position, rotation or scale about a rest
 * pose. The public functions choose the property, Punch and Shake supply an offset for each
 * progress, and Offset wraps that in a tween which records the pose at its begin call and sets
 * rest plus offset on each later one. Offsets are not added up from frame to frame, so nothing
 * drifts, and both kinds reach a zero offset at progress 1.
 */
#include "engine/tween/shake.h"

#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {

enum class Property { Position, Rotation, Scale };

struct Rest {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

void Apply(GameObject& object, Property property, const Rest& rest, Vec3 offset) {
    switch (property) {
    case Property::Position: object.SetLocalPosition(rest.position + offset); break;
    // Multiplied on the right, so the offset turns about the object's own axes at rest.
    case Property::Rotation: object.SetLocalRotation(rest.rotation * Euler(offset)); break;
    case Property::Scale: object.SetLocalScale(rest.scale + offset); break;
    }
}

/// Takes the local pose at the start and offsets it by `offsetAt(progress)`.
template <class OffsetAt>
Tween Offset(GameObject& object, Property property, float duration, OffsetAt offsetAt) {
    GameObject* target = &object;
    auto tween =
        StartTween(&object, duration, [target, property, offsetAt, rest = Rest()](bool begin, float t) mutable {
            if (begin)
                rest = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
            else
                Apply(*target, property, rest, offsetAt(t));
        });
    // A tween's default ease would bend the timing of the swings.
    return tween.SetEase(Ease::Linear);
}

Tween Punch(GameObject& object, Property property, Vec3 punch, float duration, Vibration vibration) {
    return Offset(object, property, duration, [punch, vibration](float t) {
        const float progress = Clamp01(t);
        // Each unit of vibrato is half a sine wave. With 10, the first peak comes at progress 0.05
        // with 0.95 of the punch, and the next, at 0.15, goes the other way with 0.85 times the
        // elasticity.
        const float swing = std::sin(Pi * vibration.vibrato * progress) * (1 - progress);
        return punch * (swing < 0 ? swing * vibration.elasticity : swing);
    });
}

// Scatters the bits, so that neighbouring seeds, as for points k and k + 1, start unrelated random
// sequences.
std::uint64_t Mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

/// The k-th of the turning points, made from the seed alone so that a shake keeps no list. The first and last are at
/// rest.
Vec3 ShakePoint(std::uint64_t seed, int k, int count, Vec3 strength, const Vibration& vibration) {
    if (k <= 0 || k >= count) return Vec3(0);
    // The base generator is the same for each k, so the points share one axis and flip along it,
    // while the other generator gives each point its own turn.
    Random base(Mixed(seed));
    Random turn(Mixed(seed + static_cast<std::uint64_t>(k)));
    const Vec3 axis = base.Direction() * (k % 2 == 0 ? 1.0f : -1.0f);
    const Vec3 side = Normalized(glm::cross(axis, turn.Direction()));
    const float angle = turn.Range(-vibration.randomness, vibration.randomness);
    // If the random direction is parallel to the axis, there is nothing to turn about and the axis
    // is used as it is.
    const Vec3 direction = side == Vec3(0) ? axis : AngleAxis(angle, side) * axis;
    const float fade = vibration.fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
    return strength * direction * fade;
}

Tween Shake(GameObject& object, Property property, float duration, Vec3 strength, Vibration vibration) {
    static std::uint64_t shakes = 0;
    const std::uint64_t seed = ++shakes;
    // Ten shakes a second for half a second give 5 spans. At least 2 are needed, as both end
    // points are at rest and only those between move.
    const int count = std::max(2, static_cast<int>(std::lround(vibration.vibrato * duration)));
    return Offset(object, property, duration, [seed, count, strength, vibration](float t) {
        const float along = Clamp01(t) * static_cast<float>(count);
        // At progress 1 the product equals count, so k is held at count - 1 and the blend reaches
        // the last, resting point in full.
        const int k = std::min(static_cast<int>(along), count - 1);
        return Lerp(ShakePoint(seed, k, count, strength, vibration),
                    ShakePoint(seed, k + 1, count, strength, vibration), along - static_cast<float>(k));
    });
}

}  // namespace

Tween PunchPosition(GameObject& object, Vec3 punch, float duration, Vibration vibration) {
    return Punch(object, Property::Position, punch, duration, vibration);
}

Tween PunchRotation(GameObject& object, Vec3 punch, float duration, Vibration vibration) {
    return Punch(object, Property::Rotation, punch, duration, vibration);
}

Tween PunchScale(GameObject& object, Vec3 punch, float duration, Vibration vibration) {
    return Punch(object, Property::Scale, punch, duration, vibration);
}

Tween ShakePosition(GameObject& object, float duration, Vec3 strength, Vibration vibration) {
    return Shake(object, Property::Position, duration, strength, vibration);
}

Tween ShakeRotation(GameObject& object, float duration, Vec3 strength, Vibration vibration) {
    return Shake(object, Property::Rotation, duration, strength, vibration);
}

Tween ShakeScale(GameObject& object, float duration, Vec3 strength, Vibration vibration) {
    return Shake(object, Property::Scale, duration, strength, vibration);
}

}  // namespace engine
