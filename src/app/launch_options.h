#pragma once

#include "engine/core/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace app {

/// What the game and its test driver are started with.
struct LaunchOptions {
    std::optional<engine::Path> dataFolder;  ///< The platform's preference folder when unset.
    std::optional<engine::Path> settingsFile;
    std::vector<std::pair<std::string, std::string>> remoteValues;  ///< Put into the remote configuration first.
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    int framesPerSecond = 60;
};

/// Adds the options that both programs take to a parser that fills `options`.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

}  // namespace app
