#pragma once

#include "framework/data/resource_container.h"

namespace content {

/// The game manager's tuning: the cosmetic catalogue of assets/cosmetics.json and the ball's effect catalogue. No
/// manager templates: the game scene builds its managers itself.
framework::ResourceContainer GameResources();

}  // namespace content
