#pragma once

#include "metagame/cards/card_base.h"
#include "metagame/popups/cooldown_popup.h"
#include "metagame/upgrades_system/upgrade_base.h"

#include <functional>
#include <string>

namespace metagame {

/// The card that sells one upgrade of the upgrade system: its name, level, fill and price, and the buttons of its
/// way of paying.
class UpgradeCard : public CardBase, public ICooldownTarget {
public:
    engine::Ref<TimerPopupButtonBase> timerButton;
    engine::Ref<engine::UiImage> upgradeImage;
    engine::Ref<engine::UiImage> finishProgressImage;
    engine::Ref<engine::UiImage> fillImage;
    engine::Ref<engine::UiImage> highlightImage;
    engine::Ref<engine::UiImage> sliderRootImage;
    engine::Ref<engine::Text> upgradeNameTextField;
    engine::Ref<engine::Text> upgradeLevelTextField;
    engine::Ref<engine::Text> durationTextField;

    engine::Ref<UpgradeBase> MyUpgradeBase;
    int CurrentUpgradePrice = 0;
    PopupButtonInteractionType popupButtonInteractionType = PopupButtonInteractionType::Direct;
    engine::Ref<engine::GameObject> BadgeTargetTransform;  ///< Handed over by the menu; nothing reads it.
    /// After every claim.
    engine::Event<> OnClaimAction;

    // Switches without key texts: each reads its default.
    static bool EnableRewardedButtonForUpgrades();
    static bool EnablePriceButtonForUpgrades();
    static bool EnableNormalButtonForUpgrades();

    /// Shows that upgrade from now on; a card shows one upgrade at a time.
    void SetUpgradeCard(UpgradeBase& upgrade);
    void UpdatePrice();
    void CheckUpgradeStatus();
    void UpdateFillImage();
    void StartTimer();
    void ChangeLevelText(const std::string& text);
    void ChangeUpgradeNameText(const std::string& text);
    void ChangeUpgradeImage(const std::string& icon);
    void ChangeDurationText();
    void SetNormalButtonStatus(bool isInteractable);
    void EnableHighlight() { ShowHighlight(true); }
    void DisableHighlight() { ShowHighlight(false); }
    void FinishNormalUpgradeButton();
    void FinishRewardedUpgradeButton();
    void SetBadgeTargetTransform(engine::GameObject* target) { BadgeTargetTransform = target; }

    std::string GetName() const override { return MyUpgradeBase ? MyUpgradeBase->upgradeText : ""; }
    std::string GetSprite() const override { return MyUpgradeBase ? MyUpgradeBase->upgradeSprite : ""; }
    int GetDuration() const override;
    engine::Lifetime CooldownLifetime() const override { return this; }

    int RewardedCountToUnlock() const override { return MyUpgradeBase ? MyUpgradeBase->RewardedCountToUnlock() : 0; }
    int PriceValue() const override { return CurrentUpgradePrice; }
    void SetButtons() override;
    void UpdateCard() override;
    std::string GetCardName() const override { return MyUpgradeBase ? MyUpgradeBase->GetNameText() : ""; }
    /// Takes the price from the balance, and only while the balance covers it.
    void PurchaseWithMoney() override;
    void PurchaseDirect() override;
    void OnUnlockRewardedFinished() override;
    void OnRewardedFinished() override;
    void OnClaimed() override;
    bool TryPurchase() const override;

private:
    void OnCreate() override;
    void ShowHighlight(bool isShown);
    void OnTimerStarted();
    void OnTimerFinished();
    void Report(std::string_view eventKey, int remainingCount = -1) const;

    bool _timerBound = false;
};

/// Calls `update` at every change of the coin balance until `StopFollowingCoins` with the same owner.
void FollowCoins(engine::Owner& owner, std::function<void()> update);
void StopFollowingCoins(engine::Owner& owner);

}  // namespace metagame
