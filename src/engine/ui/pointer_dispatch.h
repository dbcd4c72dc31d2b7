#pragma once

namespace engine {

/// Sends the fingers of `Input` to the interface's pointer handlers, from the input step on.
void ListenToFingers();

/// Screen pixels that a finger must move before a press becomes a drag.
float DragThreshold();

}  // namespace engine
