/*
 * Holds the run's upgrade numbers and their events in one shared Values, which the static methods
 * reach through Current(). The events carry no value, so a listener has to read the number back
 * through the getter; a writer therefore stores first and raises the event after. Only the extra
 * start level setter does both itself.
 */
#include "gameplay/upgrades/upgrade_values.h"

#include "engine/core/immortal.h"

namespace gameplay {
namespace {

struct Values {
    float income = 0;
    int level = 0;
    int shield = 0;
    int power = 0;
    int extraStartLevel = 0;
    engine::Event<> levelChanged, powerChanged, shieldChanged, extraStartLevelChanged, incomeChanged, purchased, revive;
};

// Returns a reference, so that setters and subscribers change the shared object and not a copy.
Values& Current() {
    return engine::Immortal<Values>();
}

}  // namespace

float UpgradeValues::CurrentIncomeValue() {
    return Current().income;
}
int UpgradeValues::CurrentLevelValue() {
    return Current().level;
}
int UpgradeValues::CurrentShieldValue() {
    return Current().shield;
}
int UpgradeValues::CurrentPowerValue() {
    return Current().power;
}
int UpgradeValues::CurrentExtraStartLevelValue() {
    return Current().extraStartLevel;
}

void UpgradeValues::ChangeCurrentIncomeValue(float value) {
    Current().income = value;
}
void UpgradeValues::ChangeCurrentLevelValue(int value) {
    Current().level = value;
}
void UpgradeValues::ChangeCurrentShieldValue(int value) {
    Current().shield = value;
}
void UpgradeValues::ChangeCurrentPowerValue(int value) {
    Current().power = value;
}
void UpgradeValues::ChangeCurrentExtraStartLevelValue(int value) {
    Current().extraStartLevel = value;
    // Comes after the store, so a listener calling the getter sees the new level.
    Current().extraStartLevelChanged.Raise();
}

engine::Event<>& UpgradeValues::OnLevelValueChangedAction() {
    return Current().levelChanged;
}
engine::Event<>& UpgradeValues::OnPowerValueChangedAction() {
    return Current().powerChanged;
}
engine::Event<>& UpgradeValues::OnShieldValueChangedAction() {
    return Current().shieldChanged;
}
engine::Event<>& UpgradeValues::OnChangeCurrentExtraStartLevelAction() {
    return Current().extraStartLevelChanged;
}
engine::Event<>& UpgradeValues::OnIncomeValueChangedAction() {
    return Current().incomeChanged;
}
// Has no stored number beside it and is never raised in this class, only handed out.
engine::Event<>& UpgradeValues::OnStartUpgradePurchased() {
    return Current().purchased;
}
engine::Event<>& UpgradeValues::OnReviveAction() {
    return Current().revive;
}

}  // namespace gameplay
