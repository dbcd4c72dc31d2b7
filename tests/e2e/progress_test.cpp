/*
 * Checks what the game loads from its data folder at a start and what it has written there by the
 * end of the session. A test prepares the files, runs a scripted session up to the first touch or
 * through the settings window, and compares both the answers and the files left behind. Two stores
 * are involved: the record with levels, coins and upgrades, and the stored settings, which hold
 * the switches and the previous game's values. Files have to be written before the session and are
 * read after it has quit.
 */
#include "support/driver_test.h"

namespace test {
namespace {

// Gives a null Json when there is no file to read.
Json StoredSettingsOf(const Path& dataFolder) {
    const auto text = ReadFile(dataFolder / "stored_settings.json");
    return text ? ParseJson(*text) : Json();
}

class ProgressTest : public DriverTest {
protected:
    /// Starts the game in that folder, waits for the first touch and quits; gives the state it waited in.
    static Json SessionToFirstTouch(const Path& dataFolder) {
        // A session gives one answer per command, so index 1 belongs to "state". Quitting ends the
        // session before callers look at the files.
        const auto answers = RunSession(dataFolder, {std::string(ToFirstTouch), "state", "quit"});
        if (answers.size() < 2) return Json();
        EXPECT_EQ(answers[1]["game_state"], "Init") << DumpJson(answers[1]);
        return answers[1];
    }
};

TEST_F(ProgressTest, AFreshFolderGivesTheExactFirstRecordWithMusicSwitchedOff) {
    const Json state = SessionToFirstTouch(folder.path);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(state["music"], false);
    // Compared as raw text, so the byte order mark, the order of the members and number forms such
    // as 0.0 are all part of what is checked.
    EXPECT_EQ(ReadFile(RecordFile()),
              "\xEF\xBB\xBF{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,"
              "\"allUpgradeSaveDataList\":[],\"zoneSaveDataList\":[],\"gameVersion\":\"" TALLYBALL_VERSION "\","
              "\"hapticDisabled\":false,\"soundDisabled\":false,\"startUpgradeIncomeLevel\":0,"
              "\"startUpgradeLevelValueLevel\":0,\"startIncomeRewardedLevel\":0,\"startValueRewardedLevel\":0,"
              "\"levelEndRewardProgress\":0,\"ratingPopupShown\":false,\"ratingPopupShownSecondTime\":false,"
              "\"playedRandomLevelCount\":0,\"highScore\":0,\"highDistance\":0.0,\"levelEndCompleteCount\":0,"
              "\"endUpgradeShieldLevel\":0,\"endUpgradePowerLevel\":0,\"endShieldedRewardedLevel\":0,"
              "\"endPowerRewardedLevel\":0,\"remoteStoreForceLevels\":\"\",\"lastGenericOfferShownLevelNumber\":-1}");
    const Json settings = StoredSettingsOf(folder.path);
    // A stored 1 goes with a switch that is off: music is silent here, while sound and haptic,
    // stored as 0, start switched on.
    EXPECT_EQ(settings["HalvexPlayerMusicNew"], 1);
    EXPECT_EQ(settings["HalvexPlayerSound"], 0);
    EXPECT_EQ(settings["HalvexPlayerHaptic"], 0);
}

struct TakeInCase {
    const char* name;
    std::string record;  ///< The record file's JSON before the start; none when empty.
    Json previousGame;   ///< The previous game's stored settings.
    // The level shown is one above the record's `levelNumber`: 24 in the file is level 25 on the
    // screen.
    int level, coins;    ///< As the game shows them.
    int levelIndex;
    int podiumFinishes;  ///< `levelEndCompleteCount`.
    // In the first case `Inc_IncomeCount` 1 becomes the income level and `Inc_LevelCount` 2 the
    // value level, the reverse of the order in which the keys are listed.
    int incomeLevel, valueLevel;
    std::string version;  ///< Of the record afterwards.
};

// The previous game counts only while the record has no progress of its own. With `levelNumber` 0
// and score 5, a previous level 2 with 60 coins gives level 2 and 60 coins, so the old 5 is
// replaced and not added to. With `levelNumber` 24, the previous level 7 and 999 coins are
// ignored.
TEST_F(ProgressTest, AnOlderRecordIsMigratedAndAFirstStartTakesInThePreviousGame) {
    const std::string current = TALLYBALL_VERSION;
    // The third and last cases differ in version: the same level 24 gains a podium finish when the
    // record is from 0.9 and none when it is from the current version.
    const TakeInCase cases[] = {
        {"a first start takes the previous game's level, coins and upgrades",
         "",
         {{"active_level", 3}, {"TotalCash", 250}, {"Inc_LevelCount", 2}, {"Inc_IncomeCount", 1}},
         3,
         250,
         2,
         0,
         1,
         2,
         current},
        {"a first start without them begins at the first level", "", Json::object(), 1, 0, 0, 0, 0, 0, current},
        {"an older record keeps its own progress and gains its podium finishes",
         R"({"levelNumber":24,"levelIndex":8,"score":40,"startUpgradeIncomeLevel":3,"gameVersion":"0.9"})",
         {{"active_level", 7}, {"TotalCash", 999}},
         25,
         40,
         8,
         1,
         3,
         0,
         current},
        {"an older record still at the first level takes in the previous game",
         R"({"levelNumber":0,"score":5,"gameVersion":"0.9"})",
         {{"active_level", 2}, {"TotalCash", 60}},
         2,
         60,
         1,
         0,
         0,
         0,
         current},
        {"a record of this version is not migrated",
         R"({"levelNumber":24,"levelIndex":8,"score":40,"gameVersion":")" + current + R"("})",
         {{"active_level", 7}, {"TotalCash", 999}},
         25,
         40,
         8,
         0,
         0,
         0,
         current},
    };
    for (const TakeInCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case keeps one case's record from turning the next one's first
        // start into a later start.
        const TemporaryFolder data;
        // No file is written for an empty record, which is what makes the start a first one.
        if (!test.record.empty()) ReplaceFile(data.path / "SaveFile.halvex", std::string(ByteOrderMark) + test.record);
        ReplaceFile(data.path / "stored_settings.json", DumpJson(test.previousGame));

        const Json state = SessionToFirstTouch(data.path);
        EXPECT_EQ(state["level"], test.level);
        EXPECT_EQ(state["coins"], test.coins);
        EXPECT_EQ(state["errors"], 0);
        const Json record = SavedFile(data.path / "SaveFile.halvex");
        EXPECT_EQ(record["levelNumber"], test.level - 1);
        EXPECT_EQ(record["levelIndex"], test.levelIndex);
        EXPECT_EQ(record["score"], test.coins);
        EXPECT_EQ(record["levelEndCompleteCount"], test.podiumFinishes);
        EXPECT_EQ(record["startUpgradeIncomeLevel"], test.incomeLevel);
        EXPECT_EQ(record["startUpgradeLevelValueLevel"], test.valueLevel);
        EXPECT_EQ(record["gameVersion"], test.version);
        const Json settings = StoredSettingsOf(data.path);
        // Goes through the previous game's keys only, because the game keeps its own switches in
        // the same file.
        for (const auto& [key, value] : test.previousGame.items())
            EXPECT_EQ(settings[key], value) << key << ": the previous game's settings are only read";
    }
}

TEST_F(ProgressTest, TheSwitchesSurviveARestartAndDriveTheMusic) {
    // The answers are checked by the position of their command: 2 is the state with the window
    // just opened, 6 the state after the three taps, and 8 the state after leaving the window.
    // Adding a command shifts these positions.
    const auto first =
        RunSession(folder.path, {std::string(ToFirstTouch), "tap settings", "state", "tap music", "tap sound",
                                 "tap haptic", "state", "tap settings_exit", "state", "quit"});
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[2]["game_state"], "Paused");
    EXPECT_EQ(ButtonText(first[2], "music"), "OFF");
    EXPECT_EQ(ButtonText(first[2], "sound"), "ON");
    EXPECT_EQ(ButtonText(first[2], "haptic"), "ON");
    EXPECT_EQ(first[2]["music"], false);
    EXPECT_EQ(ButtonText(first[6], "music"), "ON");
    EXPECT_EQ(ButtonText(first[6], "sound"), "OFF");
    EXPECT_EQ(ButtonText(first[6], "haptic"), "OFF");
    EXPECT_EQ(first[6]["music"], true);
    EXPECT_EQ(first[8]["game_state"], "Init");

    // The same folder is used again, so the switches can only come from what the first session
    // stored. Index 1 is read before the window opens, and index 5 after music is switched off
    // again.
    const auto second = RunSession(
        folder.path, {std::string(ToFirstTouch), "state", "tap settings", "state", "tap music", "state", "quit"});
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second[1]["music"], true) << "the music that was switched on plays from the start";
    EXPECT_EQ(ButtonText(second[3], "music"), "ON");
    EXPECT_EQ(ButtonText(second[3], "sound"), "OFF");
    EXPECT_EQ(ButtonText(second[3], "haptic"), "OFF");
    EXPECT_EQ(second[5]["music"], false);
    EXPECT_EQ(second[5]["errors"], 0);
    EXPECT_FALSE(SavedFile(RecordFile())["hapticDisabled"].get<bool>())
        << "the settings window's switch is not the record's";
}

// Each bad value is replaced on its own while good ones beside it stay: a level of 2147483647
// falls back to the first level, but the 30 coins in the same record are kept. That level could
// not be shown in an int, since the number on screen is one higher.
TEST_F(ProgressTest, LevelsAndBalancesOutOfRangeStartAsIfTheyWereMissing) {
    struct Case {
        const char* name;
        std::string_view record, cosmetics;  ///< The files' JSON; no cosmetic file when empty.
        int level, coins;                    ///< As the game shows them.
    };
    const Case cases[] = {
        {"a negative level and balance", R"({"levelNumber":-5,"score":-1000})", "", 1, 0},
        {"the largest level", R"({"levelNumber":2147483647,"score":30})", "", 1, 30},
        {"the smallest level", R"({"levelNumber":-2147483648,"score":30})", "", 1, 30},
        {"a last unlock below every level", R"({"levelNumber":3})", R"({"LastUnlockedCosmeticLevel":-2147483648})", 4,
         0},
    };
    for (const Case& c : cases) {
        const TemporaryFolder data;
        ReplaceFile(data.path / "SaveFile.halvex", std::string(ByteOrderMark) + std::string(c.record));
        const Path cosmetics = data.path / "CosmeticSaveFile.halvex";
        if (!c.cosmetics.empty()) ReplaceFile(cosmetics, std::string(ByteOrderMark) + std::string(c.cosmetics));
        const Json state = SessionToFirstTouch(data.path);
        EXPECT_EQ(state["level"], c.level) << c.name;
        EXPECT_EQ(state["coins"], c.coins) << c.name;
        // The text on the screen is checked as well as the reported number, as the two could
        // differ.
        EXPECT_THAT(state["texts"], testing::Contains(fmt::format("LEVEL {}", c.level))) << c.name;
        EXPECT_EQ(state["errors"], 0) << c.name;
        // The corrected value is also saved: a `levelNumber` of -5 shows as level 1 and is 0 in
        // the file afterwards.
        EXPECT_EQ(SavedFile(data.path / "SaveFile.halvex")["levelNumber"], c.level - 1) << c.name;
        // Holds for the cases without a cosmetic file too, so the session has to create one.
        EXPECT_EQ(SavedFile(cosmetics)["LastUnlockedCosmeticLevel"], 0) << c.name;
    }
}

}  // namespace
}  // namespace test
