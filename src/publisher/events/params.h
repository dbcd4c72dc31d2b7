#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace publisher {

struct EventData;

/// An event's typed parameters, in the order they were set: at most eight of each type.
class Params {
public:
    static constexpr std::size_t MaxParameterCount = 8;

    static Params New() { return {}; }

    Params& Set(std::string_view key, std::string value);
    Params& Set(std::string_view key, const char* value) { return Set(key, std::string(value)); }
    /// A string parameter that is sent as null when it has no value.
    Params& Set(std::string_view key, std::optional<std::string> value);
    Params& Set(std::string_view key, int value);
    Params& Set(std::string_view key, double value);
    Params& CustomString(std::string text);

    /// For log lines only.
    std::string ToString() const;

    std::vector<std::pair<std::string, std::optional<std::string>>> stringVals;
    std::vector<std::pair<std::string, int>> intVals;
    std::vector<std::pair<std::string, double>> doubleVals;
    std::string customData;
};

/// Adds what `base` lacks of `user`, type by type; `base` keeps its own values.
Params& MergeParams(Params& base, const Params* user);
/// Into the numbered slots of the event; entries beyond the eighth of a type are left out.
void MapParams(const Params& params, EventData& event);

}  // namespace publisher
