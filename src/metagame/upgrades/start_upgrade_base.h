#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"

#include <memory>
#include <string_view>

namespace framework {
struct ActiveSaveData;
}

namespace metagame {

/// Which upgrade a button sells. The names are sent with purchase reports.
enum class StartTypes { Income = 0, Level = 1, Shield = 2, Power = 3 };

std::string_view StartTypeName(StartTypes type);

/// One upgrade kind: where its levels live in the progress record, its remote keys and its effect. The value at
/// upgrade level L is the value curve at L; the price is the price curve at L - R + 1, where R counts the levels that
/// advertisements granted, so those never raise the coin price.
class StartUpgradeBase {
public:
    virtual ~StartUpgradeBase() = default;

    /// Null for a value outside the four kinds.
    static std::unique_ptr<StartUpgradeBase> Create(StartTypes type);

    void Build(engine::Curve* valueCurve, engine::Curve* priceCurve);
    engine::Curve* ValueCurve() const { return _valueCurve; }
    engine::Curve* PriceCurve() const { return _priceCurve; }

    virtual StartTypes Type() const = 0;
    /// The remote count of levels that one advertisement grants; 2 by default.
    virtual int GetRewardedUpgradeCount() const;
    /// Applies the remote overrides of both curves.
    virtual void SetCurve();
    /// Stores the value of the saved level, and tells nobody.
    virtual void SetUpgradedValue() const = 0;
    /// Adds levels, stores the new value and tells the listeners.
    virtual void Upgrade(int value);
    virtual int GetPrice() const;
    virtual int GetLevel() const;
    /// Counts the advertisement's levels as rewarded, and gives how many it grants.
    virtual int ApplyRewardedUpgradeCount();
    int GetValue() const { return engine::RoundToInt(GetValueFloat()); }
    float GetValueFloat() const;

protected:
    struct Keys {
        std::string_view rewardedCount;
        std::string_view valueCurve;
        std::string_view priceCurve;
    };
    virtual Keys RemoteKeys() const = 0;
    virtual int& LevelField(framework::ActiveSaveData& record) const = 0;
    virtual int& RewardedField(framework::ActiveSaveData& record) const = 0;
    virtual void RaiseChanged() const = 0;
    /// The ball's level-up burst: all but the Level kind, whose listener on the ball plays it itself.
    virtual bool PlaysLevelUpParticle() const { return true; }

private:
    static framework::ActiveSaveData* Record();

    engine::Curve* _valueCurve = nullptr;
    engine::Curve* _priceCurve = nullptr;
};

}  // namespace metagame
