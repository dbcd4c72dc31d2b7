/*
 * Checks how a text of slash-separated entries, each a key and two whole numbers, is parsed into
 * start prices and costs per level.
 */
#include "metagame/upgrades_system/upgrade_price_overrides.h"

#include <gtest/gtest.h>

#include <limits>

namespace test {
namespace {

using metagame::UpgradePriceOverrides;
using Prices = std::map<std::string, int>;

TEST(UpgradePriceOverridesTest, TheFirstWellFormedEntryForAKeyWins) {
    const auto parsed = UpgradePriceOverrides::Parse("A,5,2/B,7,3/A,1,1");
    EXPECT_EQ(parsed.startPrice, (Prices{{"A", 5}, {"B", 7}}));
    EXPECT_EQ(parsed.costPerLevel, (Prices{{"A", 2}, {"B", 3}}));
}

TEST(UpgradePriceOverridesTest, MalformedEntriesAreSkippedAndTheRestApply) {
    struct Case {
        const char* text;
        Prices start;
    };
    // An entry counts only with exactly three fields and whole numbers. A rejected one does not
    // claim its key: in A,1.5,2/A,4,2 the second entry supplies the 4.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"A,5/B,7,3", {{"B", 7}}},
        {"A,5,2,9/B,7,3", {{"B", 7}}},
        {"A,x,2//B,7,3/ ", {{"B", 7}}},
        {"A,1.5,2/A,4,2", {{"A", 4}}},
    };
    for (const auto& [text, start] : cases) EXPECT_EQ(UpgradePriceOverrides::Parse(text).startPrice, start) << text;
}

TEST(UpgradePriceOverridesTest, PricesBeyondTheRangeSaturate) {
    // Each number lies beyond one end of int and is clamped to it, and the entry is kept.
    const auto parsed = UpgradePriceOverrides::Parse("A,99999999999999999999,-99999999999");
    EXPECT_EQ(parsed.startPrice.at("A"), std::numeric_limits<int>::max());
    EXPECT_EQ(parsed.costPerLevel.at("A"), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace test
