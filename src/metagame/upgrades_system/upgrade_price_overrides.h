#pragma once

#include "metagame/prelude.h"

#include <map>
#include <string>
#include <string_view>

namespace metagame {

/// Start prices and prices per level by upgrade key, from the remote text "key,start,perLevel/key,start,perLevel".
struct UpgradePriceOverrides {
    std::map<std::string, int> startPrice;
    std::map<std::string, int> costPerLevel;

    /// Entries of other than three fields, of a key already given or with a field that is not a whole number are
    /// skipped. A number beyond the range of prices is held at the nearest end of it.
    static UpgradePriceOverrides Parse(std::string_view text);
};

}  // namespace metagame
