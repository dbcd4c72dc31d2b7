#pragma once

#include "engine/spline/spline.h"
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

}  // namespace content
