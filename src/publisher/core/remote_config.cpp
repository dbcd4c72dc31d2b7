#include "publisher/core/remote_config.h"

#include "engine/core/strings.h"
#include "publisher/core/tundrel_log.h"

#include <fmt/format.h>

namespace publisher {

using namespace engine;

RemoteConfig& RemoteConfig::GetInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::Init(std::string_view jsonText) {
    ConfigResponse config;
    try {
        config = FromJsonText<ConfigResponse>(jsonText);
    } catch (const std::exception& error) {
        TundrelLog::LogError("RemoteConfig", fmt::format("Could not parse the configuration: {}", error.what()));
        return;
    }
    _userTag = config.tag;
    const auto& [keys, values] = config.data;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) _variables[keys[i]] = values[i];
    if (keys.size() != values.size())
        TundrelLog::LogError("RemoteConfig",
                             fmt::format("The configuration has {} keys and {} values", keys.size(), values.size()));
}

void RemoteConfig::InitValues(const std::vector<std::pair<std::string, std::string>>& values, std::string tag) {
    _userTag = std::move(tag);
    for (const auto& [key, value] : values) _variables[key] = value;
}

const std::string* RemoteConfig::Find(std::string_view key) const {
    const auto found = _variables.find(key);
    return found == _variables.end() ? nullptr : &found->second;
}

bool RemoteConfig::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    const std::string* value = Find(key);
    return value ? ParseBool(*value).value_or(def) : def;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    const std::string* value = Find(key);
    return value ? ParseInt(*value).value_or(def) : def;
}

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t def) const {
    const std::string* value = Find(key);
    return value ? ParseLong(*value).value_or(def) : def;
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    const std::string* value = Find(key);
    const auto number = value ? ParseLenientNumber(*value) : std::nullopt;
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*number);
}

double RemoteConfig::GetDouble(std::string_view key, double def) const {
    const std::string* value = Find(key);
    return value ? ParseLenientNumber(*value).value_or(def) : def;
}

void RemoteConfig::Clear() {
    _variables.clear();
    _userTag = "NOT_TAGGED";
    _firstOpen = false;
}

std::optional<double> ParseLenientNumber(std::string_view text) {
    constexpr std::string_view CurrencySign = "\u00A4";
    std::string_view rest = Trim(text);
    bool isNegative = false;
    if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
        isNegative = true;
        rest = Trim(rest.substr(1, rest.size() - 2));
    }
    if (rest.starts_with(CurrencySign)) rest = Trim(rest.substr(CurrencySign.size()));
    if (rest.ends_with(CurrencySign)) rest = Trim(rest.substr(0, rest.size() - CurrencySign.size()));
    if (!rest.empty() && (rest.back() == '-' || rest.back() == '+')) {
        if (rest.front() == '-' || rest.front() == '+') return std::nullopt;
        isNegative = isNegative != (rest.back() == '-');
        rest = Trim(rest.substr(0, rest.size() - 1));
    }
    if (isNegative && (rest.starts_with('-') || rest.starts_with('+'))) return std::nullopt;
    const std::string digits = ReplaceAll(rest, ",", "");
    if (digits.empty() || digits.starts_with(',')) return std::nullopt;
    const auto number = ParseDouble(digits);
    if (!number) return std::nullopt;
    return isNegative ? -*number : *number;
}

}  // namespace publisher
