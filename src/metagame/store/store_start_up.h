#pragma once

#include "metagame/store/store_ui_manager.h"

namespace metagame {

/// Starts the cosmetics and the store when the game manager starts its subsystems, and ties the store to the rest of
/// the scene: the popups, the pre-run offer and the start upgrades hide while it is open, and so does the drag hint.
class StoreStartUp : public engine::Component {
public:
    engine::Ref<CosmeticManager> cosmeticManager;
    engine::Ref<StoreUIManager> storeManager;
    /// The run's drag hint, which waits under the store; none when unset.
    engine::Ref<engine::GameObject> dragHint;

private:
    void OnCreate() override;
    void StartSubsystems();
    void CoverWhileOpen(StoreUIManager& store);
    void HideHintWhileOpen(StoreUIManager& store);
};

}  // namespace metagame
