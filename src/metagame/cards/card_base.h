#pragma once

#include "engine/engine.h"
#include "metagame/buttons/popup_button.h"
#include "metagame/offers/popup_offer.h"

#include <string>

namespace framework {
class GameManager;
}

namespace metagame {

/// Shows the buttons that fit its content's way of paying and runs the purchase paths: one rewarded advertisement,
/// several with a counter, a price in coins, or free. Without an ads manager, an advertisement's reward is
/// granted at once.
class CardBase : public engine::Component {
public:
    engine::Ref<RewardedButtonBase> rewardedButton;
    engine::Ref<UnlockRewardButton> unlockRewardButton;
    engine::Ref<PricePopupButton> priceButton;
    engine::Ref<DirectPopupButton> directButton;

    RewardedPopupButtonPurchaseType rewardedPopupButtonPurchaseType = RewardedPopupButtonPurchaseType::Single;

    virtual bool CanPurchaseWithMoney() const { return true; }
    virtual int RewardedCountToUnlock() const { return 0; }
    virtual int PriceValue() const { return 0; }

    virtual void SetCard() {}
    /// Binds and shows the buttons. A card is set up once.
    virtual void SetButtons();
    virtual void UpdateCard() {}
    virtual std::string GetCardName() const { return Object().name; }
    /// The price button can be pressed exactly when the purchase is possible, and shows the price.
    void UpdatePurchaseButton();

    virtual void PurchaseWithMoney() { OnClaimed(); }
    virtual void PurchaseDirect() { OnClaimed(); }
    virtual void OnRewardedButtonPressed();
    virtual void OnUnlockRewardedFinished();
    virtual void OnUnlockRewardedClaimed() {}
    virtual void OnUnlockRewardFailed();
    virtual void OnRewardedFinished() { OnClaimed(); }
    virtual void OnClaimed();
    virtual void OnRewardedFailed();
    virtual bool TryPurchase() const { return false; }
    virtual int GetRemainingAdCount() const;
    /// Plays nothing for an empty key.
    virtual void PlaySuccessFx(std::string_view clipKey);
    virtual void PlayFailFx();

    int WatchedRewardedCount() const { return _currentWatchedRewardedCount; }

protected:
    static framework::GameManager* GameManager();

private:
    void ShowCounter();

    bool _hasButton = false;
    int _currentWatchedRewardedCount = 0;
};

}  // namespace metagame
