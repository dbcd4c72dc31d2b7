/*
 * Checks the text forms in which cosmetic state is kept: saved entries, remote entries, reward
 * entries and the save file. The encoder tests mix good and faulty entries in one string and
 * compare what survives, since a bad entry must not take its neighbours with it. The file test
 * writes a record, reads it back, then damages the file and saves again.
 */
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_save_data.h"
#include "support/engine_test.h"

#include <filesystem>

namespace test {
namespace {

using metagame::CosmeticEncoder;
using metagame::CosmeticFlags;

TEST(CosmeticEncoderTest, SavedEntriesDecodeFlagsByExactOne) {
    struct Case {
        std::string_view text;
        std::vector<std::pair<std::string, CosmeticFlags>> expected;
    };
    // An entry is the name, then purchased, showed and unlocked, then a slash. In the last case
    // the third flag of Ball reads "0Cap", which is not "1", and the fields after it are ignored,
    // so Cap is lost but Ball is kept.
    const Case cases[] = {
        {"", {}},
        {"Ball02,1,1,0/", {{"Ball02", {.purchased = true, .showed = true}}}},
        // Without the last slash, and with words that are not "1".
        {"Ball02,true,1,1/Cap,1,0,0", {{"Ball02", {.showed = true, .unlocked = true}}, {"Cap", {.purchased = true}}}},
        // A lone name, a short entry and a second entry of one name are skipped.
        {"Solo/Short,1/Ball,1,0,0/Ball,0,1,1/", {{"Ball", {.purchased = true}}}},
        // A list element without its slash runs into the next one.
        {"Ball,1,0,0Cap,1,1,1/", {{"Ball", {.purchased = true}}}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(CosmeticEncoder::GetCosmeticFlags(entry.text), entry.expected) << entry.text;

    const CosmeticFlags owned{.purchased = true, .showed = true};
    EXPECT_EQ(CosmeticEncoder::GetVariationKey("Ball02", owned), "Ball02,1,1,0/");
    EXPECT_EQ(CosmeticEncoder::GetCosmeticFlags(CosmeticEncoder::GetVariationKey("Ball02", owned))[0].second, owned);
}

TEST(CosmeticEncoderTest, RemoteEntriesNeedEveryFieldAndAWholeNumber) {
    const CosmeticFlags sold{.allowed = true, .available = true, .priced = true};
    const std::string good = CosmeticEncoder::GetRemoteVariationKey("Hat", sold, 250);
    EXPECT_EQ(good, "Hat,1,0,1,0,0,1,250/");
    // Crown has no cost and the cost of Cape is not a number, so both are dropped. Wings survives
    // with a field too many, and the second Hat loses to the first. Flags and costs drop the same
    // entries, which keeps the two results in step.
    const std::string text =
        good + "Crown,1,0,1,0,0,1/" + "Cape,1,1,1,1,1,1,lots/" + "Wings,1,0,0,1,0,0,-5,extra/" + "Hat,0,0,0,0,0,0,9/";
    const auto flags = CosmeticEncoder::GetRemoteCosmeticFlags(text);
    const auto costs = CosmeticEncoder::GetRemoteCosmeticCost(text);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0], std::make_pair(std::string("Hat"), sold));
    EXPECT_EQ(flags[1].first, "Wings");
    EXPECT_TRUE(flags[1].second.free);
    // The decoder takes a negative cost as it stands, so the range is left to its users.
    EXPECT_EQ(costs, (metagame::NamedValues<int>{{"Hat", 250}, {"Wings", -5}}));

    // Cape lacks a level, the level of Ring is not a number and Cap03 comes twice, so the first
    // Cap03 and Star remain. Star is read although its closing slash is absent.
    const std::string rewards =
        CosmeticEncoder::GetVariationEndGameRewardKey("Cap03", true, 12) + "Cape,1/Ring,0,x/" + "Cap03,0,4/Star,0,7";
    EXPECT_EQ(rewards.substr(0, 11), "Cap03,1,12/");
    const auto [enabled, order] = CosmeticEncoder::TryGetVariationOrder(rewards);
    EXPECT_EQ(enabled, (metagame::NamedValues<bool>{{"Cap03", true}, {"Star", false}}));
    EXPECT_EQ(order, (metagame::NamedValues<int>{{"Cap03", 12}, {"Star", 7}}));
}

using CosmeticSaveFileTest = EngineTest;

TEST_F(CosmeticSaveFileTest, RecordSurvivesAWriteAndADamagedFileIsSetAside) {
    const metagame::CosmeticLocalDiskSaveManager files;
    EXPECT_FALSE(files.Load());

    metagame::CosmeticSaveData saved;
    saved.CostumeList = {"Ball02,1,1,0/", "Ball01,1,0,1/"};
    saved.CurrentCostume = "Ball02";
    saved.AccessoryList = {"Cap03,0,1,0/"};
    saved.CurrentAccessory = "Cap03";
    saved.LastUnlockedCosmeticLevel = 12;
    files.Save(saved);
    const std::string text = *ReadFile(files.GetInGameSaveDataPath());
    // The file opens with the UTF-8 byte order mark, directly followed by the JSON object.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF{\"CostumeList\":[\"Ball02,1,1,0/\""));
    const auto loaded = files.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CostumeList, saved.CostumeList);
    EXPECT_EQ(loaded->CurrentCostume, "Ball02");
    EXPECT_EQ(loaded->AccessoryList, saved.AccessoryList);
    EXPECT_EQ(loaded->CurrentAccessory, "Cap03");
    EXPECT_EQ(loaded->LastUnlockedCosmeticLevel, 12);

    // One text breaks off in the middle and the other is valid JSON of the wrong type. Either way
    // Load gives nothing and the file leaves its place, and a later Save works as usual.
    for (const std::string_view damage :
         std::vector<std::string_view>{"{\"CostumeList\":[\"Ball", "{\"CostumeList\":7}"}) {
        ReplaceFile(files.GetInGameSaveDataPath(), damage);
        EXPECT_FALSE(files.Load()) << damage;
        EXPECT_FALSE(std::filesystem::exists(files.GetInGameSaveDataPath())) << damage;
    }
    files.Save(saved);
    EXPECT_EQ(files.Load()->CurrentCostume, "Ball02");
}

}  // namespace
}  // namespace test
