#pragma once

namespace content {

/// Registers every scene of the game in build order: the first is where the program starts.
void RegisterScenes();

}  // namespace content
