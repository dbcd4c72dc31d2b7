#pragma once

#include "content/levels/level_file.h"
#include "framework/levels/level_manager.h"

namespace content {

/// The level template that a level file describes: road, scenery, the ball's holder, gems, enemies, side roads and
/// the finish.
framework::BaseLevelManager::LevelTemplate BuildLevelTemplate(LevelFile level, Theme theme);

/// Every `assets/levels/level_NN.json` in order of its number, read and checked.
std::vector<LevelFile> ReadDesignedLevels();

}  // namespace content
