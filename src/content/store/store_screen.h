#pragma once

#include "framework/ui/ui_manager.h"
#include "metagame/store/store_ui_manager.h"

namespace content {

/// The cosmetics of the game scene: the cosmetic manager with the catalogue, the store's screen on the canvas with its
/// open button on the run's screen, the turning podium that it shows, and the reward progress on the win screen.
/// Both start when the game manager starts its subsystems.
void BuildStore(engine::GameObject& sceneRoot, engine::GameObject& canvas, framework::UIManager& ui);

}  // namespace content
