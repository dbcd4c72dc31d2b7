#pragma once

#include "engine/core/math.h"
#include "engine/physics/collision.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

enum class QueryTriggers { Ignore, Collide };

/// The settings and queries of the one physics world. It steps on the frame loop's fixed step.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Metres per second squared; down by default.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Objects on layers that ignore each other never touch. Every pair of layers collides at first.
    static void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
    static bool IsLayerCollisionIgnored(int layer, int otherLayer);

    /// The nearest collider on a layer of the mask that the ray meets within `maxDistance` metres.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                             std::uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every one, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                              std::uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace engine
