/*
 * Binds a card to an upgrade, shows its level and price, and turns purchases and timer runs into
 * changes of that upgrade. SetUpgradeCard subscribes to the upgrade's text and image events, and
 * UpdateCard then recomputes price, button status and fill in that order. Purchases meet in
 * OnClaimed, which applies the upgrade, saves the record and either refreshes the card or starts
 * the timer, whose end reverts the upgrade. The coin-following functions at the end let any owner
 * react to the same balance that the card checks.
 */
#include "metagame/cards/upgrade_card.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "metagame/popups/chronometer.h"
#include "metagame/upgrades_system/upgrade_manager.h"

namespace metagame {
namespace {

bool ReadSwitch(const std::string& key, bool defaultValue) {
    // An empty key skips the remote lookup and gives the default.
    return key.empty() ? defaultValue : framework::PublisherExtension::GetRemoteBool(key, defaultValue);
}

template <class T>
void Show(const engine::Ref<T>& part, bool isShown) {
    if (part) part->Object().SetActive(isShown);
}

template <class Wrapper>
void Unbind(const engine::Ref<Wrapper>& wrapper, const engine::Owner* card) {
    // Removes just this card's handler from the click event; a missing wrapper or button is passed
    // over.
    if (wrapper && wrapper->button) wrapper->button->OnClick.Unsubscribe(card);
}

framework::ScoreManager* Score() {
    framework::GameManager* game = framework::Singleton::Get<framework::GameManager>();
    // The game manager's score manager comes first, and the registered singleton stands in when
    // there is no game manager or it has none. Callers still check the result for null.
    return game && game->scoreManager ? game->scoreManager.Get() : framework::Singleton::Get<framework::ScoreManager>();
}

}  // namespace

bool UpgradeCard::EnableRewardedButtonForUpgrades() {
    return ReadSwitch(framework::GenericRemoteKeys::EnableRewardedButtonForUpgrades, false);
}

bool UpgradeCard::EnablePriceButtonForUpgrades() {
    return ReadSwitch(framework::GenericRemoteKeys::EnablePriceButtonForUpgrades, true);
}

bool UpgradeCard::EnableNormalButtonForUpgrades() {
    return ReadSwitch(framework::GenericRemoteKeys::EnableNormalButtonForUpgrades, false);
}

void UpgradeCard::OnCreate() {
    Show(finishProgressImage, false);
    Show(highlightImage, false);
}

void UpgradeCard::SetUpgradeCard(UpgradeBase& upgrade) {
    SetCard();
    // Without this, an upgrade shown earlier would go on writing its name and image into the card.
    if (MyUpgradeBase) {
        MyUpgradeBase->OnUpgradeTextChanged.Unsubscribe(this);
        MyUpgradeBase->OnUpgradeImageChanged.Unsubscribe(this);
    }
    MyUpgradeBase = upgrade;
    // Initialisation comes before the types, texts and price are read, so that the card shows the
    // upgrade's state after it.
    upgrade.OnUpgradeInit();
    popupButtonInteractionType = upgrade.GetPopupButtonInteractionType();
    rewardedPopupButtonPurchaseType = upgrade.RewardedPopupPurchaseType();
    upgrade.OnUpgradeTextChanged.Subscribe(this, &UpgradeCard::ChangeUpgradeNameText);
    upgrade.OnUpgradeImageChanged.Subscribe(this, &UpgradeCard::ChangeUpgradeImage);
    ChangeUpgradeImage(upgrade.upgradeSprite);
    ChangeUpgradeNameText(upgrade.upgradeText);
    // The price has to be current before CheckUpgradeStatus, which compares the balance with
    // CurrentUpgradePrice through TryPurchase.
    UpdatePrice();
    CheckUpgradeStatus();
    UpdateFillImage();
    SetButtons();
}

void UpgradeCard::ChangeUpgradeNameText(const std::string& text) {
    if (upgradeNameTextField) upgradeNameTextField->text = text;
    // The level has no event of its own on this card, so it is rewritten together with the name.
    if (MyUpgradeBase) ChangeLevelText(std::to_string(MyUpgradeBase->CurrentUpgradeLevel()));
}

void UpgradeCard::ChangeLevelText(const std::string& text) {
    if (upgradeLevelTextField) upgradeLevelTextField->text = text;
}

void UpgradeCard::ChangeUpgradeImage(const std::string& icon) {
    // An empty icon name keeps the present image; "boots" becomes "icons/boots".
    if (upgradeImage && !icon.empty()) upgradeImage->icon = "icons/" + icon;
}

void UpgradeCard::ChangeDurationText() {
    if (durationTextField) durationTextField->text = TimeHelper::ConvertSecondsToTimerString(GetDuration());
}

int UpgradeCard::GetDuration() const {
    // A duration too large for an int is held at the int limit instead of wrapping round; without
    // an upgrade it is 0.
    return MyUpgradeBase ? engine::Saturate<int>(MyUpgradeBase->UpgradeDuration()) : 0;
}

void UpgradeCard::UpdatePrice() {
    if (!MyUpgradeBase) return;
    // CurrentCost is recalculated first and then rounded to whole coins, so a cost of 99.7 becomes
    // 100. That rounded number is used for both the affordability check and the spend.
    MyUpgradeBase->CalculateCost();
    CurrentUpgradePrice = engine::RoundToInt(MyUpgradeBase->CurrentCost);
    UpdatePurchaseButton();
}

bool UpgradeCard::TryPurchase() const {
    const framework::ScoreManager* score = Score();
    return score && score->GameScore() >= CurrentUpgradePrice;
}

void UpgradeCard::SetNormalButtonStatus(bool isInteractable) {
    if (directButton && directButton->button) directButton->button->interactable = isInteractable;
}

void UpgradeCard::CheckUpgradeStatus() {
    if (!MyUpgradeBase) return;
    const UpgradeBase* copy = MyUpgradeBase->GetClone();
    // Set before the early return below, so that single-purchase upgrades also follow the balance.
    SetNormalButtonStatus(TryPurchase());
    if (!MyUpgradeBase->GetSave() || !copy || copy->isSinglePurchase) return;
    // Money and rewarded levels end separately. With maxLevelForMoney 5 and maxReachableLevel 8,
    // level 5 finishes the direct button while the rewarded one stays open until level 8.
    if (copy->CurrentUpgradeLevel() >= copy->maxLevelForMoney) FinishNormalUpgradeButton();
    if (copy->CurrentUpgradeLevel() >= copy->maxReachableLevel) FinishRewardedUpgradeButton();
}

void UpgradeCard::FinishNormalUpgradeButton() {
    if (directButton) directButton->OnFinished();
    DisableHighlight();
}

void UpgradeCard::FinishRewardedUpgradeButton() {
    // The purchase type decides which rewarded button is in use: Multiple finishes the unlock
    // button, and the other types finish the plain rewarded one.
    if (rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple) {
        if (unlockRewardButton) unlockRewardButton->OnFinished();
    } else if (rewardedButton) {
        rewardedButton->OnFinished();
    }
    Show(finishProgressImage, true);
    Show(upgradeLevelTextField, false);
    DisableHighlight();
}

void UpgradeCard::UpdateFillImage() {
    if (!fillImage || !MyUpgradeBase) return;
    // The bar is full at the highest level the player can get to: the rewarded limit when rewarded
    // upgrades are switched on, otherwise the money limit.
    const int cap =
        EnableRewardedButtonForUpgrades() ? MyUpgradeBase->maxReachableLevel : MyUpgradeBase->maxLevelForMoney;
    // Level 3 of a cap of 5 fills 0.6, and level 7 of 5 is clamped to 1. A cap of 0 gives an empty
    // bar and avoids the division.
    fillImage->fillAmount =
        cap == 0 ? 0
                 : engine::Clamp01(static_cast<float>(MyUpgradeBase->CurrentUpgradeLevel()) / static_cast<float>(cap));
}

void UpgradeCard::ShowHighlight(bool isShown) {
    Show(highlightImage, isShown);
}

void UpgradeCard::UpdateCard() {
    UpdatePrice();
    CheckUpgradeStatus();
    UpdateFillImage();
}

void UpgradeCard::SetButtons() {
    // A card set up again binds its buttons afresh, so that one press still buys one level.
    Unbind(rewardedButton, this);
    Unbind(unlockRewardButton, this);
    Unbind(priceButton, this);
    Unbind(directButton, this);
    CardBase::SetButtons();
    // Applied after CardBase::SetButtons, so that this choice of visible buttons stands whatever
    // the base has shown. Single and Multiple each bring up their own rewarded button.
    if (MyUpgradeBase && MyUpgradeBase->purchaseByOnlyRewarded) {
        Show(directButton, false);
        Show(priceButton, false);
        Show(rewardedButton, rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Single);
        Show(unlockRewardButton, rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple);
    }
    Show(timerButton, false);
    if (popupButtonInteractionType == PopupButtonInteractionType::WithTimer) {
        // The timer actions are assigned once per card, not once per upgrade. They call methods
        // that read MyUpgradeBase when they run, so they stay right after the card is given
        // another upgrade. The captured reference makes a late timer call do nothing once the card
        // is gone.
        if (timerButton && !_timerBound) {
            _timerBound = true;
            const engine::Ref<UpgradeCard> self = this;
            timerButton->OnTimerFinishedAction = [self] {
                if (self) self->OnTimerFinished();
            };
            timerButton->OnTimerStartedAction = [self] {
                if (self) self->OnTimerStarted();
            };
        }
        // The slider and the duration text exclude each other: timed upgrades show how long they
        // last, the others show their level progress.
        Show(sliderRootImage, false);
        Show(durationTextField, true);
        ChangeDurationText();
    } else {
        Show(sliderRootImage, true);
        Show(durationTextField, false);
    }
}

void UpgradeCard::StartTimer() {
    if (timerButton) timerButton->StartTimer(GetDuration());
}

void UpgradeCard::OnTimerStarted() {
    // The purchase buttons make way for the timer while it runs, and OnTimerFinished brings back
    // those the switches and purchase type allow.
    Show(directButton, false);
    Show(rewardedButton, false);
    Show(unlockRewardButton, false);
    Show(timerButton, true);
}

void UpgradeCard::OnTimerFinished() {
    Show(directButton, EnablePriceButtonForUpgrades());
    if (rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Single) {
        Show(rewardedButton, EnableRewardedButtonForUpgrades());
        // An upgrade sold by rewarded ads alone overrides the remote switches, so its rewarded
        // button returns even when rewarded upgrades are switched off.
        if (MyUpgradeBase && MyUpgradeBase->purchaseByOnlyRewarded) {
            Show(directButton, false);
            Show(priceButton, false);
            Show(rewardedButton, true);
        }
    } else {
        Show(unlockRewardButton, EnableRewardedButtonForUpgrades());
    }
    Show(timerButton, false);
    // The upgrade is reverted before the refresh, so that price, status and fill are computed from
    // the state after the timer.
    if (MyUpgradeBase) MyUpgradeBase->RevertUpgrade();
    UpdateCard();
}

void UpgradeCard::OnClaimed() {
    PlaySuccessFx("");
    UpdateCard();
    DisableHighlight();
    // The upgrade is applied before the record is saved, so that the save holds the result of the
    // claim, and before OnClaimAction, so that listeners see it too.
    if (MyUpgradeBase) MyUpgradeBase->OnUpgraded();
    if (framework::GameManager* game = GameManager()) game->SaveRecord();
    OnClaimAction.Raise();
    // The refresh above ran before OnUpgraded, so a direct upgrade needs this second one to show
    // its new price and level. Otherwise the countdown starts, and the card is refreshed when it
    // finishes.
    if (popupButtonInteractionType == PopupButtonInteractionType::Direct)
        UpdateCard();
    else
        StartTimer();
}

void UpgradeCard::Report(std::string_view eventKey, int remainingCount) const {
    if (!MyUpgradeBase) return;
    auto params = framework::HalvexParams::New()
                      .Set("new_upgrade_level", MyUpgradeBase->CurrentUpgradeLevel())
                      .Set("upgrade_name", MyUpgradeBase->upgradeText);
    // The default of -1 leaves the count out of the event, while a count of 0 is sent.
    if (remainingCount >= 0) params.Set("remaining_count", remainingCount);
    framework::PublisherEvents::HalvexEvent(eventKey, params);
}

void UpgradeCard::PurchaseWithMoney() {
    framework::ScoreManager* score = Score();
    if (!score || !TryPurchase()) {
        // A refused press refreshes the card, so that its price and button match the balance that
        // refused it.
        UpdateCard();
        return;
    }
    // The balance goes down before the claim writes the record, so that the record keeps the spend.
    score->DecreaseScore(CurrentUpgradePrice);
    // Listeners of the claim may destroy the card, so the report is sent only if it is still
    // there.
    const engine::Ref<UpgradeCard> self = this;
    OnClaimed();
    if (self) Report(framework::GenericEventKeys::OnUpgradePurchasedWithMoney);
}

void UpgradeCard::PurchaseDirect() {
    const engine::Ref<UpgradeCard> self = this;
    // Goes straight to the claim, without checking or lowering the balance.
    OnClaimed();
    if (self) Report(framework::GenericEventKeys::OnUpgradePurchasedDirect);
}

void UpgradeCard::OnRewardedFinished() {
    const engine::Ref<UpgradeCard> self = this;
    OnClaimed();
    if (self) Report(framework::GenericEventKeys::OnUpgradePurchasedWithRewarded);
}

void UpgradeCard::OnUnlockRewardedFinished() {
    const engine::Ref<UpgradeCard> self = this;
    CardBase::OnUnlockRewardedFinished();
    // The remaining count is read after the base class has handled the finished ad, so it reflects
    // that handling.
    if (self) Report(framework::GenericEventKeys::OnUpgradeUnlockRewarded, GetRemainingAdCount());
}

void FollowCoins(engine::Owner& owner, std::function<void()> update) {
    // Dropping the old subscriptions first means that following twice with the same owner still
    // gives one call per change.
    StopFollowingCoins(owner);
    framework::ScoreManager* score = Score();
    // Without a score manager nothing is followed, and there is no later retry; the owner has to
    // call again.
    if (!score) return;
    score->OnScoreIncreased.Subscribe(&owner, update);
    score->OnScoreDecreased.Subscribe(&owner, std::move(update));
}

void StopFollowingCoins(engine::Owner& owner) {
    if (framework::ScoreManager* score = Score()) {
        score->OnScoreIncreased.Unsubscribe(&owner);
        score->OnScoreDecreased.Unsubscribe(&owner);
    }
}

}  // namespace metagame
