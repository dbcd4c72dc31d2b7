/*
 * Checks how a save record is brought up to a newer game version and how progress left in stored
 * settings by the previous game is taken over. MigrateVersion changes the record in place and,
 * when given a score manager, keeps its score in line with the record. Both tests run tables of
 * cases, each with a fresh record.
 */
#include "engine/core/stored_settings.h"
#include "framework/game/version_migration.h"
#include "framework/score/score_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::ActiveSaveData;
using framework::MigrateVersion;

using VersionMigrationTest = EngineTest;

TEST_F(VersionMigrationTest, OlderRecordGetsItsPodiumFinishesFromItsLevel) {
    // The pairs straddle the levels where the count rises: 19 and 20, 49 and 50, 119 and 120.
    const std::pair<int, int> cases[] = {{19, 0}, {20, 1}, {49, 2}, {50, 3}, {119, 4}, {120, 5}};
    for (const auto [levelNumber, expected] : cases) {
        ActiveSaveData record;
        record.levelNumber = levelNumber;
        ASSERT_TRUE(MigrateVersion(record, "2", {20, 10}, nullptr));
        EXPECT_EQ(record.levelEndCompleteCount, expected) << levelNumber;
        EXPECT_EQ(record.gameVersion, "2");
    }
    // A record that already has the target version is left alone: the call returns false, and
    // level 60 earns no finishes.
    ActiveSaveData current;
    current.gameVersion = "2";
    current.levelNumber = 60;
    EXPECT_FALSE(MigrateVersion(current, "2", {20, 10}, nullptr));
    EXPECT_EQ(current.levelEndCompleteCount, 0);
}

// The optional fields tell a setting that is absent from one that holds a value. The fields after
// randomCount are the expected record.
struct ImportCase {
    const char* name;
    std::optional<int> activeLevel;
    std::optional<int> totalCash;
    int randomCount;
    int levelNumber, levelIndex, playedRandom, score;
    bool isRandom;
};

TEST_F(VersionMigrationTest, PreviousGameIsImportedOnlyFromTheSettingsItLeft) {
    // The stored level counts from one and the record from zero, so 8 becomes levelNumber 7. With
    // five designed levels, 7 - 5 = 2 random ones count as played. An empty random list must give
    // index 0.
    const ImportCase cases[] = {
        {"nothing stored keeps everything", {}, {}, 4, 0, 0, 0, 25, false},
        {"first level", 1, 300, 4, 0, 0, 0, 300, false},
        {"designed level", 3, 10, 4, 2, 2, 0, 10, false},
        {"past the designed list", 5 + 3, {}, 4, 7, 3, 2, 25, true},
        {"no random list", 5 + 3, {}, 0, 7, 0, 2, 25, true},
        {"a negative balance is none", 3, -1000, 4, 2, 2, 0, 25, false},
        {"a level past any record's is none", 2147483647, {}, 4, 0, 0, 0, 25, false},
    };
    for (const ImportCase& test : cases) {
        // Settings outlive a loop pass, so a case without a value would otherwise read the one
        // stored by the case before it.
        StoredSettings::DeleteKey("active_level");
        StoredSettings::DeleteKey("TotalCash");
        if (test.activeLevel) StoredSettings::SetInt("active_level", *test.activeLevel);
        if (test.totalCash) StoredSettings::SetInt("TotalCash", *test.totalCash);
        ActiveSaveData record;
        // Non-zero starting values make a kept field distinguishable from one that was reset to
        // zero.
        record.score = 25;
        record.startUpgradeIncomeLevel = 2;
        framework::ScoreManager score;
        score.SetScore(record.score);
        MigrateVersion(record, "2", {5, test.randomCount}, &score);
        EXPECT_EQ(record.levelNumber, test.levelNumber) << test.name;
        EXPECT_EQ(record.levelIndex, test.levelIndex) << test.name;
        EXPECT_EQ(record.playedRandomLevelCount, test.playedRandom) << test.name;
        EXPECT_EQ(record.isRandom, test.isRandom) << test.name;
        EXPECT_EQ(record.score, test.score) << test.name;
        EXPECT_EQ(score.GameScore(), test.score) << test.name;
        EXPECT_EQ(record.startUpgradeIncomeLevel, 2) << test.name;
    }
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", -1), -1);

    // With one designed level, a first launch without the previous game's level must not start on the random list.
    StoredSettings::DeleteKey("active_level");
    ActiveSaveData fresh;
    MigrateVersion(fresh, "2", {1, 3}, nullptr);
    EXPECT_FALSE(fresh.isRandom);
}

}  // namespace
}  // namespace test
