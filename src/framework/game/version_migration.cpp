/*
 * Compares the version stored in a save record with the running one and, when they differ, repairs
 * the record before stamping it with the new version. Two repairs adjust the podium count and the
 * random index. A record at level zero then takes over values from the engine's stored settings,
 * and a score found there also goes to the score manager if one is given.
 */
#include "framework/game/version_migration.h"

#include "engine/core/stored_settings.h"
#include "framework/helpers/debug_log.h"
#include "framework/save/stored_switches.h"
#include "framework/score/score_manager.h"

#include <algorithm>

namespace framework {
namespace {

using engine::StoredSettings;

/// The podium finishes that an older record implies from its level.
int CompleteCountFor(int levelNumber) {
    // The tests run upward with inclusive limits, so level 30 fails the first two and gives 2.
    if (levelNumber <= 19) return 0;
    if (levelNumber <= 29) return 1;
    if (levelNumber <= 49) return 2;
    if (levelNumber <= 79) return 3;
    if (levelNumber <= 119) return 4;
    return 5;
}

void Note(std::string_view line) {
    if (DebugTool::CheckEnableDebug()) DebugTool::Debug(line);
}

/// Only settings that the previous game left behind replace what the record holds.
void ImportIfStored(std::string_view key, int& field) {
    if (StoredSettings::HasKey(key)) field = StoredSettings::GetInt(key);
}

void ImportLevel(ActiveSaveData& record, LevelListCounts counts) {
    const int activeLevel = std::max(StoredSettings::GetInt(StoredSettingKeys::ActiveLevel, 1), 1);
    record.isRandom = activeLevel >= counts.designed;
    // The active level counts from 1, so the completed count is one less; with 20 designed levels,
    // an active level of 8 gives number 7 and index 7.
    const int completed = activeLevel - 1;
    int divisor = counts.designed;
    if (record.isRandom) {
        record.playedRandomLevelCount = completed - counts.designed;
        divisor = counts.random;
    }
    // An empty list would make the remainder divide by zero, so it gives index 0.
    record.levelIndex = divisor > 0 ? completed % divisor : 0;
    record.levelNumber = completed;
}

// The level limit is MostLevelNumber + 1 because ImportLevel stores one less than the active
// level.
void ImportPreviousGame(ActiveSaveData& record, LevelListCounts counts, ScoreManager* scoreManager) {
    Note("Get Moltiva save");
    // A level past any record's, or a negative balance, is read as a missing one, as the record reads its own.
    if (StoredSettings::HasKey(StoredSettingKeys::ActiveLevel) &&
        StoredSettings::GetInt(StoredSettingKeys::ActiveLevel) <= ActiveSaveData::MostLevelNumber + 1)
        ImportLevel(record, counts);
    if (StoredSettings::HasKey(StoredSettingKeys::TotalCash) &&
        StoredSettings::GetInt(StoredSettingKeys::TotalCash) >= 0) {
        record.score = StoredSettings::GetInt(StoredSettingKeys::TotalCash);
        if (scoreManager) scoreManager->SetScore(record.score);
    }
    ImportIfStored(StoredSettingKeys::IncLevelCount, record.startUpgradeLevelValueLevel);
    ImportIfStored(StoredSettingKeys::IncIncomeCount, record.startUpgradeIncomeLevel);
}

}  // namespace

bool MigrateVersion(ActiveSaveData& record, std::string_view currentVersion, LevelListCounts counts,
                    ScoreManager* scoreManager) {
    if (record.gameVersion == currentVersion) return false;
    Note("Detecting difference found. This version: " + std::string(currentVersion) +
         " Old Version: " + record.gameVersion);
    if (record.levelNumber > 0 && record.levelEndCompleteCount == 0) {
        Note("Set Alternative bonus podium distance");
        record.levelEndCompleteCount = CompleteCountFor(record.levelNumber);
    }
    if (record.isRandom && record.levelIndex >= counts.random) {
        Note("Fix Random level count bug");
        record.levelIndex = 0;
    }
    if (record.levelNumber == 0) ImportPreviousGame(record, counts, scoreManager);
    // The stamp makes the next call with this version return at the first test, so the import is
    // not repeated.
    record.gameVersion = currentVersion;
    return true;
}

}  // namespace framework
