#pragma once

#include "framework/ui/ui_manager.h"

namespace content {

/// The run's screens on a canvas: the level title and the start hint, the win and fail panels, the settings window
/// and the fader, wired into the UI manager.
framework::UIManager& BuildGameInterface(engine::GameObject& canvasObject);

}  // namespace content
