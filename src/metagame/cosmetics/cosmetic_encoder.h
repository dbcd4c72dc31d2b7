#pragma once

#include "metagame/cosmetics/cosmetic_flags.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace metagame {

/// Names with their values, in the order in which the names first appeared.
template <class T>
using NamedValues = std::vector<std::pair<std::string, T>>;

template <class T>
const T* FindNamed(const NamedValues<T>& values, std::string_view name) {
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

/// The short texts that describe cosmetic items in the cosmetic file and in the shop's remote values: entries of
/// comma-separated fields, each ended by a slash. Flags are "1" or "0", numbers plain decimal.
///
/// Saved entry: name, purchased, showed, unlocked. Remote property entry: name, allowed, eventBased, available, free,
/// rewarded, priced, cost. End-game reward entry: name, enabled, order.
///
/// Decoding skips an entry with fewer fields than its format or with a number that is not one, and keeps the first
/// of two entries with one name, so that a damaged remote text changes no item wrongly.
struct CosmeticEncoder {
    static constexpr char ValueSeperator = ',';
    static constexpr char VariationSeperator = '/';

    static std::string GetVariationKey(std::string_view name, const CosmeticFlags& flags);
    /// Only purchased, showed and unlocked are set.
    static NamedValues<CosmeticFlags> GetCosmeticFlags(std::string_view text);

    static std::string GetRemoteVariationKey(std::string_view name, const CosmeticFlags& flags, int cost);
    /// Only allowed, eventBased, available, free, rewarded and priced are set.
    static NamedValues<CosmeticFlags> GetRemoteCosmeticFlags(std::string_view text);
    static NamedValues<int> GetRemoteCosmeticCost(std::string_view text);

    static std::string GetVariationEndGameRewardKey(std::string_view name, bool enabled, int order);
    /// Enabled by name, and order by name.
    static std::pair<NamedValues<bool>, NamedValues<int>> TryGetVariationOrder(std::string_view text);

    static std::string_view BoolToString(bool value) { return value ? "1" : "0"; }
    /// True only for exactly "1".
    static bool StringToBool(std::string_view text) { return text == "1"; }
};

}  // namespace metagame
