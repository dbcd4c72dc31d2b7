/*
 * Carries the scheduled cosmetic reward through one level. At start it has the manager work out
 * the next reward, in the Bonus state it unlocks a due one, and on request it opens an offer for
 * the due reward or for the try-on trigger's costume. The manager holds the reward and its
 * progress between these steps, so the start step has to run before the trigger and the bonus
 * stage read them. The offer object is owned here, while the popup only points at it.
 */
#include "metagame/cosmetics/level_cosmetic_hooks.h"

#include "framework/registry/singleton.h"
#include "gameplay/level/level.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/cosmetics/costume_preview_trigger.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/store/remote_user_interface.h"

#include <cmath>

namespace metagame {

using framework::GameState;
using framework::GameStateHandler;
using framework::Singleton;

LevelCosmeticHooks* LevelCosmeticHooks::Current() {
    gameplay::Level* level = gameplay::Level::Current();
    return level ? level->Object().Get<LevelCosmeticHooks>() : nullptr;
}

bool LevelCosmeticHooks::IsDue(float percent) {
    // Progress is a float share, so it is compared with a tolerance: 0.995 is due and 0.98 is not.
    // The distance counts both ways, so 1.02 is not due either.
    return std::abs(percent - 1) < DueTolerance;
}

void LevelCosmeticHooks::OnStart() {
    if (GameStateHandler* state = GameStateHandler::Instance())
        state->OnGameStateChanged.Subscribe(this, &LevelCosmeticHooks::OnGameStateChanged);
    if (CosmeticManager* cosmetics = Singleton::Get<CosmeticManager>(); cosmetics && !cosmetics->CheckOverMaxLevel()) {
        float percent = 0;
        // The local only receives the output argument and is dropped; later steps ask the manager
        // for CurrentPercent().
        cosmetics->GetNextEndRewardedCosmeticData(percent);
    }
    Object().Add<RemoteUserInterface>();
}

void LevelCosmeticHooks::OnDisable() {
    if (GameStateHandler* state = GameStateHandler::Instance()) state->OnGameStateChanged.Unsubscribe(this);
}

// A popup that has moved on to another offer keeps it, as the pointer is cleared only when it is
// this object's offer.
void LevelCosmeticHooks::OnDestroy() {
    // The offer must not go before the popup that shows it.
    if (_popup && _popup->CurrentPopupOffer == _offer.get()) _popup->CurrentPopupOffer = nullptr;
}

void LevelCosmeticHooks::OnGameStateChanged(GameState state) {
    if (state == GameState::Bonus) UnlockDueReward();
}

// Only unlocks the item. Purchasing and selecting it are left to Claim, which runs when the player
// accepts the offer.
void LevelCosmeticHooks::UnlockDueReward() {
    CosmeticManager* cosmetics = Singleton::Get<CosmeticManager>();
    if (!cosmetics || !IsDue(cosmetics->CurrentPercent())) return;
    CosmeticData* item = cosmetics->CurrentEndRewardedCosmeticData();
    if (!item) return;
    if (item->Kind() == CosmeticType::Costume)
        cosmetics->UnlockCostume(*item, true);
    else if (item->Kind() == CosmeticType::Accessory)
        cosmetics->UnlockAccessory(*item, true);
}

void LevelCosmeticHooks::Claim(CosmeticManager& manager, CosmeticData& item) {
    if (item.Kind() == CosmeticType::Costume) {
        manager.PurchaseCostume(item);
        manager.ChangeCurrentCostume(item.cosmeticName);
    } else if (item.Kind() == CosmeticType::Accessory) {
        manager.PurchaseAccessory(item);
        manager.ChangeCurrentAccessory(item.cosmeticName);
    }
}

SpecialOfferPopup* LevelCosmeticHooks::CheckCostumePreview() {
    CosmeticManager* cosmetics = Singleton::Get<CosmeticManager>();
    PopupManager* popups = PopupManager::Instance ? PopupManager::Instance.Get() : nullptr;
    if (!cosmetics || !popups || cosmetics->CheckOverMaxLevel()) return nullptr;
    CosmeticData* item = nullptr;
    engine::GameObject* spawned = nullptr;
    // Without a trigger there is no model to hand over, so the offer gets the due item and a null
    // object. With one, the item and the model both come from the trigger and belong together.
    if (!CurrentCostumePreviewTrigger) {
        if (IsDue(cosmetics->CurrentPercent())) item = cosmetics->CurrentEndRewardedCosmeticData();
    } else if (CosmeticObject* tried = CurrentCostumePreviewTrigger->CurrentCostumeObject()) {
        item = CurrentCostumePreviewTrigger->Data();
        spawned = &tried->Object();
    }
    // An item already owned is not offered again.
    if (!item || item->flags.purchased) return nullptr;
    // Held in a member because the popup goes on using the offer after this method returns.
    _offer = std::make_shared<CosmeticOffer>(item, spawned);
    engine::Ref<CosmeticManager> manager(*cosmetics);
    _offer->OnClaimedAction = [manager, item] {
        // The manager is checked when the claim runs, as it may be gone by then. The item is
        // captured as a bare pointer and has to stay valid until that moment.
        if (manager) Claim(*manager, *item);
    };
    SpecialOfferPopup* popup = popups->OpenOfferPopupCentered(*_offer);
    if (!popup) return nullptr;
    // Remembered so that OnDestroy can detach the offer from it.
    _popup = *popup;
    popup->ChangeDescription(item->storeDescription);
    return popup;
}

}  // namespace metagame
