#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

/// Its message names the file.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Nothing when there is no such file. Throws when there is one that cannot be read.
std::optional<std::string> ReadFile(const Path& path);
/// Leaves either the old content or the new, whenever the process dies. Makes missing folders. Throws on failure.
void ReplaceFile(const Path& path, std::string_view content);
/// Moves a file that cannot be understood to a free name beside it, and logs why.
void SetAside(const Path& path, std::string_view reason);

/// Where the player's files live.
const Path& DataFolder();
void SetDataFolder(Path folder);

/// The place of a file under `assets/`, whatever the working directory.
Path AssetPath(std::string_view name);
/// Throws when the asset is missing.
std::string ReadAsset(std::string_view name);

}  // namespace engine
