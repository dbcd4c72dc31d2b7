/*
 * Sets up a card's buttons and carries each way of paying to its claim. SetButtons picks the
 * visible buttons and binds their clicks. The price and direct buttons lead to OnClaimed by
 * default, while the advertisement buttons pass a reward made for this card to the ads code.
 * Claims and failures end in UpdateCard, where a subclass can refresh what it shows.
 */
#include "metagame/cards/card_base.h"

#include "ads/reward_adapters.h"
#include "engine/core/strings.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/settings/haptic_manager.h"

#include <algorithm>

namespace metagame {
namespace {

template <class Wrapper>
void Show(const engine::Ref<Wrapper>& button, bool isShown) {
    if (button) button->Object().SetActive(isShown);
}

// Skips a missing wrapper or inner button. The handlers are bound through CardBase, and a virtual
// one still runs the subclass's override.
template <class Wrapper, class Card>
void Bind(const engine::Ref<Wrapper>& wrapper, Card* card, void (CardBase::*handler)()) {
    if (wrapper && wrapper->button) wrapper->button->OnClick.Subscribe(card, handler);
}

}  // namespace

framework::GameManager* CardBase::GameManager() {
    return framework::Singleton::Get<framework::GameManager>();
}

void CardBase::SetButtons() {
    switch (rewardedPopupButtonPurchaseType) {
    case RewardedPopupButtonPurchaseType::Single:
        Bind(rewardedButton, this, &CardBase::OnRewardedButtonPressed);
        Show(rewardedButton, true);
        Show(unlockRewardButton, false);
        _hasButton = true;
        break;
    case RewardedPopupButtonPurchaseType::Multiple:
        Bind(unlockRewardButton, this, &CardBase::OnRewardedButtonPressed);
        Show(unlockRewardButton, true);
        Show(rewardedButton, false);
        ShowCounter();
        _hasButton = true;
        break;
    case RewardedPopupButtonPurchaseType::None:
        Show(rewardedButton, false);
        Show(unlockRewardButton, false);
        break;
    }
    // Hidden before the price check because that branch returns early; only the last fallback
    // shows it again.
    Show(directButton, false);
    // A price can stand beside an advertisement button, but it rules out the free one.
    if (CanPurchaseWithMoney()) {
        Show(priceButton, true);
        Bind(priceButton, this, &CardBase::PurchaseWithMoney);
        return;
    }
    // The free button is the fallback for a card with neither a price nor an advertisement button,
    // so such a card can still be claimed.
    if (!_hasButton) {
        Show(directButton, true);
        Bind(directButton, this, &CardBase::PurchaseDirect);
    }
    Show(priceButton, false);
}

void CardBase::UpdatePurchaseButton() {
    if (!priceButton) return;
    // Holds the answer of this moment, so a change in what can be bought shows only after the next
    // call.
    if (priceButton->button) priceButton->button->interactable = TryPurchase();
    priceButton->ChangeButtonText(std::to_string(PriceValue()));
}

void CardBase::OnRewardedButtonPressed() {
    ads::PlayRewardedOrGrant(std::make_shared<ads::OfferCardAdReward>(*this));
}

void CardBase::OnUnlockRewardedFinished() {
    PlaySuccessFx("");
    ++_currentWatchedRewardedCount;
    // With 3 required, the first two advertisements leave 2 and 1 and only move the counter; the
    // third leaves 0 and claims. With the default of 0 required, the first one claims.
    if (GetRemainingAdCount() <= 0) {
        // Reset before the claim handlers run, so they see a count of 0 and the counter drawn
        // below starts over.
        _currentWatchedRewardedCount = 0;
        OnUnlockRewardedClaimed();
        OnClaimed();
    }
    ShowCounter();
}

void CardBase::OnUnlockRewardFailed() {
    PlayFailFx();
    UpdateCard();
}

void CardBase::OnClaimed() {
    PlaySuccessFx("");
    UpdateCard();
}

void CardBase::OnRewardedFailed() {
    PlayFailFx();
    UpdateCard();
}

int CardBase::GetRemainingAdCount() const {
    return std::max(0, RewardedCountToUnlock() - _currentWatchedRewardedCount);
}

void CardBase::PlaySuccessFx(std::string_view clipKey) {
    // A blank key skips the haptic as well as the sound.
    if (engine::IsBlank(clipKey)) return;
    framework::GameManager* game = GameManager();
    if (!game) return;
    if (game->audioManager) game->audioManager->PlaySfxAudio(clipKey);
    if (game->hapticManager) game->hapticManager->GiveSuccessHaptic();
}

void CardBase::PlayFailFx() {
    framework::GameManager* game = GameManager();
    if (game && game->hapticManager) game->hapticManager->GiveFailureHaptic();
}

void CardBase::ShowCounter() {
    if (unlockRewardButton) unlockRewardButton->ChangeCounter(_currentWatchedRewardedCount, RewardedCountToUnlock());
}

}  // namespace metagame
