/*
 * Runs the pre-run offer from its mini popup to its reward, and supplies the name and icon of
 * cosmetic offers. The reward is attached to the claim callback at start, so a claim shows the
 * costume root and changes the extra start level value.
 */
#include "metagame/offers/special_offers.h"

#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/cosmetics/cosmetic_data.h"
#include "metagame/popups/mini_offer_popup.h"
#include "metagame/popups/popup_manager.h"

namespace metagame {

void OneTimeSpecialOffer::OnStart() {
    // Steps added earlier run before the reward. Assigning a new `OnClaimedAction` after this
    // point would drop the reward.
    auto previous = std::move(OnClaimedAction);
    OnClaimedAction = [this, previous = std::move(previous)] {
        if (previous) previous();
        Trigger();
    };
    // The scaled result overwrites `value`, so a second run would scale it again.
    if (framework::GameManager* game = framework::Singleton::Get<framework::GameManager>())
        value = framework::GeneralHelper::ConvertToScaledScore(value, *game, false);
}

void OneTimeSpecialOffer::OpenPopup() {
    if (_popup && _popup->IsOpen()) return;
    PopupManager* popups = PopupManager::Instance.Get();
    MiniOfferPopup* popup = popups ? popups->OpenMiniOfferPopup(*this) : nullptr;
    _popup = popup;
    // The reference goes with the popup, so that a later close or open never reaches a closed one.
    if (popup) popup->OnClosed.Subscribe(this, [this] { _popup = {}; });
}

void OneTimeSpecialOffer::ClosePopup() {
    // The member is cleared before the close, so a call made during it finds no open popup; the
    // local reference carries the close through.
    if (const engine::Ref<MiniOfferPopup> popup = _popup) {
        _popup = {};
        popup->OnPopupClosed();
    }
}

void OneTimeSpecialOffer::ShowCostumeRoot() {
    if (auto* costumeRoot = framework::Singleton::Get<SpecialOfferCostumeRoot>()) {
        costumeRoot->Open();
        // Unregistered once opened, so a later claim finds no root and only plays the effect.
        framework::Singleton::Remove<SpecialOfferCostumeRoot>();
    }
    gameplay::PlayFx::ButtonPurchase();
}

void OneTimeSpecialOffer::Trigger() {
    ShowCostumeRoot();
    gameplay::UpgradeValues::ChangeCurrentExtraStartLevelValue(engine::RoundToInt(static_cast<float>(value)));
}

void OneTimeSpecialOffer::Trigger(int targetValue) {
    ShowCostumeRoot();
    gameplay::UpgradeValues::ChangeCurrentExtraStartLevelValue(targetValue);
}

std::string CosmeticOffer::GetOfferName() const {
    return _item ? _item->storeName : "Null";
}

std::string CosmeticOffer::GetOfferSprite() const {
    return _item ? _item->cosmeticSprite : "";
}

}  // namespace metagame
