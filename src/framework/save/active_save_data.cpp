#include "framework/save/active_save_data.h"

#include <algorithm>

namespace framework {

void ActiveSaveData::SetUpgrade(UpgradeSaveData upgrade) {
    std::erase_if(allUpgradeSaveDataList,
                  [&](const UpgradeSaveData& entry) { return entry.upgradeKeyName == upgrade.upgradeKeyName; });
    allUpgradeSaveDataList.push_back(std::move(upgrade));
}

void ActiveSaveData::SetAllUpgrades(const std::vector<UpgradeSaveData>& upgrades) {
    for (const UpgradeSaveData& upgrade : upgrades) SetUpgrade(upgrade);
}

void ActiveSaveData::ResetValues() {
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
    field("levelNumber", levelNumber)("levelIndex", levelIndex)("score", score)("isRandom", isRandom)(
        "allUpgradeSaveDataList", allUpgradeSaveDataList)("zoneSaveDataList", zoneSaveDataList)(
        "gameVersion", gameVersion)("hapticDisabled", hapticDisabled)("soundDisabled", soundDisabled)(
        "startUpgradeIncomeLevel", startUpgradeIncomeLevel)("startUpgradeLevelValueLevel", startUpgradeLevelValueLevel)(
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
