#pragma once

#include "engine/core/json.h"
#include "engine/core/stored_settings.h"
#include "social/core/social_log.h"

#include <optional>
#include <string>

namespace social {

/// Records kept as JSON text in the stored settings. A text that cannot be read is logged and counts as nothing.
template <class T>
std::optional<T> LoadStoredRecord(const std::string& key) {
    const std::string text = engine::StoredSettings::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return engine::FromJsonText<T>(text);
    } catch (const engine::JsonError& error) {
        SocialLog::Error("TournamentDataStoreInternalJson", error.what());
    } catch (const std::exception& error) {
        SocialLog::Error("TournamentDataStoreInternal", error.what());
    }
    return std::nullopt;
}

/// Not flushed to disk here: the stored settings reach it at their next flush.
template <class T>
void SaveStoredRecord(const std::string& key, const T& record) {
    engine::StoredSettings::SetString(key, engine::ToJsonText(record));
}

/// The social client's own entries, each under "SocialDataStore" followed by its key.
class SocialDataStore {
public:
    static constexpr std::string_view MainKey = "SocialDataStore";

    static std::string GenerateKey(std::string_view key) { return std::string(MainKey) + std::string(key); }

    template <class T>
    static std::optional<T> Load(std::string_view key) {
        return LoadStoredRecord<T>(GenerateKey(key));
    }
    template <class T>
    static void Save(std::string_view key, const T& data) {
        SaveStoredRecord(GenerateKey(key), data);
    }
};

}  // namespace social
