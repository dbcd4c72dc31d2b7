#pragma once

#include "engine/core/event.h"

namespace gameplay {

/// The current effect of the start and end upgrades and of the offers that raise the starting number, handed from
/// the meta-game to the run. Process-wide, zero at start, never saved. Main thread.
class UpgradeValues {
public:
    static float CurrentIncomeValue();
    static int CurrentLevelValue();
    static int CurrentShieldValue();
    static int CurrentPowerValue();
    static int CurrentExtraStartLevelValue();

    // These store and raise nothing: a writer that wants the listeners told raises the matching event itself.
    static void ChangeCurrentIncomeValue(float value);
    static void ChangeCurrentLevelValue(int value);
    static void ChangeCurrentShieldValue(int value);
    static void ChangeCurrentPowerValue(int value);
    /// Stores, then raises `OnChangeCurrentExtraStartLevelAction`, also when the value is unchanged.
    static void ChangeCurrentExtraStartLevelValue(int value);

    static engine::Event<>& OnLevelValueChangedAction();
    static engine::Event<>& OnPowerValueChangedAction();
    static engine::Event<>& OnShieldValueChangedAction();
    static engine::Event<>& OnChangeCurrentExtraStartLevelAction();
    static engine::Event<>& OnIncomeValueChangedAction();
    static engine::Event<>& OnStartUpgradePurchased();
    static engine::Event<>& OnReviveAction();
};

}  // namespace gameplay
