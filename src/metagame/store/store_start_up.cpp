/*
 * Connects the cosmetics, the store and the surrounding scene at start-up. OnCreate subscribes to
 * the game manager and ties the drag hint to the store; StartSubsystems later initializes the
 * cosmetics, then the store that reads them, and finally ties the popups and start upgrades to it.
 * From then on the store's open and close events drive everything here.
 */
#include "metagame/store/store_start_up.h"

#include "engine/scene/required_fields.h"
#include "framework/camera/camera_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "metagame/cosmetics/level_cosmetic_hooks.h"
#include "metagame/offers/level_offer_hooks.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/upgrades/start_upgrade_button.h"

namespace metagame {

void StoreStartUp::OnCreate() {
    // The subscription has to exist before the game manager raises the event, or neither the
    // cosmetics nor the store is initialized from here.
    if (auto* game = engine::FindInScene<framework::GameManager>(engine::Include::Inactive))
        game->OnStartSubsystems.Subscribe(this, &StoreStartUp::StartSubsystems);
    if (storeManager) HideHintWhileOpen(*storeManager);
}

void StoreStartUp::StartSubsystems() {
    if (!cosmeticManager) return;
    auto* game = framework::Singleton::Get<framework::GameManager>();
    // Static, so that a reference to it stays valid after this method returns.
    static const framework::ResourceContainer NoResources;
    const framework::ResourceContainer& resources = game ? game->resourceContainer : NoResources;
    cosmeticManager->Initialize(game, resources);
    if (auto* offers = engine::FindInScene<LevelOfferHooks>(engine::Include::Inactive))
        offers->checkCostumePreview = []() -> PopupBase* {
            // Looked up at each call, not when the hook is installed, so the hooks current at that
            // moment answer; with none there is no popup.
            LevelCosmeticHooks* hooks = LevelCosmeticHooks::Current();
            return hooks ? hooks->CheckCostumePreview() : nullptr;
        };
    if (!storeManager) return;
    storeManager->Initialize(game, resources, framework::Singleton::Get<framework::CameraManager>(), *cosmeticManager);
    // Initialize raises OnStoreClose once itself. Subscribing after it keeps that first close from
    // reaching the popups and the start upgrades.
    CoverWhileOpen(*storeManager);
}

void StoreStartUp::CoverWhileOpen(StoreUIManager& store) {
    // The store covers the popups, the pre-run offer among them, and the start upgrades while it is open.
    auto* found = engine::FindInScene<PopupManager>(engine::Include::Inactive);
    if (!found) return;
    engine::Ref<PopupManager> popups = *found;
    store.OnStoreOpen.Subscribe(this, [popups] {
        if (!popups) return;
        popups->OnStoreOpened();
        if (popups->miniOfferSpawnTransform) popups->miniOfferSpawnTransform->SetActive(false);
        if (auto* panel = framework::Singleton::Get<StartUpgradeManager>()) panel->Close();
    });
    store.OnStoreClose.Subscribe(this, [popups] {
        if (!popups) return;
        popups->OnStoreClosed();
        if (popups->miniOfferSpawnTransform) popups->miniOfferSpawnTransform->SetActive(true);
        const auto* state = framework::GameStateHandler::Instance();
        // The store puts the previous game state back before it raises OnStoreClose, so this sees
        // the state from before the store opened. The upgrades return only if the run has not left
        // Init.
        if (state && state->CurrentState() == framework::GameState::Init)
            if (auto* panel = framework::Singleton::Get<StartUpgradeManager>()) panel->Open();
    });
}

void StoreStartUp::HideHintWhileOpen(StoreUIManager& store) {
    if (!dragHint) return;
    engine::Ref<engine::GameObject> hint = dragHint;
    store.OnStoreOpen.Subscribe(this, [hint] {
        if (hint) hint->SetActive(false);
    });
    store.OnStoreClose.Subscribe(this, [hint] {
        const auto* state = framework::GameStateHandler::Instance();
        // Subscribed from OnCreate, this also hears the close raised while the store initializes,
        // and then shows the hint only if the game is in Init.
        if (hint && state && state->CurrentState() == framework::GameState::Init) hint->SetActive(true);
    });
}

namespace {

const engine::Requires<StoreStartUp> storeStartUpNeeds([](const StoreStartUp& startUp, engine::RequiredFields& field) {
    field("cosmeticManager", startUp.cosmeticManager);
    field("storeManager", startUp.storeManager);
});

}  // namespace

}  // namespace metagame
