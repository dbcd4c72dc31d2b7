#pragma once

#include "engine/scene/game_object.h"
#include "framework/ui/ui_manager.h"

namespace content {

/// The level end's multiplier wheel inside `holder`: five coloured bands with their multipliers, the needle that
/// sweeps over them, the coins the needle points at, and the spin and skip buttons. The level end builds it through
/// the interface manager's `buildSpin`.
void BuildSpinWheel(engine::GameObject& holder, framework::UIManager& ui);

}  // namespace content
