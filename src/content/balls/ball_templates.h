#pragma once

#include "engine/spline/spline.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/player_manager.h"

namespace content {

/// Metres either side of the road's centre that the player ball may swerve to, for a road of that width.
float SwerveBound(float roadWidth);

/// The player's ball: the numbered, patterned ball with its label, its swerve control and its camera target.
engine::Template<gameplay::PlayerManager> PlayerBallTemplate(float xBound, int startNumber);

/// An enemy ball on its own spline: a spiked red ball while it is bigger than the player, a smooth green one
/// otherwise.
gameplay::EnemyBase& BuildEnemyBall(engine::GameObject& root, engine::Spline& ownRoad, int number, int damage,
                                    bool crawls);

/// A gem that raises the ball's number by its amount, held at one place on a road.
engine::GameObject& BuildGem(engine::GameObject& root, engine::Spline& road, double metres, float side, int amount,
                             bool forSideRoad);

/// A number label in the look of the game: bold, outlined, white.
engine::WorldText& AddLabel(engine::GameObject& object, float size);

}  // namespace content
