#pragma once

#include "framework/ui/ui_manager.h"

namespace content {

/// The run's screens on one canvas, in the interface kit: the level and the coins with the settings button, the hint
/// before the first touch, the win and fail panels, the settings window and the fader, wired into the UI manager.
framework::UIManager& BuildGameScreens(engine::GameObject& canvasObject);

}  // namespace content
