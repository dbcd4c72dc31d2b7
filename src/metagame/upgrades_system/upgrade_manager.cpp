/*
 * Makes run-time copies of the upgrade assets, puts remote prices on them and brings their levels
 * in line with the progress record. Initialize must run before the first LoadAllUpgrades, because
 * overrides reach a copy only while it is being made. After a level load the binder's handler
 * raises OnLoadUpgrades, whose listener passes the game's records to LoadAllUpgrades, and then
 * OnActivateUpgrades. Assets, copies, overrides and records are all matched by upgradeKeyName.
 */
#include "metagame/upgrades_system/upgrade_manager.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "metagame/upgrades_system/upgrade_price_overrides.h"

#include <algorithm>

namespace metagame {

using framework::Singleton;

UpgradeManager::UpgradeManager() {
    DeclareUpgradeBinder();
}

void UpgradeManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    SetRemoteData();
    CloneData();
}

void UpgradeManager::SetRemoteData() {
    const std::string text =
        framework::PublisherExtension::GetRemoteString(framework::RemoteKeys::OverrideUpgradePriceDataKey, "");
    // An empty text parses to two empty maps, which leaves the asset prices in force. Both maps
    // are replaced whole, not merged with earlier ones.
    UpgradePriceOverrides overrides = UpgradePriceOverrides::Parse(text);
    UpgradeOverrideStartPriceData = std::move(overrides.startPrice);
    UpgradeOverrideCostPerLevelPriceData = std::move(overrides.costPerLevel);
}

void UpgradeManager::CloneData() {
    for (const auto& asset : allUpgradesList) {
        // Of two assets with one key the first wins. A repeated call leaves existing copies alone,
        // so their levels and pointers to them stay valid.
        if (!asset || GetUpgradeClone(asset->upgradeKeyName)) continue;
        std::unique_ptr<UpgradeBase> copy = asset->Clone();
        // With the entry "speed,50,5" the copy gets startCost 50 and costMultiplier 5, and the
        // asset keeps its own values.
        if (const auto start = UpgradeOverrideStartPriceData.find(copy->upgradeKeyName);
            start != UpgradeOverrideStartPriceData.end())
            copy->ChangeStartCost(start->second);
        if (const auto perLevel = UpgradeOverrideCostPerLevelPriceData.find(copy->upgradeKeyName);
            perLevel != UpgradeOverrideCostPerLevelPriceData.end())
            copy->ChangeCostPerLevel(perLevel->second);
        _allUpgradesListClones.push_back(std::move(copy));
    }
}

void UpgradeManager::LoadAllUpgrades(const std::vector<framework::UpgradeSaveData>& records) {
    CloneData();
    // The record list may change under the writes below, so the records are read from a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<framework::UpgradeSaveData> saved = records;
    auto* game = Singleton::Get<framework::GameManager>();
    for (const auto& upgrade : _allUpgradesListClones) {
        const auto found =
            std::ranges::find(saved, upgrade->upgradeKeyName, &framework::UpgradeSaveData::upgradeKeyName);
        if (found != saved.end()) {
            // The saved level goes in uncapped and is capped on reading: 120 with
            // maxReachableLevel 99 is read as 99. It must be set before ApplyUpgradeFromSave,
            // which takes no level of its own.
            upgrade->UpgradeLevelContainer = found->upgradeLevel;
            upgrade->ApplyUpgradeFromSave();
        } else if (game) {
            game->Record().SetUpgrade({upgrade->upgradeKeyName, upgrade->CurrentUpgradeLevel(), 0});
        }
    }
}

const framework::UpgradeSaveData* UpgradeManager::GetUpgradeSaveData(const UpgradeBase& upgrade) const {
    const auto* game = Singleton::Get<framework::GameManager>();
    if (!game) return nullptr;
    // The result points into this list, so don't hold it across a write that may change the
    // records.
    const auto& records = game->Record().allUpgradeSaveDataList;
    const auto found = std::ranges::find(records, upgrade.upgradeKeyName, &framework::UpgradeSaveData::upgradeKeyName);
    return found == records.end() ? nullptr : &*found;
}

UpgradeBase* UpgradeManager::GetUpgradeClone(const std::string& key) const {
    const auto found = std::ranges::find(
        _allUpgradesListClones, key, [](const auto& upgrade) -> const std::string& { return upgrade->upgradeKeyName; });
    return found == _allUpgradesListClones.end() ? nullptr : found->get();
}

void UpgradeManager::ResetUpgrades() {
    for (const auto& upgrade : _allUpgradesListClones) upgrade->ResetUpgrade();
}

void UpgradeManager::ResetUpgrade(const std::string& key) {
    if (UpgradeBase* upgrade = GetUpgradeClone(key)) upgrade->ResetUpgrade();
}

void UpgradeManagerEventBinding::Bind(engine::Component& state) {
    auto* game = dynamic_cast<framework::GameManager*>(&state);
    auto* upgrades = Singleton::Get<UpgradeManager>();
    if (!game || !upgrades) return;
    // The records are read when the event is raised, not when the binder runs, so each load sees
    // the current ones.
    upgrades->OnLoadUpgrades.Subscribe(
        game, [game](UpgradeManager& manager) { manager.LoadAllUpgrades(game->Record().allUpgradeSaveDataList); });
    upgrades->OnActivateUpgrades.Subscribe(game, [](UpgradeManager&) {});
    if (!game->levelManager) return;
    // The handler may run after the upgrade manager is gone, hence a Ref that is tested on each
    // call.
    const engine::Ref<UpgradeManager> manager = upgrades;
    game->levelManager->OnAfterLevelLoad.Subscribe(game, [game, manager](const auto&) {
        if (!manager) return;
        // An empty record list skips the restore, but activation is still raised.
        if (!game->Record().allUpgradeSaveDataList.empty()) manager->FireOnLoadUpgrades();
        manager->FireOnActivateUpgrades();
    });
}

void DeclareUpgradeBinder() {
    Singleton::DeclareImplementation<framework::IGameManagerEventBinder, UpgradeManagerEventBinding>(
        static_cast<int>(framework::BinderOrder::Upgrade));
}

}  // namespace metagame
