/*
 * Shows a preview model for the item selected in the store. After StartDelay it subscribes to the
 * store's selection and shows the current costume; a selection then goes through ShowBlueprint,
 * which replaces what stood there. An accessory is shown together with the worn costume, so two
 * objects are tracked for removal.
 */
#include "metagame/store/store_cosmetic_controller.h"

#include "engine/scene/required_fields.h"
#include "framework/registry/singleton.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/store/store_ui_manager.h"

namespace metagame {

void StoreCosmeticController::OnStart() {
    engine::CallAfter(this, StartDelay, &StoreCosmeticController::InvokedStart);
}

void StoreCosmeticController::InvokedStart() {
    if (StoreUIManager* store = StoreUIManager::Instance())
        store->OnSelect.Subscribe(this, &StoreCosmeticController::StoreUIManagerOnOnSelect);
    if (const CosmeticManager* cosmetics = framework::Singleton::Get<CosmeticManager>())
        if (const CostumeData* costume = cosmetics->GetCurrentCostumeData())
            ShowBlueprint(costume->shopBlueprint, false);
}

void StoreCosmeticController::ShowBlueprint(std::string_view blueprint, bool isAccessory) {
    if (_shown) _shown->Destroy();
    if (_wearer) _wearer->Destroy();
    // Cleared at once, because Create may return null and leave nothing to show.
    _shown = {};
    _wearer = {};
    // Without a parent set, the models hang under this object.
    engine::GameObject& parent = targetParent ? *targetParent : Object();
    if (isAccessory) ShowWearer(parent);
    CosmeticObject* created = CosmeticBlueprints::Create(blueprint, parent);
    if (!created) return;
    engine::GameObject& shown = created->Object();
    _shown = shown;
    if (!isAccessory) return;
    // Multiplies the model's own scale, so blueprints of different sizes keep their proportions.
    shown.SetLocalScale(shown.LocalScale() * AccessoryScale);
    shown.SetLocalPosition(AccessoryOffset);
}

void StoreCosmeticController::ShowWearer(engine::GameObject& parent) {
    const CosmeticManager* cosmetics = framework::Singleton::Get<CosmeticManager>();
    const CostumeData* worn = cosmetics ? cosmetics->GetCurrentCostumeData() : nullptr;
    // With no current costume the accessory stands alone.
    if (!worn) return;
    if (CosmeticObject* wearer = CosmeticBlueprints::Create(worn->shopBlueprint, parent)) _wearer = wearer->Object();
}

void StoreCosmeticController::StoreUIManagerOnOnSelect(CosmeticData& item, bool isAccessory) {
    // Both flags count: showed without unlocked picks the silhouette, while an item not yet showed
    // gets its normal blueprint.
    const bool isLocked = item.flags.showed && !item.flags.unlocked;
    ShowBlueprint(isLocked ? item.siluetShopBlueprint : item.shopBlueprint, isAccessory);
}

namespace {

const engine::Requires<StoreCosmeticController>
    storeCosmeticControllerNeeds([](const StoreCosmeticController& controller, engine::RequiredFields& field) {
        field("targetParent", controller.targetParent);
    });

}  // namespace

}  // namespace metagame
