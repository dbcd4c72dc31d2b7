#pragma once

#include "engine/engine.h"
#include "metagame/cosmetics/cosmetic_objects.h"

namespace metagame {

struct CosmeticData;

/// The store's podium: it shows the item selected in the store, as its silhouette while the item is locked. An
/// accessory is shown on the worn costume, so that it reads as something worn.
class StoreCosmeticController : public engine::Component {
public:
    static constexpr double StartDelay = 0.25;  ///< Game seconds, so that the store has built its tabs.
    static constexpr float AccessoryScale = 1.2f;
    static constexpr engine::Vec3 AccessoryOffset{0, 1, 0};

    engine::Ref<engine::GameObject> targetParent;

    engine::GameObject* Shown() const { return _shown.Get(); }
    void ShowBlueprint(std::string_view blueprint, bool isAccessory);
    void StoreUIManagerOnOnSelect(CosmeticData& item, bool isAccessory);

private:
    void OnStart() override;
    void InvokedStart();
    void ShowWearer(engine::GameObject& parent);

    engine::Ref<engine::GameObject> _shown;
    engine::Ref<engine::GameObject> _wearer;
};

}  // namespace metagame
