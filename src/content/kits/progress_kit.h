#pragma once

#include "engine/scene/game_object.h"
#include "metagame/progress/floating_text_manager.h"
#include "metagame/progress/progress_manager.h"

namespace content {

struct ProgressKit {
    metagame::ProgressManager* progress = nullptr;
    metagame::FloatingTextManager* texts = nullptr;
};

/// A segmented progress bar across the top of `canvas` with a timer label at its right, and the floating and combo
/// texts that rise over the middle of the screen. `canvas` needs a `RectNode`.
ProgressKit BuildProgressKit(engine::GameObject& canvas, int partCount);

}  // namespace content
