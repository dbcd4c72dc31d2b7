/*
 * Fills a card from an offer and carries out the claims made on it. SetOffer stores the offer that
 * the price, unlock count and purchase methods read later. Money, direct and rewarded purchases
 * run through OnClaimed, which refreshes the card, runs the offer's action and raises
 * OnOfferClaimed last. Since listeners may close the popup there, the purchase methods copy what
 * they need beforehand or hold a reference that tells whether the card survived.
 */
#include "metagame/cards/offer_card.h"

#include "engine/core/strings.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/remote/halvex_params.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "metagame/popups/chronometer.h"

namespace metagame {
namespace {

framework::ScoreManager* Score(framework::GameManager* game) {
    return game ? game->scoreManager.Get() : nullptr;
}

void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void OfferCard::SetOffer(IPopupOffer& offer) {
    SetCard();
    CurrentPopupOffer = &offer;
    ChangeOfferImage(offer.GetOfferSprite());
    ChangeOfferNameText(offer.GetOfferName());
    rewardedPopupButtonPurchaseType = offer.GetRewardedPopupPurchaseType();
    if (offerDurationTextField) {
        const int duration = offer.GetDuration();
        // A duration of zero or less hides the timer text and leaves its old string in place.
        offerDurationTextField->Object().SetActive(duration > 0);
        if (duration > 0) offerDurationTextField->text = TimeHelper::ConvertSecondsToTimerString(duration);
    }
    SetButtons();
}

void OfferCard::ChangeDescription(std::string_view text) {
    if (!descriptionTextField) return;
    descriptionTextField->Object().SetActive(!engine::IsBlank(text));
    descriptionTextField->text = std::string(text);
}

void OfferCard::DisableText() {
    if (descriptionTextField) descriptionTextField->Object().SetActive(false);
}

void OfferCard::ChangeOfferImage(std::string icon) {
    if (offerImage) offerImage->icon = OfferIconPath(icon);
}

void OfferCard::ChangeOfferNameText(std::string text) {
    if (offerNameTextField) offerNameTextField->text = std::move(text);
}

bool OfferCard::TryPurchase() const {
    // Compares without spending: a balance of 100 covers a price of 100, while a missing score
    // manager or offer counts as not affordable.
    const framework::ScoreManager* score = Score(GameManager());
    return score && CurrentPopupOffer && score->GameScore() >= CurrentPopupOffer->GetPurchaseMoneyAmount();
}

void OfferCard::PurchaseWithMoney() {
    if (!TryPurchase()) {
        UpdatePurchaseButton();
        return;
    }
    // Price and name are copied before OnClaimed, because the claim's actions may replace the
    // offer or destroy the card. Nothing after that call touches a member.
    const int price = CurrentPopupOffer->GetPurchaseMoneyAmount();
    const std::string name = CurrentPopupOffer->GetOfferName();
    framework::ScoreManager* score = Score(GameManager());
    OnClaimed();
    if (score) score->DecreaseScore(price);
    framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::OnSpecialOfferClaimedWithMoney,
                                            framework::HalvexParams::New().Set("name", name));
}

void OfferCard::PurchaseDirect() {
    const engine::Ref<OfferCard> self = this;
    OnClaimed();
    if (self) Report(framework::GenericEventKeys::OnSpecialOfferDirectClaimed);
}

void OfferCard::OnRewardedFinished() {
    const engine::Ref<OfferCard> self = this;
    OnClaimed();
    // The claim may have destroyed the card, so its members are read only while the reference
    // still holds.
    if (!self) return;
    if (CurrentPopupOffer) Run(CurrentPopupOffer->OnOfferRewardedFinishedAction());
    Report(framework::GenericEventKeys::OnSpecialOfferRewardedClaimed);
}

void OfferCard::OnUnlockRewardedFinished() {
    const engine::Ref<OfferCard> self = this;
    CardBase::OnUnlockRewardedFinished();
    if (!self) return;
    // The event goes out before the offer's action runs, so that the reported name is still that
    // of the unlocked offer.
    Report(framework::GenericEventKeys::OnSpecialOfferUnlockClaimed);
    if (CurrentPopupOffer) Run(CurrentPopupOffer->OnOfferUnlockRewardedEndAction());
}

void OfferCard::OnClaimed() {
    PlaySuccessFx("");
    UpdateCard();
    if (CurrentPopupOffer) Run(CurrentPopupOffer->OnOfferClaimedAction());
    // Raised last, as a listener may destroy the card; no member is used after it.
    OnOfferClaimed.Raise();
}

void OfferCard::Report(std::string_view eventKey) const {
    framework::PublisherEvents::HalvexEvent(
        eventKey,
        framework::HalvexParams::New().Set("name", CurrentPopupOffer ? CurrentPopupOffer->GetOfferName() : ""));
}

namespace {

const engine::Requires<OfferCard> offerCardNeeds([](const OfferCard& card, engine::RequiredFields& field) {
    field("offerImage", card.offerImage);
    field("offerNameTextField", card.offerNameTextField);
    field("offerDurationTextField", card.offerDurationTextField);
});

}  // namespace

}  // namespace metagame
