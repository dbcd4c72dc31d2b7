/*
 * Keeps an upgrade's level, cost and saved record in step. A purchase raises the level, reprices
 * the upgrade and writes the result to the game's record, between a start and an end event.
 * Subclasses add a speed read from a curve or hold back the repricing.
 */
#include "metagame/upgrades_system/upgrade_base.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "metagame/upgrades_system/upgrade_manager.h"

namespace metagame {

using framework::GameManager;
using framework::Singleton;
using framework::UpgradeSaveData;

const UpgradeSaveData* UpgradeBase::GetSave() const {
    const auto* manager = Singleton::Get<UpgradeManager>();
    return manager ? manager->GetUpgradeSaveData(*this) : nullptr;
}

UpgradeBase* UpgradeBase::GetClone() const {
    auto* manager = Singleton::Get<UpgradeManager>();
    return manager ? manager->GetUpgradeClone(upgradeKeyName) : nullptr;
}

void UpgradeBase::CalculateCost() {
    const int perLevel = engine::SaturatingMultiply(costMultiplier, CurrentUpgradeLevel());
    // With a start cost of 100, a multiplier of 50 and level 3, the cost is 100 + 150 = 250; a
    // global multiplier of 2 makes it 500.
    CurrentCost = startCost + static_cast<float>(perLevel);
    if (hasGlobalMultiplier) CurrentCost *= GlobalMultiplier;
}

void UpgradeBase::OnUpgradeInit() {
    if (CurrentUpgradeLevel() > 0) ChangeUpgradeText(GetNameText());
}

void UpgradeBase::OnUpgraded() {
    if (UpgradeLevelContainer >= maxReachableLevel) return;
    OnUpgradedStart.Raise();
    if (auto* game = Singleton::Get<GameManager>()) {
        game->CalculateScoreForSave();
        UpgradeLevelContainer = std::min(maxReachableLevel, UpgradeLevelContainer + 1);
        // Must follow the level change, since the cost is computed from the current level.
        CalculateCost();
        const UpgradeSaveData* saved = GetSave();
        const int purchases = saved ? engine::SaturatingAdd(saved->upgradePurchaseCount, 1) : 1;
        game->Record().SetUpgrade({upgradeKeyName, CurrentUpgradeLevel(), purchases});
    }
    OnUpgradedEnd.Raise();
    ChangeUpgradeText(GetNameText());
}

void UpgradeBase::WriteZeroLevelRecord() const {
    auto* game = Singleton::Get<GameManager>();
    if (!game) return;
    const UpgradeSaveData* saved = GetSave();
    // Only the level is cleared; the purchase count carries over.
    game->Record().SetUpgrade({upgradeKeyName, 0, saved ? saved->upgradePurchaseCount : 0});
}

void UpgradeBase::ApplyUpgradeFromSave() {
    if (isTemporaryForSession) WriteZeroLevelRecord();
}

void UpgradeBase::ResetUpgrade() {
    if (isResettable) WriteZeroLevelRecord();
}

void UpgradeSpeed::OnUpgraded() {
    UpgradeBase::OnUpgraded();
    EvaluateSpeed();
}

void UpgradeSpeed::ApplyUpgradeFromSave() {
    UpgradeBase::ApplyUpgradeFromSave();
    EvaluateSpeed();
}

void UpgradeSpeed::EvaluateSpeed() {
    const auto& keys = speedCurve.Keys();
    const auto level = static_cast<float>(CurrentUpgradeLevel());
    // Past the last key its value is held: with a last key at 10, level 12 gets the value at 10.
    float speed = keys.empty() || keys.back().time >= level ? speedCurve.Evaluate(level) : keys.back().value;
    if (roundToInt) speed = static_cast<float>(engine::RoundToInt(speed));
    _currentSpeed = speed;
}

void UpgradeZone::CalculateCost() {
    // A positive `_oldCurrentCost` leaves `CurrentCost` as it stands.
    if (_oldCurrentCost > 0) return;
    UpgradeBase::CalculateCost();
}

}  // namespace metagame
