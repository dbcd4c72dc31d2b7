/*
 * Loads cosmetic catalogues from JSON, first the shipped asset and then deliberately broken texts.
 * The shipped one must offer a usable mix of items and give its level rewards distinct levels,
 * while a broken one must throw a JsonError whose message names the faulty place.
 */
#include "metagame/cosmetics/cosmetic_data.h"
#include "support/engine_test.h"

#include <set>

namespace test {
namespace {

using metagame::CosmeticResources;

using CosmeticCatalogueTest = EngineTest;

TEST_F(CosmeticCatalogueTest, ShippedCatalogueHasEveryKindOfItemAndDistinctRewardLevels) {
    const CosmeticResources catalogue = CosmeticResources::Load(AssetPath("cosmetics.json"));
    EXPECT_EQ(catalogue.costumeContainer.costumeDataList.size(), 12u);
    EXPECT_EQ(catalogue.accessoryContainerContainer.accessoryDataList.size(), 8u);
    // A set drops duplicates, so its size matches rewardCount only when no two rewards share a
    // level, across costumes and accessories together.
    std::set<int> levels;
    int rewardCount = 0;
    bool hasPriced = false, hasRewarded = false, hasFree = false;
    const auto visit = [&](const metagame::CosmeticData& item) {
        hasPriced = hasPriced || (item.flags.priced && item.cost > 0);
        hasRewarded = hasRewarded || (item.flags.rewarded && !item.endGameReward);
        hasFree = hasFree || item.flags.free;
        // The checks below concern level rewards; other items count just towards the mix.
        if (!item.endGameReward) return;
        ++rewardCount;
        levels.insert(item.endGameRewardOrder);
        EXPECT_FALSE(item.flags.unlocked) << item.cosmeticName;
    };
    for (const auto& item : catalogue.costumeContainer.costumeDataList) visit(item);
    for (const auto& item : catalogue.accessoryContainerContainer.accessoryDataList) visit(item);
    EXPECT_EQ(static_cast<int>(levels.size()), rewardCount);
    // Stops the test here, since reading begin() of an empty set is undefined. The set is ordered,
    // so begin() is the earliest reward level.
    ASSERT_FALSE(levels.empty());
    EXPECT_LE(*levels.begin(), 4);
    EXPECT_TRUE(hasPriced && hasRewarded && hasFree);
}

TEST_F(CosmeticCatalogueTest, BrokenCataloguesNameTheirFault) {
    // Pairs a text with a fragment its error must contain: a comma inside a name, a default
    // accessory X without the flags that costume A carries, and a flag called "owned" that the
    // loader does not know.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"costumes":{"default":"A","items":[{"name":"A,B"}]},"accessories":{"default":"X","items":[]}})",
         "costumes.items[0].name"},
        {R"({"costumes":{"default":"A","items":[{"name":"A","flags":{"purchased":true,"unlocked":true,
            "available":true}}]},"accessories":{"default":"X","items":[{"name":"X"}]}})",
         "accessories.default"},
        {R"({"costumes":{"default":"A","items":[{"name":"A","flags":{"owned":true}}]},"accessories":{}})", "owned"},
    };
    for (const auto& [text, named] : cases) {
        const Path path = dataFolder.path / "cosmetics.json";
        ReplaceFile(path, text);
        try {
            CosmeticResources::Load(path);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(named))) << error.what();
        }
    }
}

}  // namespace
}  // namespace test
