/*
 * Edits the upgrade list, resets the record and names the members that go to JSON. SetAllUpgrades
 * works by repeated SetUpgrade calls, so it merges into the list: stored keys that the argument
 * lacks stay, and of two equal keys in it the later one wins.
 */
#include "framework/save/active_save_data.h"

#include <algorithm>
#include <limits>

namespace framework {

void ActiveSaveData::SetUpgrade(UpgradeSaveData upgrade) {
    // Erasing comes first because the new entry has the same key and would be removed too if it
    // were already in the list.
    std::erase_if(allUpgradeSaveDataList,
                  [&](const UpgradeSaveData& entry) { return entry.upgradeKeyName == upgrade.upgradeKeyName; });
    allUpgradeSaveDataList.push_back(std::move(upgrade));
}

void ActiveSaveData::SetAllUpgrades(const std::vector<UpgradeSaveData>& upgrades) {
    for (const UpgradeSaveData& upgrade : upgrades) SetUpgrade(upgrade);
}

void ActiveSaveData::ResetValues() {
    // Resetting starts from a default record, so a new member is reset unless it is carried over
    // here. The offer level therefore returns to -1, not 0. The list of previous levels is carried
    // over as well.
    ActiveSaveData fresh;
    fresh.gameVersion = std::move(gameVersion);
    fresh.hapticDisabled = hapticDisabled;
    fresh.soundDisabled = soundDisabled;
    fresh.zoneSaveDataList = std::move(zoneSaveDataList);
    fresh.previousLevelIndexList = std::move(previousLevelIndexList);
    fresh.remoteStoreForceLevels = std::move(remoteStoreForceLevels);
    *this = std::move(fresh);
}

void ActiveSaveData::Fields(engine::JsonFields& field) {
    // A member missing from this chain is neither saved nor loaded. Only levelNumber and score
    // have a range; levelIndex and the other counters are taken as stored.
    field.Within("levelNumber", levelNumber, 0, MostLevelNumber)("levelIndex", levelIndex)
        .Within("score", score, 0, std::numeric_limits<int>::max())("isRandom", isRandom)(
            "allUpgradeSaveDataList", allUpgradeSaveDataList)("zoneSaveDataList", zoneSaveDataList)(
            "gameVersion", gameVersion)("hapticDisabled", hapticDisabled)("soundDisabled", soundDisabled)(
            "startUpgradeIncomeLevel", startUpgradeIncomeLevel)("startUpgradeLevelValueLevel",
                                                                startUpgradeLevelValueLevel)(
            "startIncomeRewardedLevel", startIncomeRewardedLevel)("startValueRewardedLevel", startValueRewardedLevel)(
            "levelEndRewardProgress", levelEndRewardProgress)("ratingPopupShown", ratingPopupShown)(
            "ratingPopupShownSecondTime", ratingPopupShownSecondTime)("playedRandomLevelCount", playedRandomLevelCount)(
            "highScore", highScore)("highDistance", highDistance)("levelEndCompleteCount", levelEndCompleteCount)(
            "endUpgradeShieldLevel", endUpgradeShieldLevel)("endUpgradePowerLevel", endUpgradePowerLevel)(
            "endShieldedRewardedLevel", endShieldedRewardedLevel)("endPowerRewardedLevel", endPowerRewardedLevel)(
            "remoteStoreForceLevels", remoteStoreForceLevels)("lastGenericOfferShownLevelNumber",
                                                              lastGenericOfferShownLevelNumber);
}

}  // namespace framework
