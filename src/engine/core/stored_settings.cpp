/*
 * Holds a map of JSON values by key in memory, filled from the settings file when the store is
 * built, and writes the whole map back at `Flush`. Getters check the stored type before they
 * convert. Setters and `DeleteKey` raise one shared change flag, without which `Flush` does
 * nothing.
 */
#include "engine/core/stored_settings.h"

#include "engine/core/immortal.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, Json>;

bool hasChanged = false;

Path FilePath() {
    return DataFolder() / "stored_settings.json";
}

struct Store {
    Values values = LoadJsonFile<Values>(FilePath()).value_or(Values());
};

const Json& ValueOf(std::string_view key) {
    // A shared null stands for a missing key: it fails the getters' type checks, so they give the
    // fallback.
    static const Json absent;
    const Values& values = Immortal<Store>().values;
    const auto entry = values.find(std::string(key));
    return entry == values.end() ? absent : entry->second;
}

void Set(std::string_view key, Json value) {
    Json& stored = Immortal<Store>().values[std::string(key)];
    // Numbers of different types can compare equal, as 1 and 1.0 do, so the type is compared too.
    hasChanged = hasChanged || stored.type() != value.type() || stored != value;
    stored = std::move(value);
}

}  // namespace

bool StoredSettings::HasKey(std::string_view key) {
    return !ValueOf(key).is_null();
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (Immortal<Store>().values.erase(std::string(key)) > 0) hasChanged = true;
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Json& value = ValueOf(key);
    // A stored 2.0 is no integer here and gives the fallback.
    return value.is_number_integer() ? Saturate<int>(value.get<double>()) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const Json& value = ValueOf(key);
    // Integers are accepted too.
    return value.is_number() && std::isfinite(value.get<float>()) ? value.get<float>() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, ToJson(value));
}
void StoredSettings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void StoredSettings::Flush() {
    if (!hasChanged) return;
    try {
        ReplaceFile(FilePath(), ToJsonText(Immortal<Store>().values));
        // Skipped when the write throws, so the change stays pending.
        hasChanged = false;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace engine
