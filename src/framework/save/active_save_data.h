#pragma once

#include "engine/core/json.h"

#include <deque>
#include <string>
#include <vector>

namespace framework {

/// The saved state of one upgrade, kept in the progress record's list.
struct UpgradeSaveData {
    std::string upgradeKeyName;
    int upgradeLevel = 0;
    int upgradePurchaseCount = 0;

    void Fields(engine::JsonFields& field) {
        field("upgradeKeyName", upgradeKeyName)("upgradeLevel", upgradeLevel)("upgradePurchaseCount",
                                                                              upgradePurchaseCount);
    }
};

/// The saved state of one zone. The member names are those of the progress file.
struct ZoneSaveData {
    std::string ID;
    std::string OldID;  ///< An earlier id whose record this zone takes over.
    bool IsPurchased = false;
    int currentCost = 0;
    bool IsOpen = false;

    void Fields(engine::JsonFields& field) {
        field("ID", ID)("OldID", OldID)("IsPurchased", IsPurchased)("currentCost", currentCost)("IsOpen", IsOpen);
    }
};

/// The player's progress. The game manager owns the live record; whoever changes it asks the game manager's save
/// manager to write it whole. The file holds the members in this order.
struct ActiveSaveData {
    /// Far beyond any player, and far enough below the largest int that the shown number and the levels still to be
    /// won fit. A stored level number outside 0 to this reads as a missing one, as a negative balance does.
    static constexpr int MostLevelNumber = 1'000'000'000;

    int levelNumber = 0;  ///< Levels completed; the player sees one more.
    int levelIndex = 0;   ///< Into the designed list, or the random one once `isRandom` is set.
    int score = 0;
    bool isRandom = false;
    std::vector<UpgradeSaveData> allUpgradeSaveDataList;
    std::vector<ZoneSaveData> zoneSaveDataList;
    std::deque<int> previousLevelIndexList;  ///< Not written to the file.
    std::string gameVersion;
    bool hapticDisabled = false;
    bool soundDisabled = false;
    int startUpgradeIncomeLevel = 0;
    int startUpgradeLevelValueLevel = 0;
    int startIncomeRewardedLevel = 0;
    int startValueRewardedLevel = 0;
    int levelEndRewardProgress = 0;
    bool ratingPopupShown = false;
    bool ratingPopupShownSecondTime = false;
    int playedRandomLevelCount = 0;
    int highScore = 0;
    float highDistance = 0;
    int levelEndCompleteCount = 0;
    int endUpgradeShieldLevel = 0;
    int endUpgradePowerLevel = 0;
    int endShieldedRewardedLevel = 0;
    int endPowerRewardedLevel = 0;
    std::string remoteStoreForceLevels;
    int lastGenericOfferShownLevelNumber = -1;

    /// Replaces the entry of the same key, which moves to the end.
    void SetUpgrade(UpgradeSaveData upgrade);
    void SetAllUpgrades(const std::vector<UpgradeSaveData>& upgrades);
    void SetPreviousLevelList(std::deque<int> queue) { previousLevelIndexList = std::move(queue); }
    void SetLevelNumber(int value) { levelNumber = value; }
    void SetLevelIndex(int value) { levelIndex = value; }
    void SetScore(int value) { score = value; }
    void SetIsRandom(bool value) { isRandom = value; }
    /// Progress back to the start; the version, the switches, the zones and the store's record stay.
    void ResetValues();

    void Fields(engine::JsonFields& field);
};

}  // namespace framework
