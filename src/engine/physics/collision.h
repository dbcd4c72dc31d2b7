#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0};
    /// Points away from the other collider: the way this side is pushed.
    Vec3 normal{0};
};

/// What a component learns of a solid contact. It names the other side.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< Null when the other side has no body.
    Ref<GameObject> gameObject;
    /// The other side's velocity minus this side's, in metres per second.
    Vec3 relativeVelocity{0};
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< Metres from the ray's origin.
    Ref<Collider> collider;
};

}  // namespace engine
