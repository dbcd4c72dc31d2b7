#pragma once

#include "engine/engine.h"
#include "metagame/offers/popup_offer.h"

#include <functional>
#include <string>

namespace metagame {

class UpgradeBase;

/// One level of a data-driven upgrade, offered in the special offer popup and paid for the upgrade's way. The upgrade
/// must outlive the offer.
class UpgradePopupOffer : public IPopupOffer {
public:
    explicit UpgradePopupOffer(UpgradeBase& upgrade);
    UpgradePopupOffer(const UpgradePopupOffer&) = delete;
    UpgradePopupOffer& operator=(const UpgradePopupOffer&) = delete;

    std::function<void()> OnDeclined;
    std::function<void()> OnClaimed;               ///< Starts with `GetReward`.
    std::function<void()> RewardedFinishedAction;  ///< Starts with `Rewarded`.
    std::function<void()> OnOfferUnlockRewardedEnd;

    /// One level up, then the progress record is written.
    void GetReward();
    void Rewarded() {}

    std::string GetOfferName() const override { return "Get Cashier For Vitamin Bar"; }
    std::string GetOfferSprite() const override;
    std::function<void()> OnOfferDeclinedAction() const override { return OnDeclined; }
    std::function<void()> OnOfferClaimedAction() const override { return OnClaimed; }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return RewardedFinishedAction; }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return OnOfferUnlockRewardedEnd; }
    engine::GameObject* GetMySceneObject() const override { return nullptr; }
    int GetDuration() const override { return 0; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override;
    int GetRewardedCountToUnlock() const override;
    bool CanPurchaseWithMoney() const override { return false; }
    /// The upgrade's current cost, cut to whole coins.
    int GetPurchaseMoneyAmount() const override;

private:
    UpgradeBase& _upgrade;
};

/// An offer placed in a scene with its tuning set by the builder; the caller that opens it adds the steps.
class ScenePopupOffer : public engine::Component, public IPopupOffer {
public:
    std::string offerName;
    std::string offerSprite;  ///< An icon name.
    int duration = 0;         ///< Seconds.
    RewardedPopupButtonPurchaseType purchaseType = RewardedPopupButtonPurchaseType::Single;
    int rewardedCount = 0;
    bool canPurchaseWithMoney = false;
    int purchaseMoneyAmount = 0;  ///< Coins.

    std::function<void()> DeclineAction;
    std::function<void()> ClaimAction;
    /// After a single advertisement, and after each of several.
    std::function<void()> OnOfferUnlockRewardedEnd;

    std::string GetOfferName() const override { return offerName; }
    std::string GetOfferSprite() const override { return offerSprite; }
    std::function<void()> OnOfferDeclinedAction() const override { return DeclineAction; }
    std::function<void()> OnOfferClaimedAction() const override { return ClaimAction; }
    std::function<void()> OnOfferRewardedFinishedAction() const override { return OnOfferUnlockRewardedEnd; }
    std::function<void()> OnOfferUnlockRewardedEndAction() const override { return OnOfferUnlockRewardedEnd; }
    engine::GameObject* GetMySceneObject() const override { return &Object(); }
    int GetDuration() const override { return duration; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override { return purchaseType; }
    int GetRewardedCountToUnlock() const override { return rewardedCount; }
    bool CanPurchaseWithMoney() const override { return canPurchaseWithMoney; }
    int GetPurchaseMoneyAmount() const override { return purchaseMoneyAmount; }
};

class FillWaterPopupOffer : public ScenePopupOffer {};

class NewZonePopupOffer : public ScenePopupOffer {
public:
    void SetPurchaseMoneyAmount(int amount) { purchaseMoneyAmount = amount; }
};

/// An offer for trying the popups out: three advertisements, 40 seconds, no price.
class TestPopupOffer : public ScenePopupOffer {
public:
    TestPopupOffer();

    /// Adds a log line to the decline and to the claim.
    void RegisterAction();
};

}  // namespace metagame
