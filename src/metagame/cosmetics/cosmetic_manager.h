#pragma once

#include "engine/engine.h"
#include "metagame/cosmetics/cosmetic_data.h"
#include "metagame/cosmetics/cosmetic_save_data.h"

#include <map>
#include <memory>
#include <vector>

namespace framework {
class GameManager;
struct ResourceContainer;
}  // namespace framework

namespace metagame {

/// The live cosmetic state of the game scene: a runtime copy of every catalogue item with its current flags, the
/// saved record with the selections, and the level reward schedule. Every purchase, unlock and selection goes through
/// it and is written to the cosmetic file at once. Everyone shares its copies, so all see each other's changes.
class CosmeticManager : public engine::Component {
public:
    static constexpr double DelayedInitSeconds = 0.15;

    /// `cached` when it is set, else the scene's manager through the registry, kept in `cached`; null without one.
    static CosmeticManager* Find(engine::Ref<CosmeticManager>& cached);

    /// Once, at start-up: takes the catalogue from the resource container, loads the file, merges it and the remote
    /// overrides into the copies, writes the file back and builds the schedule. `gameManager` may be null in a scene
    /// without one; a container without a catalogue gives an empty one.
    void Initialize(framework::GameManager* gameManager, const framework::ResourceContainer& resourceContainer);

    CostumeData* GetCurrentCostumeData() const { return GetSpecificCostumeData(_saveData.CurrentCostume); }
    AccessoryData* GetCurrentAccessoryData() const { return GetSpesificAccessoryData(_saveData.CurrentAccessory); }
    CostumeData* GetSpecificCostumeData(std::string_view name) const;
    AccessoryData* GetSpesificAccessoryData(std::string_view name) const;
    /// What the store lists, in store order: the default first, then the scheduled items by level, then the rest.
    std::vector<CostumeData*> GetCostumeDataList() const;
    std::vector<AccessoryData*> GetAccessoryDataList() const;

    void ChangeCurrentCostume(std::string_view name);
    void ChangeCurrentAccessory(std::string_view name);
    void PurchaseCostume(CosmeticData& item);
    void PurchaseAccessory(CosmeticData& item);
    /// With `saveLast`, also records the active level as the last scheduled unlock.
    void UnlockCostume(CosmeticData& item, bool saveLast);
    void UnlockAccessory(CosmeticData& item, bool saveLast);
    /// Replaces the item's saved entry, whatever form it had, by one at the end of the list, and writes the file.
    void SaveSpecificForCostume(std::string_view name, const CosmeticFlags& flags);
    void SaveSpecificForAccessory(std::string_view name, const CosmeticFlags& flags);
    void SaveAll();

    void FireOnChangeCurrentCostume(CostumeData& costume) { OnChangeCurrentCostume.Raise(costume); }
    void FireOnChangeAccessoryCostume(AccessoryData& accessory) { OnChangeAccessoryCostume.Raise(accessory); }
    engine::Event<CostumeData&> OnChangeCurrentCostume;
    engine::Event<AccessoryData&> OnChangeAccessoryCostume;

    // The reward schedule: level numbers to the items that unlock there.
    /// The next scheduled item at or after the active level, and the progress toward it since the last unlock; null
    /// and -1 when none lies ahead.
    CosmeticData* GetNextEndRewardedCosmeticData(float& percent);
    CosmeticData* GetEndRewardCosmeticData() const;
    bool CheckOverMaxLevel() const { return LevelNumber() >= _maxLevel; }
    void SaveLastUnlockLevel() { _saveData.LastUnlockedCosmeticLevel = LevelNumber() + 1; }
    /// Unlocks the scheduled items whose level the player has already passed.
    void DelayedInit();
    CosmeticData* CurrentEndRewardedCosmeticData() const { return _currentEndRewarded; }
    float CurrentPercent() const { return _currentPercent; }

    const CosmeticSaveData& SaveData() const { return _saveData; }

private:
    int LevelNumber() const;
    template <class Container, class T>
    void BuildKind(const Container& container, const std::vector<std::string>& savedBefore,
                   std::vector<std::shared_ptr<T>>& items, const std::string& endGameText);
    template <class Container, class T>
    void SelectDefault(std::string& current, const Container& container, const std::vector<std::shared_ptr<T>>& items,
                       std::string_view message);
    template <class T>
    void MergeSaved(std::vector<std::string>& saved, const std::vector<std::shared_ptr<T>>& items);
    template <class T>
    std::vector<T*> StoreList(const std::vector<std::string>& saved, const std::vector<std::shared_ptr<T>>& items,
                              const std::string& defaultName) const;
    void SaveSpecific(std::vector<std::string>& saved, std::string_view name, const CosmeticFlags& flags);

    std::shared_ptr<const CosmeticResources> _cosmeticResources = std::make_shared<const CosmeticResources>();
    CosmeticSaveData _saveData;
    CosmeticLocalDiskSaveManager _saveManager;
    std::vector<std::shared_ptr<CostumeData>> _costumeDataDict;
    std::vector<std::shared_ptr<AccessoryData>> _accessoryDataDict;
    std::map<int, CosmeticData*> _rewardDataDict;
    CosmeticData* _currentEndRewarded = nullptr;
    float _currentPercent = 0;
    int _maxLevel = 0;
    engine::Ref<framework::GameManager> _gameManager;
};

}  // namespace metagame
