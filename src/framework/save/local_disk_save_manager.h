#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <optional>

namespace framework {

/// Writes and reads a record as one JSON file in the data folder, UTF-8 with a byte-order mark. Made by the registry.
class LocalDiskSaveManager {
public:
    static constexpr std::string_view FileName = "SaveFile.halvex";
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    static engine::Path GetInGameSaveDataPath() { return engine::DataFolder() / FileName; }

    /// Replaces the whole file, or leaves the old one and throws.
    template <engine::Record T>
    void Save(const T& data) const {
        engine::ReplaceFile(GetInGameSaveDataPath(), std::string(ByteOrderMark) + engine::ToJsonText(data));
    }

    /// Nothing when there is no file. One that cannot be read is set aside under another name, and nothing is given.
    template <engine::Record T>
    std::optional<T> Load() const {
        return engine::LoadJsonFile<T>(GetInGameSaveDataPath());
    }
};

}  // namespace framework
