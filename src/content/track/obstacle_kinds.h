#pragma once

#include "engine/scene/game_object.h"
#include "gameplay/obstacles/obstacle_base.h"

#include <span>
#include <string_view>

namespace content {

/// One kind of obstacle: what a level file calls it, its red model with its motion, the trigger that the ball touches
/// and the component that reports the hit. The ball's reaction is `gameplay::ReactionOf` the type.
struct ObstacleKind {
    std::string_view name;  ///< A thing's `kind` in a level file.
    gameplay::ObstacleType type;
    void (*buildModel)(engine::GameObject& root);
    engine::Vec3 triggerSize;  ///< Metres, standing on the road.
    gameplay::ObstacleBase& (*addComponent)(engine::GameObject& root);
};

/// Every kind, in the order of their types' values.
std::span<const ObstacleKind> ObstacleKinds();

const ObstacleKind& ObstacleKindOf(gameplay::ObstacleType type);

}  // namespace content
