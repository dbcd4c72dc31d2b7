#pragma once

#include "app/launch_options.h"

namespace app {

/// Readies the process for the game, the same way for the window and for the test driver: the data folder, the
/// generator's seed and the scenes in build order. Then asks for the first scene, which the next frame builds.
void Assemble(const LaunchOptions& options);

}  // namespace app
