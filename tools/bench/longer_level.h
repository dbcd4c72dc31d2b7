#pragma once

#include "engine/core/files.h"

namespace bench {

/// Makes a copy of this program under `folder` whose assets are the game's, but for one designed level, which there
/// is `factor` times as long: its road, with what stands on it and its side roads, laid out again after its end.
/// Gives the copy's path; run from there, the program plays that longer level.
engine::Path CopyWithLongerLevel(const engine::Path& folder, int level, int factor);

}  // namespace bench
