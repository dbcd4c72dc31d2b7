/*
 * Parses the remote price text into two maps that always hold the same keys, dropping bad entries
 * one by one so that the rest still count.
 */
#include "metagame/upgrades_system/upgrade_price_overrides.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace metagame {

namespace {

std::optional<int> SaturatedPrice(std::string_view field) {
    if (const auto parsed = ParseInt(field)) return parsed;
    std::string_view digits = Trim(field);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // Only digits after an optional sign mean that ParseInt failed on size: "99999999999" becomes
    // the largest int, while "12a" or a lone "-" gives nothing.
    if (digits.empty() || !std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace

UpgradePriceOverrides UpgradePriceOverrides::Parse(std::string_view text) {
    UpgradePriceOverrides overrides;
    if (IsBlank(text)) return overrides;
    for (const auto& entry : Split(text, '/')) {
        if (IsBlank(entry)) continue;
        const auto fields = Split(entry, ',');
        if (fields.size() != 3) continue;
        const std::string& key = fields[0];
        // The first valid entry of a key wins; a malformed one doesn't block a later one.
        if (overrides.startPrice.contains(key) || overrides.costPerLevel.contains(key)) continue;
        const auto start = SaturatedPrice(fields[1]);
        const auto perLevel = SaturatedPrice(fields[2]);
        // Both numbers are checked before either map is written.
        if (!start || !perLevel) continue;
        overrides.startPrice[key] = *start;
        overrides.costPerLevel[key] = *perLevel;
    }
    return overrides;
}

}  // namespace metagame
