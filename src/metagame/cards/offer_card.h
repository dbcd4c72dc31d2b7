#pragma once

#include "metagame/cards/card_base.h"

namespace metagame {

/// The card that presents one offer inside the offer popups, and reports each claim.
class OfferCard : public CardBase {
public:
    engine::Ref<engine::UiImage> offerImage;
    engine::Ref<engine::Text> offerNameTextField;
    engine::Ref<engine::Text> offerDurationTextField;
    engine::Ref<engine::Text> descriptionTextField;

    /// At the end of every claim; the offer popup closes on it.
    engine::Event<> OnOfferClaimed;

    /// The offer must outlive the card, or be replaced before it goes.
    IPopupOffer* CurrentPopupOffer = nullptr;

    bool CanPurchaseWithMoney() const override {
        return CurrentPopupOffer && CurrentPopupOffer->CanPurchaseWithMoney();
    }
    int RewardedCountToUnlock() const override {
        return CurrentPopupOffer ? CurrentPopupOffer->GetRewardedCountToUnlock() : 0;
    }
    int PriceValue() const override { return CurrentPopupOffer ? CurrentPopupOffer->GetPurchaseMoneyAmount() : 0; }

    void SetOffer(IPopupOffer& offer);
    /// Hides the description for a blank text.
    void ChangeDescription(std::string_view text);
    void DisableText();
    void ChangeOfferImage(std::string icon);
    void ChangeOfferNameText(std::string text);

    /// Pays only while the balance covers the price, so that a press that raced a spend takes nothing.
    void PurchaseWithMoney() override;
    void PurchaseDirect() override;
    void OnUnlockRewardedFinished() override;
    void OnRewardedFinished() override;
    void OnClaimed() override;
    bool TryPurchase() const override;

private:
    void Report(std::string_view eventKey) const;
};

}  // namespace metagame
