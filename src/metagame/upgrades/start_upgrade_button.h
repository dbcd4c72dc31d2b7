#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "metagame/upgrades/start_upgrade_base.h"

#include <memory>
#include <string>
#include <vector>

namespace metagame {

/// One button that sells levels of one upgrade: for coins on its price face, or for a rewarded advertisement on its
/// advertisement face when the coins do not cover the price. Without an ads manager, the advertisement's
/// levels are granted at once.
class StartUpgradeButton : public engine::Component {
public:
    StartTypes startTypes = StartTypes::Income;
    engine::Ref<engine::Button> targetButton;
    engine::Ref<engine::Text> upgradeLevelTextField;
    engine::Ref<engine::Text> upgradePriceTextField;
    engine::Ref<engine::Text> extraRewardedTextField;
    engine::Ref<engine::GameObject> disableRoot;
    std::vector<engine::Ref<engine::GameObject>> openOnRewarded;
    std::vector<engine::Ref<engine::GameObject>> closeOnRewarded;
    engine::Curve priceCurve;  ///< Coins by level.
    engine::Curve valueCurve;  ///< Effect by level.
    std::string prefixForExtra = "+";
    std::string suffixForExtra = " LEVELS";
    engine::Ref<engine::GameObject> extraRoot;
    std::vector<engine::Ref<engine::GameObject>> disableOnBuild;

    bool IsRewarded() const { return _isRewarded; }
    StartUpgradeBase* CurrentUpgrade() const { return _currentUpgrade.get(); }

    void SetStartType(StartTypes target) { startTypes = target; }
    /// Prepares the look, stores the saved level's value and chooses the face.
    void Build();
    void CheckChange();
    void UpdateButton();
    /// Adds levels, saves the record and tells every built button.
    void Upgrade(int value);
    void OnUpgrade();
    int GetPrice() const { return _currentUpgrade ? _currentUpgrade->GetPrice() : 0; }
    int GetValue() const { return _currentUpgrade ? _currentUpgrade->GetValue() : 0; }
    float GetValueFloat() const { return _currentUpgrade ? _currentUpgrade->GetValueFloat() : 0; }
    int GetLevel() const { return _currentUpgrade ? _currentUpgrade->GetLevel() : 0; }
    void TurnPrice();
    void TurnRewarded();
    void EnablePurchase();
    void DisablePurchase();
    static bool TryPurchase(int currentPoint);

    /// The reward of a finished advertisement.
    void OnReward();
    void OnRewardFailed() {}
    void OnRewardSkipped() {}
    std::string GetRewardName() const { return std::string(StartTypeName(startTypes)); }
    float GetRewardAmount() const { return static_cast<float>(GetValue()); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowTexts();
    /// The advertisement face's levels, granted.
    void GrantRewardedLevels();
    void Report(std::string_view eventKey) const;
    static int Balance();

    std::unique_ptr<StartUpgradeBase> _currentUpgrade;
    engine::Connection _purchased;
    bool _isRewarded = false;
};

/// The start-upgrade panel before each run.
class StartUpgradeManager : public engine::Component {
public:
    std::vector<engine::Ref<StartUpgradeButton>> startUpgradeButtonList;
    engine::Ref<engine::GameObject> mainRoot;

    /// Builds every button, also below the level at which the panel first shows, so the run gets their values.
    void Open();
    void Close();
    void InstantUpgradeScoreLevel(int increaseLevel) { InstantUpgrade(StartTypes::Level, increaseLevel); }
    void InstantUpgradeIncome(int increaseLevel) { InstantUpgrade(StartTypes::Income, increaseLevel); }

private:
    void InstantUpgrade(StartTypes type, int increaseLevel);
    void Unsubscribe();

    std::vector<engine::Connection> _scoreChanges;
};

}  // namespace metagame
