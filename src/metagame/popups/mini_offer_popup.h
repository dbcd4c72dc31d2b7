#pragma once

#include "metagame/buttons/popup_button.h"
#include "metagame/offers/popup_offer.h"
#include "metagame/popups/popup_base.h"

namespace metagame {

/// The small pre-run offer: it sells its offer itself, as a card would, and leaves the steering area free. Without an
/// ads manager, an advertisement's reward is granted at once.
class MiniOfferPopup : public PopupBase {
public:
    engine::Ref<RewardedButtonBase> rewardedButton;
    engine::Ref<UnlockRewardButton> unlockRewardButton;
    engine::Ref<DefaultPopupButton> priceButton;
    engine::Ref<DefaultPopupButton> normalButton;  ///< Free.
    engine::Ref<engine::UiImage> offerImage;
    engine::Ref<engine::Text> offerNameTextField;
    engine::Ref<engine::Text> offerDurationTextField;
    engine::Ref<engine::Text> priceTextField;

    /// At the end of every claim; the popup closes on it.
    engine::Event<> OnOfferClaimed;

    /// The offer must outlive the popup.
    IPopupOffer* CurrentPopupOffer = nullptr;
    RewardedPopupButtonPurchaseType rewardedPopupButtonPurchaseType = RewardedPopupButtonPurchaseType::Single;
    bool IsRewardedButtonTypeUnlock() const { return _isUnlock; }

    virtual void SetOffer(IPopupOffer& offer);
    void ChangeUpgradeImage(std::string icon);
    void ChangeUpgradeNameText(std::string text);
    void UpdatePurchaseButton();

    void OnRewardedButtonPressed();
    /// Takes the coins only while the balance covers them.
    void OnNormalPurchase();
    void DirectPurchase();
    void OnRewardedFinished();
    void OnUnlockRewardedFinished();
    void OnRewardedFailed();
    void OnUnlockRewardFailed() { OnRewardedFailed(); }

    void OnPopupClosed() override;
    void OnCloseButtonClicked() override;

private:
    void OnClaimed();
    void ShowCounter();
    void Report(std::string_view eventKey) const;
    void UnregisterUpdateCard();

    engine::Connection _scoreUp;
    engine::Connection _scoreDown;
    int _currentWatchedRewardedCount = 0;
    bool _hasButton = false;
    bool _isUnlock = false;
};

}  // namespace metagame
