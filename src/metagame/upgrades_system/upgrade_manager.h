#pragma once

#include "engine/engine.h"
#include "framework/game/event_binder.h"
#include "framework/registry/initializable.h"
#include "metagame/upgrades_system/upgrade_base.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace metagame {

/// Keeps one run-time copy of every upgrade asset, with the remote prices applied, and restores their levels from the
/// progress record at each level load.
class UpgradeManager : public engine::Component, public framework::IInitializable {
public:
    /// Its binder joins the game manager's list, so that a scene that carries it restores the upgrades.
    UpgradeManager();

    /// The assets, set by the builder.
    std::vector<std::unique_ptr<UpgradeBase>> allUpgradesList;

    std::map<std::string, int> UpgradeOverrideStartPriceData;
    std::map<std::string, int> UpgradeOverrideCostPerLevelPriceData;

    const std::vector<std::unique_ptr<UpgradeBase>>& AllUpgradesList() const { return _allUpgradesListClones; }

    void Initialize() override;
    void SetRemoteData();
    /// Adds a copy for every asset whose key has none yet.
    void CloneData();
    void LoadAllUpgrades(const std::vector<framework::UpgradeSaveData>& records);
    const framework::UpgradeSaveData* GetUpgradeSaveData(const UpgradeBase& upgrade) const;
    UpgradeBase* GetUpgradeClone(const std::string& key) const;
    void ResetUpgrades();
    void ResetUpgrade(const std::string& key);

    void FireOnLoadUpgrades() { OnLoadUpgrades.Raise(*this); }
    void FireOnActivateUpgrades() { OnActivateUpgrades.Raise(*this); }

    engine::Event<UpgradeManager&> OnLoadUpgrades;
    engine::Event<UpgradeManager&> OnActivateUpgrades;

private:
    std::vector<std::unique_ptr<UpgradeBase>> _allUpgradesListClones;
    bool _isInitialized = false;
};

/// Restores the upgrades after each level load in which the record holds any.
struct UpgradeManagerEventBinding : framework::IGameManagerEventBinder {
    void Bind(engine::Component& state) override;
};

/// Puts the binder above on the game manager's list.
void DeclareUpgradeBinder();

}  // namespace metagame
