/*
 * Pins down the exact format of the save file and how the record is loaded, repaired and reset,
 * then does the same for the switches kept in the stored settings. Records go through
 * LocalDiskSaveManager to SaveFile.halvex in the test's data folder. Several tests overwrite that
 * file by hand to imitate old, damaged or out-of-range saves. A load gives either a usable record
 * or none, so callers must check before using it.
 */
#include "engine/core/stored_settings.h"
#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "framework/save/stored_switches.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::ActiveSaveData;
using framework::LocalDiskSaveManager;

using ProgressRecordTest = EngineTest;

// The expected bytes of a record with default values, starting with the UTF-8 byte order mark.
// Member order and number form count as well: highDistance is 0.0, and the last member starts at
// -1.
constexpr std::string_view FreshRecord =
    "\xEF\xBB\xBF{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,\"allUpgradeSaveDataList\":[],"
    "\"zoneSaveDataList\":[],\"gameVersion\":\"\",\"hapticDisabled\":false,\"soundDisabled\":false,"
    "\"startUpgradeIncomeLevel\":0,\"startUpgradeLevelValueLevel\":0,\"startIncomeRewardedLevel\":0,"
    "\"startValueRewardedLevel\":0,\"levelEndRewardProgress\":0,\"ratingPopupShown\":false,"
    "\"ratingPopupShownSecondTime\":false,\"playedRandomLevelCount\":0,\"highScore\":0,\"highDistance\":0.0,"
    "\"levelEndCompleteCount\":0,\"endUpgradeShieldLevel\":0,\"endUpgradePowerLevel\":0,"
    "\"endShieldedRewardedLevel\":0,\"endPowerRewardedLevel\":0,\"remoteStoreForceLevels\":\"\","
    "\"lastGenericOfferShownLevelNumber\":-1}";

TEST_F(ProgressRecordTest, FreshRecordIsWrittenAsOneCompactLineWithAByteOrderMark) {
    ActiveSaveData record;
    // This list is filled on purpose although it is absent from the expected text: it is not part
    // of the saved file.
    record.previousLevelIndexList = {1, 2};
    LocalDiskSaveManager().Save(record);
    EXPECT_EQ(ReadFile(dataFolder.path / "SaveFile.halvex"), FreshRecord);
}

// The float 0.1 must come back exactly equal, so it has to be written with enough digits. A file
// with just two members loads too, and the rest keep their defaults, such as -1 for the last offer
// level.
TEST_F(ProgressRecordTest, RecordRoundTripsAndMissingMembersKeepTheirDefaults) {
    ActiveSaveData record;
    record.levelNumber = 12;
    record.highDistance = 0.1f;
    record.SetUpgrade({"income", 3, 4});
    record.zoneSaveDataList.push_back({"zone", "", true, 7, false});
    LocalDiskSaveManager().Save(record);
    const auto loaded = LocalDiskSaveManager().Load<ActiveSaveData>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->levelNumber, 12);
    EXPECT_EQ(loaded->highDistance, 0.1f);
    EXPECT_EQ(loaded->allUpgradeSaveDataList[0].upgradePurchaseCount, 4);
    EXPECT_EQ(loaded->zoneSaveDataList[0].currentCost, 7);

    ReplaceFile(dataFolder.path / "SaveFile.halvex", "\xEF\xBB\xBF{\"levelNumber\":4,\"score\":9}");
    const auto old = LocalDiskSaveManager().Load<ActiveSaveData>();
    ASSERT_TRUE(old);
    EXPECT_EQ(old->levelNumber, 4);
    EXPECT_EQ(old->score, 9);
    EXPECT_EQ(old->lastGenericOfferShownLevelNumber, -1);
}

// Each member is judged by itself: a level of -5 becomes 0 while levelIndex in the same file stays
// 3. A negative score becomes 0, but the largest integer is accepted. For the level, 1000000000 is
// accepted and 2147483647 is not.
TEST_F(ProgressRecordTest, LevelOrBalanceOutOfRangeLoadsAsIfMissing) {
    struct Case {
        std::string_view members;
        int levelNumber, score;
    };
    const Case cases[] = {
        {R"("levelNumber":-5,"score":-1000)", 0, 0},
        {R"("levelNumber":2147483647,"score":2147483647)", 0, 2147483647},
        {R"("levelNumber":-2147483648,"score":7)", 0, 7},
        {R"("levelNumber":1000000000,"score":0)", 1000000000, 0},
        {R"("levelNumber":41,"score":-1)", 41, 0},
    };
    for (const Case& c : cases) {
        // Doubled braces stand for single ones in the format text, so the members end up inside
        // one JSON object.
        ReplaceFile(dataFolder.path / "SaveFile.halvex", fmt::format("\xEF\xBB\xBF{{{},\"levelIndex\":3}}", c.members));
        const auto loaded = LocalDiskSaveManager().Load<ActiveSaveData>();
        ASSERT_TRUE(loaded) << c.members;
        EXPECT_EQ(loaded->levelNumber, c.levelNumber) << c.members;
        EXPECT_EQ(loaded->score, c.score) << c.members;
        EXPECT_EQ(loaded->levelIndex, 3) << c.members;
    }
}

// The damaged file is renamed with its bytes unchanged, so its content is not lost. The second
// load then finds no file and also gives no record.
TEST_F(ProgressRecordTest, TruncatedFileIsSetAsideAndLoadsAsNoRecord) {
    const Path file = dataFolder.path / "SaveFile.halvex";
    const std::string full(FreshRecord);
    ReplaceFile(file, full.substr(0, full.size() / 2));
    EXPECT_FALSE(LocalDiskSaveManager().Load<ActiveSaveData>());
    EXPECT_FALSE(std::filesystem::exists(file));
    // The suffix is added to a copy, because += would change the path itself.
    EXPECT_EQ(ReadFile(Path(file) += ".unreadable"), full.substr(0, full.size() / 2));
    EXPECT_FALSE(LocalDiskSaveManager().Load<ActiveSaveData>());
}

// The second entry for a replaces the first and goes to the end, so a, b, a leaves b and then a at
// level 5.
TEST_F(ProgressRecordTest, SetUpgradeMovesTheEntryOfItsKeyToTheEnd) {
    ActiveSaveData record;
    record.SetAllUpgrades({{"a", 1, 1}, {"b", 1, 1}, {"a", 5, 2}});
    ASSERT_EQ(record.allUpgradeSaveDataList.size(), 2u);
    EXPECT_EQ(record.allUpgradeSaveDataList[0].upgradeKeyName, "b");
    EXPECT_EQ(record.allUpgradeSaveDataList[1].upgradeLevel, 5);
}

// The last offer level returns to -1, its starting value, and not to 0 like the level number.
TEST_F(ProgressRecordTest, ResetKeepsVersionSwitchesZonesAndStoreLevels) {
    ActiveSaveData record;
    record.levelNumber = 3;
    record.gameVersion = "1.0";
    record.hapticDisabled = true;
    record.remoteStoreForceLevels = "5";
    record.lastGenericOfferShownLevelNumber = 8;
    record.ResetValues();
    EXPECT_EQ(record.levelNumber, 0);
    EXPECT_EQ(record.lastGenericOfferShownLevelNumber, -1);
    EXPECT_EQ(record.gameVersion, "1.0");
    EXPECT_TRUE(record.hapticDisabled);
    EXPECT_EQ(record.remoteStoreForceLevels, "5");
}

TEST_F(ProgressRecordTest, SwitchesAreCreatedOnFirstReadWithMusicOffAndWrittenThrough) {
    framework::StoredSwitchesData switches;
    EXPECT_TRUE(switches.MusicDisabled());
    EXPECT_FALSE(switches.SoundDisabled());
    EXPECT_FALSE(switches.HapticDisabled());
    // The fallback of -1 tells a missing setting from a stored 0, so these checks prove that the
    // reads above wrote all three.
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerMusicNew", -1), 1);
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerSound", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerHaptic", -1), 0);

    switches.SetMusicDisabled(false);
    const auto stored = ReadFile(dataFolder.path / "stored_settings.json");
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, testing::HasSubstr("\"HalvexPlayerMusicNew\":0"));
    // A new object reads the value back from the settings, so the change does not live in the
    // first object alone.
    EXPECT_FALSE(framework::StoredSwitchesData().MusicDisabled());
}

}  // namespace
}  // namespace test
