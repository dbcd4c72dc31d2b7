/*
 * Presents one offer and carries its sale through, from the choice of buttons to the claim.
 * `SetOffer` decides which buttons show and binds them; a press leads to an advertisement, a
 * payment in coins or a free claim. These ways meet in `OnClaimed`, which runs the offer's claimed
 * action and then raises the event that closes the popup. While it is open, score changes refresh
 * the price button. Declining is a separate way out, through the close button.
 */
#include "metagame/popups/mini_offer_popup.h"

#include "ads/reward_adapters.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/remote/halvex_params.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "framework/settings/haptic_manager.h"
#include "metagame/popups/chronometer.h"

#include <algorithm>

namespace metagame {
namespace {

template <class Wrapper>
void Show(const engine::Ref<Wrapper>& button, bool isShown) {
    if (button) button->Object().SetActive(isShown);
}

template <class Wrapper>
void Bind(const engine::Ref<Wrapper>& wrapper, MiniOfferPopup* popup, void (MiniOfferPopup::*handler)()) {
    if (wrapper && wrapper->button) wrapper->button->OnClick.Subscribe(popup, handler);
}

framework::ScoreManager* Score() {
    framework::GameManager* game = PopupBase::GameManagerOfScene();
    return game ? game->scoreManager.Get() : nullptr;
}

}  // namespace

// Needs the offer's data complete, since texts, icon and button kinds are read here once; later
// score changes refresh just the price and its button. The close handler is subscribed before any
// button is bound, so the first claim already closes the popup.
void MiniOfferPopup::SetOffer(IPopupOffer& offer) {
    CurrentPopupOffer = &offer;
    OnOfferClaimed.Subscribe(this, [this] { OnPopupClosed(); });
    ChangeUpgradeImage(offer.GetOfferSprite());
    ChangeUpgradeNameText(offer.GetOfferName());
    rewardedPopupButtonPurchaseType = offer.GetRewardedPopupPurchaseType();
    if (offerDurationTextField) {
        const int duration = offer.GetDuration();
        // An offer without a positive duration hides the field instead of showing "0:00"; a
        // duration of 90 shows "1:30".
        offerDurationTextField->Object().SetActive(duration > 0);
        if (duration > 0) offerDurationTextField->text = TimeHelper::ConvertSecondsToTimerString(duration);
    }
    if (rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple) {
        _isUnlock = true;
        Bind(unlockRewardButton, this, &MiniOfferPopup::OnRewardedButtonPressed);
        Show(unlockRewardButton, true);
        Show(rewardedButton, false);
        ShowCounter();
        _hasButton = true;
    } else if (rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Single) {
        _isUnlock = false;
        Bind(rewardedButton, this, &MiniOfferPopup::OnRewardedButtonPressed);
        Show(rewardedButton, true);
        Show(unlockRewardButton, false);
        _hasButton = true;
    } else {
        Show(rewardedButton, false);
        Show(unlockRewardButton, false);
    }
    Show(normalButton, false);
    if (offer.CanPurchaseWithMoney()) {
        Show(priceButton, true);
        Bind(priceButton, this, &MiniOfferPopup::OnNormalPurchase);
    } else {
        // The free button is a last resort: it appears when the offer has neither a rewarded
        // button nor a price, so that the popup can still be claimed.
        if (!_hasButton) {
            Show(normalButton, true);
            Bind(normalButton, this, &MiniOfferPopup::DirectPurchase);
        }
        Show(priceButton, false);
    }
    UpdatePurchaseButton();
    if (framework::ScoreManager* score = Score()) {
        _scoreUp = score->OnScoreIncreased.Subscribe(this, &MiniOfferPopup::UpdatePurchaseButton);
        _scoreDown = score->OnScoreDecreased.Subscribe(this, &MiniOfferPopup::UpdatePurchaseButton);
    }
}

void MiniOfferPopup::ChangeUpgradeImage(std::string icon) {
    if (offerImage) offerImage->icon = OfferIconPath(icon);
}

void MiniOfferPopup::ChangeUpgradeNameText(std::string text) {
    if (offerNameTextField) offerNameTextField->text = std::move(text);
}

void MiniOfferPopup::UpdatePurchaseButton() {
    if (!CurrentPopupOffer) return;
    const int price = CurrentPopupOffer->GetPurchaseMoneyAmount();
    const framework::ScoreManager* score = Score();
    // The balance may equal the price: 50 coins enable a price of 50, 49 do not. Without a score
    // manager the button stays disabled.
    if (priceButton && priceButton->button) priceButton->button->interactable = score && score->GameScore() >= price;
    if (priceTextField) priceTextField->text = std::to_string(price);
}

void MiniOfferPopup::OnRewardedButtonPressed() {
    ads::PlayRewardedOrGrant(std::make_shared<ads::MiniOfferAdReward>(*this));
}

void MiniOfferPopup::OnNormalPurchase() {
    framework::ScoreManager* score = Score();
    // The balance is tested again at the press rather than relying on the button's state. A
    // refused press changes no score and only refreshes the button.
    if (!CurrentPopupOffer || !score || score->GameScore() < CurrentPopupOffer->GetPurchaseMoneyAmount()) {
        UpdatePurchaseButton();
        return;
    }
    score->DecreaseScore(CurrentPopupOffer->GetPurchaseMoneyAmount());
    OnClaimed();
    Report(framework::GenericEventKeys::MiniOfferClaimedWithMoney);
}

void MiniOfferPopup::DirectPurchase() {
    OnClaimed();
    Report(framework::GenericEventKeys::MiniOfferDirectClaimed);
}

void MiniOfferPopup::OnRewardedFinished() {
    // The action comes back by value and is held in a local, so it may replace the offer's own
    // callback while it runs. An empty one is skipped, since calling an empty `std::function`
    // throws.
    if (CurrentPopupOffer)
        if (const auto finished = CurrentPopupOffer->OnOfferRewardedFinishedAction()) finished();
    Report(framework::GenericEventKeys::MiniOfferRewardedClaimed);
    OnClaimed();
}

// Counts one watched advertisement and claims the offer once enough are seen. With 3 needed, the
// first two leave 2 and 1, and the third leaves 0 and claims. A need of 0 claims on the first. The
// report and the unlock action follow for each advertisement, not just for the last.
void MiniOfferPopup::OnUnlockRewardedFinished() {
    ++_currentWatchedRewardedCount;
    const int needed = CurrentPopupOffer ? CurrentPopupOffer->GetRewardedCountToUnlock() : 0;
    if (std::max(0, needed - _currentWatchedRewardedCount) == 0) {
        // Reset before the claim, so the counter drawn at the end starts over from 0.
        _currentWatchedRewardedCount = 0;
        OnClaimed();
    }
    Report(framework::GenericEventKeys::MiniOfferRewardedUnlockClaimed);
    if (CurrentPopupOffer)
        if (const auto end = CurrentPopupOffer->OnOfferUnlockRewardedEndAction()) end();
    ShowCounter();
}

void MiniOfferPopup::OnRewardedFailed() {
    framework::GameManager* game = GameManagerOfScene();
    if (game && game->hapticManager) game->hapticManager->GiveFailureHaptic();
}

void MiniOfferPopup::OnClaimed() {
    if (CurrentPopupOffer)
        if (const auto claimed = CurrentPopupOffer->OnOfferClaimedAction()) claimed();
    // Raised after the offer's action, so the reward is handled before the popup closes. It is
    // raised even without an offer.
    OnOfferClaimed.Raise();
}

void MiniOfferPopup::ShowCounter() {
    if (unlockRewardButton && CurrentPopupOffer)
        unlockRewardButton->ChangeCounter(_currentWatchedRewardedCount, CurrentPopupOffer->GetRewardedCountToUnlock());
}

void MiniOfferPopup::Report(std::string_view eventKey) const {
    framework::PublisherEvents::HalvexEvent(
        eventKey,
        framework::HalvexParams::New().Set("name", CurrentPopupOffer ? CurrentPopupOffer->GetOfferName() : ""));
}

void MiniOfferPopup::UnregisterUpdateCard() {
    _scoreUp.Disconnect();
    _scoreDown.Disconnect();
}

void MiniOfferPopup::OnPopupClosed() {
    // The base returns early for a popup that is not open, but the score connections are dropped
    // either way.
    PopupBase::OnPopupClosed();
    UnregisterUpdateCard();
}

void MiniOfferPopup::OnCloseButtonClicked() {
    // A press after a claim or an earlier close must not run the declined action on top of it.
    if (!IsOpen()) return;
    OnPopupClosed();
    if (CurrentPopupOffer)
        if (const auto declined = CurrentPopupOffer->OnOfferDeclinedAction()) declined();
}

namespace {

// The code above still tests each of these fields for null before using it.
const engine::Requires<MiniOfferPopup> miniOfferPopupNeeds([](const MiniOfferPopup& offer,
                                                              engine::RequiredFields& field) {
    field("rewardedButton", offer.rewardedButton);
    field("unlockRewardButton", offer.unlockRewardButton);
    field("priceButton", offer.priceButton);
    field("normalButton", offer.normalButton);
    field("offerImage", offer.offerImage);
    field("offerNameTextField", offer.offerNameTextField);
    field("offerDurationTextField", offer.offerDurationTextField);
    field("priceTextField", offer.priceTextField);
});

}  // namespace

}  // namespace metagame
