#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "framework/save/active_save_data.h"
#include "metagame/buttons/popup_button.h"
#include "metagame/offers/popup_offer.h"

#include <memory>
#include <string>

namespace metagame {

/// The kind of an upgrade; the menus group their cards by it.
enum class UpgradeType { Player = 0, Department = 1, Vehicle = 2, Water = 3, Volunteer = 4 };

/// An event that a copy of its holder starts afresh: copies of an upgrade share no listeners.
template <class... Args>
struct FreshEvent : engine::Event<Args...> {
    FreshEvent() = default;
    FreshEvent(const FreshEvent&) : engine::Event<Args...>() {}
    FreshEvent& operator=(const FreshEvent&) { return *this; }
};

/// What a designer sets on an upgrade, and its run-time level and price.
struct UpgradeTuning {
    UpgradeType upgradeType = UpgradeType::Player;
    std::string upgradeKeyName;  ///< Joins the asset, its copy, its record and its remote price.
    std::string upgradeSprite;   ///< The file name of an icon under `assets/icons/`.
    std::string upgradeText;
    float startCost = 1;     ///< Coins at level 0.
    int costMultiplier = 1;  ///< Coins added per level.
    int maxLevelForMoney = 99;
    int maxReachableLevel = 99;
    bool isSinglePurchase = false;
    bool isTemporaryForSession = false;
    bool isResettable = false;
    bool manuelStart = false;
    bool purchaseByOnlyRewarded = false;
    bool hasGlobalMultiplier = false;

    int UpgradeLevelContainer = 0;
    float CurrentCost = 0;
    bool IsActive = true;
    float GlobalMultiplier = 1;
};

/// One upgrade of the data-driven system. The upgrade manager keeps a copy of every asset; the cards level the copy.
class UpgradeBase : public engine::Owner, public UpgradeTuning {
public:
    UpgradeBase() = default;
    /// Copies the tuning and the state, not the identity or the listeners.
    UpgradeBase(const UpgradeBase& other) : engine::Owner(), UpgradeTuning(other) {}
    ~UpgradeBase() override = default;
    UpgradeBase& operator=(const UpgradeBase&) = delete;

    /// A copy with every field and none of the listeners.
    virtual std::unique_ptr<UpgradeBase> Clone() const { return std::make_unique<UpgradeBase>(*this); }

    int CurrentUpgradeLevel() const { return std::min(UpgradeLevelContainer, maxReachableLevel); }

    virtual int RewardedCountToUnlock() const { return 0; }
    virtual float UpgradeDuration() const { return 0; }  ///< Seconds.
    virtual PopupButtonInteractionType GetPopupButtonInteractionType() const {
        return PopupButtonInteractionType::Direct;
    }
    virtual RewardedPopupButtonPurchaseType RewardedPopupPurchaseType() const {
        return RewardedPopupButtonPurchaseType::Single;
    }
    virtual void OnUpgradeInit();
    /// One level up, capped, with its record; any price is the caller's business.
    virtual void OnUpgraded();
    virtual void ApplyUpgradeFromSave();
    virtual void RevertUpgrade() {}
    virtual void ResetUpgrade();
    virtual std::string GetNameText() const { return upgradeText; }
    virtual void CalculateCost();
    virtual void ChangeUpgradeText(const std::string& text) { OnUpgradeTextChanged.Raise(text); }
    virtual void ChangeUpgradeImage(const std::string& image) { OnUpgradeImageChanged.Raise(image); }

    /// Its record in the progress record, or null.
    const framework::UpgradeSaveData* GetSave() const;
    /// The upgrade manager's copy with the same key, or null.
    UpgradeBase* GetClone() const;

    void SetUpgradeLevel(int level) { UpgradeLevelContainer = level; }
    void ChangeStartCost(int cost) { startCost = static_cast<float>(cost); }
    void ChangeCostPerLevel(int cost) { costMultiplier = cost; }
    void SetManuel(bool isManual) { manuelStart = isManual; }
    void SetActiveStatus(bool isActive) { IsActive = isActive; }

    FreshEvent<const std::string&> OnUpgradeTextChanged;
    FreshEvent<const std::string&> OnUpgradeImageChanged;
    FreshEvent<> OnUpgradedStart;
    FreshEvent<> OnUpgradedEnd;

protected:
    /// Writes the record at level 0, keeping the purchase count.
    void WriteZeroLevelRecord() const;
};

enum class SpeedTargets {
    PlayerMoveSpeed = 0,
    PlayerFireClearSpeed = 1,
    VolunteerRecruitmentSpeed = 2,
    SiloFillSpeed = 3
};

/// An upgrade whose level picks a speed from a curve.
class UpgradeSpeed : public UpgradeBase {
public:
    engine::Curve speedCurve = engine::Curve::Linear(0, 1, 10, 2);
    bool roundToInt = false;
    SpeedTargets speedTarget = SpeedTargets::PlayerMoveSpeed;

    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeSpeed>(*this); }
    void OnUpgraded() override;
    void ApplyUpgradeFromSave() override;
    /// The curve at the current level, or its last key's value past its end.
    float CurrentSpeed() const { return _currentSpeed; }

    UpgradeSpeed() = default;
    UpgradeSpeed(const UpgradeSpeed&) = default;

private:
    void EvaluateSpeed();
    float _currentSpeed = 0;
};

class UpgradeTest : public UpgradeBase {
public:
    UpgradeTest() = default;
    UpgradeTest(const UpgradeTest&) = default;
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeTest>(*this); }
};

/// An upgrade that a zone's migration may carry. Its price stands still while an old cost is carried over.
class UpgradeZone : public UpgradeBase {
public:
    bool isOpen = false;
    int _oldCurrentCost = 0;
    bool _oldIsPurchased = false;
    bool _oldIsOpen = false;
    bool _isMigrated = false;

    UpgradeZone() = default;
    UpgradeZone(const UpgradeZone&) = default;
    bool IsOpen() const { return isOpen; }
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeZone>(*this); }
    void CalculateCost() override;
};

}  // namespace metagame
