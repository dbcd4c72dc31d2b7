/*
 * Collects an event's parameters in one list per value type and copies them into the numbered
 * slots of EventData. The Set overloads go through Put, which replaces a known key or appends a
 * new one up to the limit. MergeParams fills gaps from a second set through the same Set calls, so
 * the limit holds there too, and MapParams does the final transfer.
 */
#include "publisher/events/params.h"

#include "engine/core/log.h"
#include "publisher/requests/base_data.h"

#include <fmt/format.h>

namespace publisher {
namespace {

// Looks for the key before checking the limit, so a full list still accepts a new value for a key
// it holds, at its old position. A ninth distinct key is logged and dropped, and the caller's
// chain of Set calls carries on.
template <class Value>
void Put(std::vector<std::pair<std::string, Value>>& values, std::string_view key, Value value, std::string_view kind) {
    for (auto& entry : values)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    if (values.size() >= Params::MaxParameterCount) {
        engine::Log::Error("You cannot set more than {} {} values for event parameters.", Params::MaxParameterCount,
                           kind);
        return;
    }
    values.emplace_back(std::string(key), std::move(value));
}

// Tests for the key, not for a value: a string set to null counts as present.
template <class Value>
bool Has(const std::vector<std::pair<std::string, Value>>& values, std::string_view key) {
    for (const auto& entry : values)
        if (entry.first == key) return true;
    return false;
}

// Pairs key and value by index and stops at the shorter of list and slots. Three entries fill
// slots 0 to 2 and leave the rest as they were.
template <class Value, class Slots, class ValueSlots>
void MapInto(const std::vector<std::pair<std::string, Value>>& values, Slots& keys, ValueSlots& slots) {
    for (std::size_t i = 0; i < std::min(values.size(), keys.size()); ++i) {
        keys[i] = values[i].first;
        slots[i] = values[i].second;
    }
}

}  // namespace

Params& Params::Set(std::string_view key, std::string value) {
    // The explicit optional selects the overload below; passing the plain string would call this
    // method again.
    return Set(key, std::optional<std::string>(std::move(value)));
}

Params& Params::Set(std::string_view key, std::optional<std::string> value) {
    Put(stringVals, key, std::move(value), "string");
    return *this;
}

Params& Params::Set(std::string_view key, int value) {
    Put(intVals, key, value, "int");
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    Put(doubleVals, key, value, "double");
    return *this;
}

Params& Params::CustomString(std::string text) {
    customData = std::move(text);
    return *this;
}

std::string Params::ToString() const {
    // The push token and the PIN travel as parameters, but never reach a log.
    const auto shown = [](std::string_view key, const std::optional<std::string>& value) {
        return key == "device_token" || key == "pin" ? std::string("(not logged)") : value.value_or("null");
    };
    std::vector<std::string> parts;
    parts.reserve(stringVals.size() + intVals.size() + doubleVals.size() + 1);
    for (const auto& [key, value] : stringVals) parts.push_back(fmt::format("{}: {}", key, shown(key, value)));
    for (const auto& [key, value] : intVals) parts.push_back(fmt::format("{}: {}", key, value));
    for (const auto& [key, value] : doubleVals) parts.push_back(fmt::format("{}: {}", key, value));
    // Custom data may carry a whole open response, ad-network keys included: only its size is shown.
    if (!customData.empty()) parts.push_back(fmt::format("customData: {} bytes", customData.size()));
    return parts.empty() ? "no parameters" : fmt::format("{}", fmt::join(parts, ", "));
}

// A null `user` leaves `base` unchanged. With three strings in `base`, at most five new ones from
// `user` fit. Keys are compared within one type, so an int and a string may share a name.
Params& MergeParams(Params& base, const Params* user) {
    if (!user) return base;
    for (const auto& [key, value] : user->stringVals)
        if (!Has(base.stringVals, key)) base.Set(key, value);
    for (const auto& [key, value] : user->intVals)
        if (!Has(base.intVals, key)) base.Set(key, value);
    for (const auto& [key, value] : user->doubleVals)
        if (!Has(base.doubleVals, key)) base.Set(key, value);
    // Custom data is taken whole or not at all; the two texts are not joined.
    if (base.customData.empty()) base.customData = user->customData;
    return base;
}

void MapParams(const Params& params, EventData& event) {
    event.custom_data = params.customData;
    MapInto(params.stringVals, event.key_string, event.value_string);
    MapInto(params.intVals, event.key_int, event.value_int);
    MapInto(params.doubleVals, event.key_double, event.value_double);
}

}  // namespace publisher
