#pragma once

#include "engine/scene/game_object.h"
#include "framework/ui/ui_manager.h"

namespace content {

/// The level end's multiplier wheel inside `holder`: five coloured bands with their multipliers, the needle that
/// sweeps over them, the coins the needle points at, and the spin and skip buttons. The level end builds it through
/// the interface manager's `buildSpin`. `panel` is the screen that holds it, which closes whole once the wheel has
/// paid or let the player go, rather than stand half empty until the next level.
void BuildSpinWheel(engine::GameObject& holder, engine::GameObject& panel, framework::UIManager& ui);

}  // namespace content
