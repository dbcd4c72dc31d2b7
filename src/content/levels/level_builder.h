#pragma once

#include "content/levels/level_file.h"
#include "framework/levels/level_manager.h"

namespace content {

/// The level template that a level file describes: road, scenery, the ball's holder, gems, enemies, side roads and
/// the finish.
framework::BaseLevelManager::LevelTemplate BuildLevelTemplate(LevelFile level, Theme theme);

/// The templates of these levels, each with its theme read from `assets/themes/`.
std::vector<framework::BaseLevelManager::LevelTemplate> BuildLevelTemplates(std::vector<LevelFile> levels);

/// Every `<prefix>NN.json` in the folder, in order of its number, read and checked.
std::vector<LevelFile> ReadLevelFiles(const engine::Path& folder, std::string_view prefix);
/// Every `assets/levels/level_NN.json`: the designed levels, played once each in this order.
std::vector<LevelFile> ReadDesignedLevels();
/// Every `assets/levels/random_NN.json`: played in this order, over and over, once the designed levels are done.
std::vector<LevelFile> ReadRandomLevels();

}  // namespace content
