/*
 * Shows offers on cards or on a list of upgrade buttons and keeps them in step with the player's
 * balance. `SetUpgrade` fills the popup and then follows the score manager; each score change goes
 * to `UpdateUpgradeCards`, and closing drops both connections. In the single-offer popup, a claim
 * on the card closes the popup, while the close button also runs the offer's declined action.
 */
#include "metagame/popups/offer_popups.h"

#include "engine/core/strings.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/score/score_manager.h"

namespace metagame {
namespace {

template <class Popup>
void FollowScore(Popup* popup, engine::Connection& up, engine::Connection& down) {
    // Dropping the old connections first keeps a repeated `SetUpgrade` from refreshing twice per
    // change. They are dropped even when no score manager is found.
    up.Disconnect();
    down.Disconnect();
    framework::GameManager* game = PopupBase::GameManagerOfScene();
    if (!game || !game->scoreManager) return;
    up = game->scoreManager->OnScoreIncreased.Subscribe(popup, &Popup::UpdateUpgradeCards);
    down = game->scoreManager->OnScoreDecreased.Subscribe(popup, &Popup::UpdateUpgradeCards);
}

}  // namespace

void OfferPopupBase::SetUpgrade(IPopupOffer& offer) {
    // Stored before the template test, so that an offer without a card can still be declined.
    CurrentPopupOffer = &offer;
    if (!cardTemplate) return;
    OfferCard& card = engine::Instantiate(cardTemplate, spawnRoot ? spawnRoot.Get() : &Object());
    CurrentCard = card;
    card.OnOfferClaimed.Subscribe(this, [this] { OnPopupClosed(); });
    card.SetOffer(offer);
    card.UpdatePurchaseButton();
    // Shown last, once the offer and the price state are filled in.
    card.Object().SetActive(true);
    FollowScore(this, _scoreUp, _scoreDown);
}

void OfferPopupBase::UpdateUpgradeCards() {
    if (CurrentCard) CurrentCard->UpdatePurchaseButton();
}

void OfferPopupBase::UnregisterUpdateCard() {
    _scoreUp.Disconnect();
    _scoreDown.Disconnect();
}

void OfferPopupBase::ChangeTitle(const std::string& text) {
    if (titleTextField) titleTextField->text = text;
    if (titleTextFieldShadow) titleTextFieldShadow->text = text;
}

void OfferPopupBase::OnPopupClosed() {
    PopupBase::OnPopupClosed();
    UnregisterUpdateCard();
}

void OfferPopupBase::OnCloseButtonClicked() {
    if (!IsOpen()) return;
    // Closing comes first, so a declined action that opens another popup finds this one already
    // closed.
    OnPopupClosed();
    if (!CurrentPopupOffer) return;
    if (const auto declined = CurrentPopupOffer->OnOfferDeclinedAction()) declined();
}

void SpecialOfferPopup::ChangeDescription(std::string_view text) {
    // A popup without a text of its own shows the description on its card.
    if (!descriptionTextField) {
        // Call this after `SetUpgrade`: with neither a text field nor a card, the description is
        // dropped.
        if (CurrentCard) CurrentCard->ChangeDescription(text);
        return;
    }
    descriptionTextField->Object().SetActive(!engine::IsBlank(text));
    descriptionTextField->text = std::string(text);
}

void OfferChoicePopup::SetUpgrade() {
    for (const auto& button : buttonList) {
        if (!button) continue;
        // Built while possibly still hidden, so the button does not appear with unfilled content.
        button->Build();
        button->Object().SetActive(true);
    }
    FollowScore(this, _scoreUp, _scoreDown);
}

void OfferChoicePopup::Upgrade(StartTypes type, int amount) {
    for (const auto& button : buttonList)
        if (button && button->startTypes == type) {
            button->Upgrade(amount);
            // Stops at the first match; a second button of the same kind gets no levels.
            return;
        }
}

void OfferChoicePopup::UpdateUpgradeCards() {
    for (const auto& button : buttonList)
        if (button) button->CheckChange();
}

void OfferChoicePopup::UnregisterUpdateCard() {
    _scoreUp.Disconnect();
    _scoreDown.Disconnect();
}

void OfferChoicePopup::OnPopupClosed() {
    PopupBase::OnPopupClosed();
    UnregisterUpdateCard();
}

namespace {

// The title's shadow is not named here, and `ChangeTitle` works without it. `SetUpgrade` falls
// back to the popup's own object when there is no spawn root.
const engine::Requires<OfferPopupBase> offerPopupBaseNeeds([](const OfferPopupBase& popup,
                                                              engine::RequiredFields& field) {
    field("closeButton", popup.closeButton);
    field("backgroundImage", popup.backgroundImage);
    field("spawnRoot", popup.spawnRoot);
    field("cardTemplate", popup.cardTemplate);
    field("titleTextField", popup.titleTextField);
});

const engine::Requires<OfferChoicePopup> offerChoicePopupNeeds([](const OfferChoicePopup& popup,
                                                                  engine::RequiredFields& field) {
    field("buttonList", popup.buttonList);
});

}  // namespace

}  // namespace metagame
