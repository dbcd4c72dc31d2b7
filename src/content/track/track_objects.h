#pragma once

#include "engine/spline/spline.h"
#include "gameplay/obstacles/breakables.h"
#include "gameplay/obstacles/obstacle_base.h"
#include "gameplay/obstacles/speed_boost_controller.h"

namespace content {

/// An obstacle of that kind at one place on a road, `side` metres right of the middle. Each kind has its own red
/// model and its own motion, so that a player knows it at a glance.
gameplay::ObstacleBase& BuildObstacle(engine::GameObject& root, engine::Spline& road, double metres, float side,
                                      gameplay::ObstacleType kind, int damage);

/// A speed pad across the road, boosting for `seconds` of real time.
gameplay::SpeedBoostController& BuildSpeedPad(engine::GameObject& root, engine::Spline& road, double metres, float side,
                                              float seconds);

/// A pane of glass across `side`, which the player ball shatters into shards flying ahead of it.
gameplay::BreakableController& BuildGlass(engine::GameObject& root, engine::Spline& road, double metres, float side);

/// A wall of bricks that the player ball bursts through, costing nothing.
gameplay::WallBreakableController& BuildBreakableWall(engine::GameObject& root, engine::Spline& road, double metres,
                                                      float side);

}  // namespace content
