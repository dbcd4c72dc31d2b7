#pragma once

#include "framework/remote/halvex_params.h"

#include <optional>
#include <string_view>

namespace framework {

/// The game's level reports and custom analytics events. `levelIndex` is the level number that the player sees.
class PublisherEvents {
public:
    static void LevelStarted(int levelIndex);
    static void LevelCompleted(int levelIndex);
    static void LevelFailed(int levelIndex);

    /// At level `levelNumber` + 1 of the record, or `levelNumber` when `decreaseLevel` is set; -1 without a game.
    static void HalvexEvent(std::string_view key, const std::optional<HalvexParams>& param = std::nullopt,
                            bool decreaseLevel = false);
};

}  // namespace framework
