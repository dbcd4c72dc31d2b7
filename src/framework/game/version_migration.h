#pragma once

#include "framework/save/active_save_data.h"

#include <string_view>

namespace framework {

class ScoreManager;

struct LevelListCounts {
    int designed = 0;
    int random = 0;
};

/// Brings a record written by another version of the game up to this one, and takes over the previous game's stored
/// progress on a record that has not completed a level. False, and nothing changed, when the versions agree.
bool MigrateVersion(ActiveSaveData& record, std::string_view currentVersion, LevelListCounts counts,
                    ScoreManager* scoreManager);

}  // namespace framework
