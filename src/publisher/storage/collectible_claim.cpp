/*
 * Changes a JSON model by a list of keyed entries, all or nothing. Each entry is resolved to a
 * member, its value is converted to that member's present type, and the result is added or set.
 * Conversion and addition signal failure by throwing ConversionError, which the public function
 * catches and turns into its returned reason.
 */
#include "publisher/storage/collectible_claim.h"

#include "engine/core/strings.h"
#include "publisher/core/tundrel_log.h"

#include <charconv>
#include <cmath>

namespace publisher {
namespace {

constexpr std::string_view Tag = "TUNDREL-StorageManager";

// Not derived from std::exception, so a handler for that type would not catch it;
// ApplyCollectiblePayload catches it by name.
struct ConversionError {
    std::string reason;
};

// The whole trimmed text must be a number: " 12.5 " gives 12.5, while "12abc" and empty text give
// nothing.
std::optional<double> NumberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string text(engine::Trim(value.get<std::string>()));
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// The value in the member's type; null members take the value as it is.
Json Converted(const Json& current, const Json& value, const std::string& key) {
    // It does not return, yet it declares a Json result so that it can stand in a return statement
    // or a conditional expression.
    const auto fail = [&](std::string_view type) -> Json {
        throw ConversionError{"Cannot convert the value of " + key + " to " + std::string(type)};
    };
    if (current.is_null()) return value;
    if (current.is_number_integer()) {
        // An integer is passed through as it is, because a detour through double would lose digits
        // above 2^53.
        if (value.is_number_integer()) return value;
        const auto number = NumberOf(value);
        // "7" and 7.0 both become 7, while 7.5 fails. The bound lies below 2^53, so each accepted
        // double is an exact integer and the cast cannot overflow. It stops infinity too, and NaN
        // fails the comparison with its own truncation.
        if (!number || std::trunc(*number) != *number || std::abs(*number) > 9.0e15) return fail("an integer");
        return static_cast<std::int64_t>(*number);
    }
    if (current.is_number()) {
        const auto number = NumberOf(value);
        // Text such as "inf" or "nan" is parsed as a number, so a parsed value still has to be
        // tested for being finite.
        return number && std::isfinite(*number) ? Json(*number) : fail("a number");
    }
    if (current.is_boolean()) {
        if (value.is_boolean()) return value;
        if (value.is_string() && engine::EqualsIgnoringCase(value.get<std::string>(), "true")) return true;
        if (value.is_string() && engine::EqualsIgnoringCase(value.get<std::string>(), "false")) return false;
        return fail("a boolean");
    }
    if (current.is_string()) {
        if (value.is_string()) return value;
        // A number or boolean becomes its JSON text: 5 turns into "5" and true into "true".
        if (value.is_number() || value.is_boolean()) return engine::DumpJson(value);
        return fail("a text");
    }
    // Lists and objects are taken whole, not merged, so it is enough that the kinds agree.
    if (current.type() != value.type()) return fail(current.is_array() ? "a list" : "an object");
    return value;
}

/// The sum in the member's type; an integer that leaves 64 bits is an error, not a wrapped number.
Json Sum(const Json& current, const Json& converted, const std::string& key) {
    if (current.is_null()) return converted;
    // Integers are added as integers: 9223372036854775807 plus 1 throws here, where a sum in
    // double would quietly lose precision.
    if (current.is_number_integer() && converted.is_number_integer()) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(current.get<std::int64_t>(), converted.get<std::int64_t>(), &sum))
            throw ConversionError{"The sum for " + key + " overflows"};
        return sum;
    }
    const double sum = current.get<double>() + converted.get<double>();
    if (!std::isfinite(sum)) throw ConversionError{"The sum for " + key + " overflows"};
    return sum;
}

// Null counts as numeric so that an unset member can be added to; Sum then yields the value alone,
// so null plus 5 is 5.
bool IsNumeric(const Json& value) {
    return value.is_number() || value.is_null();
}

/// The member that the key names, or null when the way is missing.
Json* Member(Json& model, const std::string& key) {
    // Walks down one name at a time: "wallet/coins" goes to the member "wallet" and then to
    // "coins" inside it. The pointer leads into the model, so a write through it changes the model
    // itself.
    Json* current = &model;
    for (const std::string& name : engine::Split(key, '/')) {
        if (!current->is_object()) return nullptr;
        const auto found = current->find(name);
        if (found == current->end()) {
            TundrelLog::LogError(Tag, "Member '" + name + "' not found.");
            return nullptr;
        }
        current = &*found;
    }
    // A key that yields no names ends at the root; null is returned then, so that an entry cannot
    // replace the entire model.
    return current == &model ? nullptr : current;
}

void Apply(Json& model, const KV& entry) {
    const std::string key = entry.key.value_or("");
    Json* member = Member(model, key);
    if (!member) return;
    // Conversion comes before the operation is looked at, so a value that does not convert fails
    // the whole payload even under an unknown operation.
    const Json converted = Converted(*member, entry.value, key);
    const std::string operation = engine::ToLower(entry.operation.value_or(""));
    // Without an operation the types decide: a member of 100 and the value "50" give 150, while a
    // text member is replaced.
    if (operation.empty()) {
        *member = IsNumeric(*member) && IsNumeric(converted) ? Sum(*member, converted, key) : converted;
    } else if (operation == "add") {
        if (!IsNumeric(*member))
            TundrelLog::LogError(Tag, "Cannot perform 'add' operation on non-numeric type for key: " + key);
        else
            *member = Sum(*member, converted, key);
    } else if (operation == "set") {
        *member = converted;
    } else {
        TundrelLog::LogError(Tag, "Unknown operation: " + entry.operation.value_or("") + " for key: " + key);
    }
}

}  // namespace

std::optional<std::string> ApplyCollectiblePayload(Json& model, const std::vector<std::optional<KV>>& payload) {
    // Worked on a copy, so that a failing entry leaves the model as it was.
    Json changed = model;
    try {
        // Entries work in order on the same copy, so later ones see earlier results: two entries
        // that each add 5 to 10 give 20.
        for (const std::optional<KV>& entry : payload)
            if (entry) Apply(changed, *entry);
    } catch (const ConversionError& error) {
        return error.reason;
    }
    model = std::move(changed);
    return std::nullopt;
}

}  // namespace publisher
