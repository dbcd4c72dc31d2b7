/*
 * Holds the remote variables as an immutable map behind a shared pointer and reads them as typed
 * values. Each change builds a new map and swaps the pointer, so a holder of an earlier map keeps
 * a consistent view. Read does the costly parsing and merging without touching the store, and
 * Apply then installs the result; Init does both in turn. The typed getters look a text up through
 * Find and convert it at each call.
 */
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

// The base must not be null, because it is copied once the text is parsed. A text that fails to
// parse leaves variables null, which is how Apply recognises the failure.
RemoteConfig::Update RemoteConfig::Read(std::shared_ptr<const Variables> base, std::string_view jsonText) {
    Update update{.base = std::move(base)};
    try {
        update.config = FromJsonText<ConfigResponse>(jsonText);
    } catch (const std::exception& error) {
        update.error = error.what();
        return update;
    }
    auto variables = std::make_shared<Variables>(*update.base);
    const auto& [keys, values] = update.config.data;
    // Stops at the shorter list: three keys with two values set the first two. A key that occurs
    // twice keeps its last value, and keys of the base that the text does not name survive.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*variables)[keys[i]] = values[i];
    update.variables = std::move(variables);
    return update;
}

void RemoteConfig::Apply(Update update) {
    // A failed reading leaves both the variables and the tag as they were.
    if (!update.variables) {
        TundrelLog::LogError("RemoteConfig", fmt::format("Could not parse the configuration: {}", update.error));
        return;
    }
    _userTag = std::move(update.config.tag);
    const auto& [keys, values] = update.config.data;
    // Comparing pointers is enough, since a change always installs another map, and the update's
    // hold on its base keeps that address from being reused.
    if (_variables == update.base) {
        _variables = std::move(update.variables);
    } else {
        // The store has moved on since the reading began. Swapping in the prepared map would undo
        // those changes, so the pairs are laid over the present variables instead.
        auto variables = std::make_shared<Variables>(*_variables);
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*variables)[keys[i]] = values[i];
        _variables = std::move(variables);
    }
    if (keys.size() != values.size())
        TundrelLog::LogError("RemoteConfig",
                             fmt::format("The configuration has {} keys and {} values", keys.size(), values.size()));
}

void RemoteConfig::Init(std::string_view jsonText) {
    Apply(Read(_variables, jsonText));
}

void RemoteConfig::InitValues(const std::vector<std::pair<std::string, std::string>>& values, std::string tag) {
    _userTag = std::move(tag);
    auto variables = std::make_shared<Variables>(*_variables);
    for (const auto& [key, value] : values) (*variables)[key] = value;
    _variables = std::move(variables);
}

// The pointer leads into the current map and may dangle once the variables are replaced, so
// callers copy or convert the text at once.
const std::string* RemoteConfig::Find(std::string_view key) const {
    const auto found = _variables->find(key);
    return found == _variables->end() ? nullptr : &found->second;
}

bool RemoteConfig::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(def);
}

// A text that is no boolean gives the default, just as a missing key does; GetInt and GetLong
// treat their texts the same way.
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
    // A double such as 1e300 does not fit a float, so it gives the default rather than an
    // overflowing conversion.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*number);
}

double RemoteConfig::GetDouble(std::string_view key, double def) const {
    const std::string* value = Find(key);
    return value ? ParseLenientNumber(*value).value_or(def) : def;
}

// Also resets the first-open mark. A fresh map is installed, so maps handed out by Current stay
// intact.
void RemoteConfig::Clear() {
    _variables = std::make_shared<const Variables>();
    _userTag = "NOT_TAGGED";
    _firstOpen = false;
}

std::optional<double> ParseLenientNumber(std::string_view text) {
    constexpr std::string_view CurrencySign = "\u00A4";
    std::string_view rest = Trim(text);
    bool isNegative = false;
    // "(5)" becomes -5. The size check keeps a lone parenthesis from matching as both ends.
    if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
        isNegative = true;
        rest = Trim(rest.substr(1, rest.size() - 2));
    }
    if (rest.starts_with(CurrencySign)) rest = Trim(rest.substr(CurrencySign.size()));
    if (rest.ends_with(CurrencySign)) rest = Trim(rest.substr(0, rest.size() - CurrencySign.size()));
    if (!rest.empty() && (rest.back() == '-' || rest.back() == '+')) {
        if (rest.front() == '-' || rest.front() == '+') return std::nullopt;
        // A trailing minus turns the sign: "5-" gives -5, while "5+" stays 5. A sign at both ends
        // was refused above.
        isNegative = isNegative != (rest.back() == '-');
        rest = Trim(rest.substr(0, rest.size() - 1));
    }
    // Parentheses or a trailing minus already set the sign, so a second one in front, as in
    // "(-5)", is refused.
    if (isNegative && (rest.starts_with('-') || rest.starts_with('+'))) return std::nullopt;
    // The places of the commas are not checked: "1,234.5" reads as 1234.5, and "1,2" as 12.
    const std::string digits = ReplaceAll(rest, ",", "");
    if (digits.empty() || digits.starts_with(',')) return std::nullopt;
    const auto number = ParseDouble(digits);
    if (!number) return std::nullopt;
    return isNegative ? -*number : *number;
}

}  // namespace publisher
