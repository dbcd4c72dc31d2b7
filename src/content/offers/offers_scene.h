#pragma once

#include "engine/engine.h"

namespace content {

/// The meta-game of the game scene: the popup manager with the offer popups on a canvas above the run's screens, the
/// pre-run offer, the six generic offers, the start-upgrade panel on the run's canvas and the hooks that open them at
/// each level's moments. Goes before the game manager, whose start-up loads the first level.
void AddOffers(engine::GameObject& root, engine::GameObject& runCanvas);

}  // namespace content
