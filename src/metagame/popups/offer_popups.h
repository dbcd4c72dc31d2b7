#pragma once

#include "metagame/cards/offer_card.h"
#include "metagame/popups/popup_base.h"
#include "metagame/upgrades/start_upgrade_button.h"

#include <vector>

namespace metagame {

/// A popup that presents one offer on a card of its own, closes when the card is claimed and keeps the card's price
/// button in step with the balance while open.
class OfferPopupBase : public PopupBase {
public:
    engine::Ref<engine::GameObject> spawnRoot;
    engine::Template<OfferCard> cardTemplate;
    engine::Ref<engine::Text> titleTextField;
    engine::Ref<engine::Text> titleTextFieldShadow;

    /// The offer must outlive the popup.
    IPopupOffer* CurrentPopupOffer = nullptr;
    engine::Ref<OfferCard> CurrentCard;

    virtual void SetUpgrade(IPopupOffer& offer);
    virtual void UpdateUpgradeCards();
    virtual void UnregisterUpdateCard();
    void ChangeTitle(const std::string& text);

    void OnPopupClosed() override;
    /// Closes, then runs the offer's declined action; a popup that already closed declines nothing.
    void OnCloseButtonClicked() override;

private:
    engine::Connection _scoreUp;
    engine::Connection _scoreDown;
};

class SpecialOfferPopup : public OfferPopupBase {
public:
    engine::Ref<engine::Text> descriptionTextField;  ///< May be unset.

    /// Hides the description for a blank text.
    void ChangeDescription(std::string_view text);
};

/// The level-end choice of end upgrades.
class OfferChoicePopup : public PopupBase {
public:
    std::vector<engine::Ref<StartUpgradeButton>> buttonList;

    /// Builds and shows every button, which stores the saved end-upgrade values for the run.
    void SetUpgrade();
    /// Grants levels on the first button of that kind; nothing without one.
    void Upgrade(StartTypes type, int amount);
    void UpdateUpgradeCards();
    void UnregisterUpdateCard();
    void OnPopupClosed() override;

private:
    engine::Connection _scoreUp;
    engine::Connection _scoreDown;
};

}  // namespace metagame
