/*
 * Implements the four upgrade kinds behind one interface. A kind supplies its remote keys, its two
 * fields in the progress record and the gameplay value it sets, while the base class does the
 * level, price and curve arithmetic. The levels live in the game's record and not in these
 * objects, so a fresh object continues from the saved level. Call `Build` first, then `SetCurve`,
 * then `SetUpgradedValue`, because the value is read from the curve that the remote override may
 * have changed.
 */
#include "metagame/upgrades/start_upgrade_base.h"

#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/player/player_holder.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"

#include <algorithm>

namespace metagame {
namespace {

using framework::ActiveSaveData;
using framework::RemoteKeys;
using gameplay::UpgradeValues;

constexpr int DefaultRewardedUpgradeCount = 2;

class StartUpgradeIncome final : public StartUpgradeBase {
public:
    StartTypes Type() const override { return StartTypes::Income; }
    // Income passes on the unrounded curve value, so fractions count; the other three kinds pass
    // `GetValue()`, rounded to an integer.
    void SetUpgradedValue() const override { UpgradeValues::ChangeCurrentIncomeValue(GetValueFloat()); }

private:
    Keys RemoteKeys() const override {
        return {RemoteKeys::StartUpgradeIncomeValueRewardedCount, RemoteKeys::StartUpgradeIncomeOverrideValueCurve,
                RemoteKeys::StartUpgradeIncomeOverridePriceCurve};
    }
    int& LevelField(ActiveSaveData& record) const override { return record.startUpgradeIncomeLevel; }
    int& RewardedField(ActiveSaveData& record) const override { return record.startIncomeRewardedLevel; }
    void RaiseChanged() const override { UpgradeValues::OnIncomeValueChangedAction().Raise(); }
};

class StartUpgradeLevel final : public StartUpgradeBase {
public:
    StartTypes Type() const override { return StartTypes::Level; }
    void SetUpgradedValue() const override { UpgradeValues::ChangeCurrentLevelValue(GetValue()); }

private:
    Keys RemoteKeys() const override {
        return {RemoteKeys::StartUpgradeLevelValueRewardedCount, RemoteKeys::StartUpgradeLevelOverrideValueCurve,
                RemoteKeys::StartUpgradeLevelOverridePriceCurve};
    }
    int& LevelField(ActiveSaveData& record) const override { return record.startUpgradeLevelValueLevel; }
    int& RewardedField(ActiveSaveData& record) const override { return record.startValueRewardedLevel; }
    void RaiseChanged() const override { UpgradeValues::OnLevelValueChangedAction().Raise(); }
    bool PlaysLevelUpParticle() const override { return false; }
};

class EndUpgradeShield final : public StartUpgradeBase {
public:
    StartTypes Type() const override { return StartTypes::Shield; }
    void SetUpgradedValue() const override { UpgradeValues::ChangeCurrentShieldValue(GetValue()); }

private:
    Keys RemoteKeys() const override {
        return {RemoteKeys::EndUpgradeShieldValueRewardedCount, RemoteKeys::EndUpgradeShieldOverrideValueCurve,
                RemoteKeys::EndUpgradeShieldOverridePriceCurve};
    }
    int& LevelField(ActiveSaveData& record) const override { return record.endUpgradeShieldLevel; }
    int& RewardedField(ActiveSaveData& record) const override { return record.endShieldedRewardedLevel; }
    void RaiseChanged() const override { UpgradeValues::OnShieldValueChangedAction().Raise(); }
};

class EndUpgradePower final : public StartUpgradeBase {
public:
    StartTypes Type() const override { return StartTypes::Power; }
    void SetUpgradedValue() const override { UpgradeValues::ChangeCurrentPowerValue(GetValue()); }

private:
    Keys RemoteKeys() const override {
        return {RemoteKeys::EndUpgradePowerValueRewardedCount, RemoteKeys::EndUpgradePowerOverrideValueCurve,
                RemoteKeys::EndUpgradePowerOverridePriceCurve};
    }
    int& LevelField(ActiveSaveData& record) const override { return record.endUpgradePowerLevel; }
    int& RewardedField(ActiveSaveData& record) const override { return record.endPowerRewardedLevel; }
    void RaiseChanged() const override { UpgradeValues::OnPowerValueChangedAction().Raise(); }
};

}  // namespace

std::string_view StartTypeName(StartTypes type) {
    switch (type) {
    case StartTypes::Income: return "Income";
    case StartTypes::Level: return "Level";
    case StartTypes::Shield: return "Shield";
    case StartTypes::Power: return "Power";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "";
}

std::unique_ptr<StartUpgradeBase> StartUpgradeBase::Create(StartTypes type) {
    switch (type) {
    case StartTypes::Income: return std::make_unique<StartUpgradeIncome>();
    case StartTypes::Level: return std::make_unique<StartUpgradeLevel>();
    case StartTypes::Shield: return std::make_unique<EndUpgradeShield>();
    case StartTypes::Power: return std::make_unique<EndUpgradePower>();
    }
    return nullptr;
}

// The record is fetched anew at each use and is null without a game manager. Readers then fall
// back to level 0 and price 0, and writers skip their write.
framework::ActiveSaveData* StartUpgradeBase::Record() {
    framework::GameManager* game = framework::Singleton::Get<framework::GameManager>();
    return game ? &game->Record() : nullptr;
}

// Keeps plain pointers and takes no ownership, so both curves must outlive this object. Either may
// be null: the value or the price then reads as 0.
void StartUpgradeBase::Build(engine::Curve* valueCurve, engine::Curve* priceCurve) {
    _valueCurve = valueCurve;
    _priceCurve = priceCurve;
}

int StartUpgradeBase::GetRewardedUpgradeCount() const {
    return framework::PublisherExtension::GetRemoteInt(RemoteKeys().rewardedCount, DefaultRewardedUpgradeCount);
}

// The overrides are written into the caller's own curves, not into copies. A missing curve is
// skipped.
void StartUpgradeBase::SetCurve() {
    if (_valueCurve) framework::GeneralHelper::SetRemoteCurve(RemoteKeys().valueCurve, *_valueCurve, "");
    if (_priceCurve) framework::GeneralHelper::SetRemoteCurve(RemoteKeys().priceCurve, *_priceCurve, "");
}

// The level must rise before `SetUpgradedValue`, which evaluates the curve at the saved level, and
// the value must be stored before `RaiseChanged`, so that listeners read the new one. From level
// 3, `Upgrade(2)` stores level 5 and then the curve's value at 5. The record is changed only in
// memory; saving is left to the caller.
void StartUpgradeBase::Upgrade(int value) {
    if (ActiveSaveData* record = Record()) LevelField(*record) = engine::SaturatingAdd(LevelField(*record), value);
    SetUpgradedValue();
    RaiseChanged();
    if (!PlaysLevelUpParticle()) return;
    if (gameplay::PlayerHolder* holder = gameplay::PlayerHolder::Instance())
        if (gameplay::PlayerManager* ball = holder->GetPlayerManager()) ball->PlayLevelUpParticle();
}

int StartUpgradeBase::GetLevel() const {
    const ActiveSaveData* record = Record();
    // `LevelField` takes a mutable record because `Upgrade` writes through it. The cast serves a
    // read only, and nothing is changed here.
    return record ? LevelField(const_cast<ActiveSaveData&>(*record)) : 0;
}

// With 5 levels of which 2 were rewarded, the price curve is read at 5 - 2 + 1 = 4. A new record
// reads it at 1, so the first purchase costs the curve's value at 1, not at 0.
int StartUpgradeBase::GetPrice() const {
    const ActiveSaveData* record = Record();
    if (!_priceCurve || !record) return 0;
    const int rewarded = RewardedField(const_cast<ActiveSaveData&>(*record));
    const int coinLevels = engine::SaturatingAdd(engine::SaturatingSubtract(GetLevel(), rewarded), 1);
    // The clamp keeps the curve from being read below 0 when more levels are counted as rewarded
    // than the level holds: level 1 with 4 rewarded gives -2, read as 0.
    return engine::RoundToInt(_priceCurve->Evaluate(static_cast<float>(std::max(0, coinLevels))));
}

float StartUpgradeBase::GetValueFloat() const {
    return _valueCurve ? _valueCurve->Evaluate(static_cast<float>(GetLevel())) : 0;
}

// Raises only the rewarded counter; the caller must add the returned number of levels through
// `Upgrade`. Together they leave the price alone: level 3 with 1 rewarded reads the curve at 3,
// and after a grant of 2, level 5 with 3 rewarded still reads it at 3.
int StartUpgradeBase::ApplyRewardedUpgradeCount() {
    const int count = GetRewardedUpgradeCount();
    if (ActiveSaveData* record = Record())
        RewardedField(*record) = engine::SaturatingAdd(RewardedField(*record), count);
    return count;
}

}  // namespace metagame
