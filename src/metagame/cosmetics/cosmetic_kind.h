#pragma once

#include "metagame/cosmetics/cosmetic_manager.h"

#include <string>
#include <string_view>
#include <vector>

namespace metagame {

/// What the store needs of one kind of cosmetic: its list, its worn item, its tab and the words that name it. Every
/// kind has one; the store's tabs, buttons and actions take theirs from it, so a kind without one does not compile.
template <class T>
struct CosmeticKind;

template <>
struct CosmeticKind<CostumeData> {
    static constexpr CosmeticType type = CosmeticType::Costume;
    static constexpr std::string_view name = "costume";  ///< The `type` of the store's events.
    static constexpr std::string_view tab = "costumes";  ///< The tab's button is `store_tab_` and this.
    static constexpr std::string_view caption = "COSTUMES";
    static constexpr std::string_view useEvent = "store_use_costume";
    static constexpr std::string_view remoteKey = "v1_shop_costume_property";  ///< Of the remote flags' text.

    static std::vector<CostumeData*> List(const CosmeticManager& manager) { return manager.GetCostumeDataList(); }
    static const std::string& DefaultName(const CosmeticResources& resources) {
        return resources.costumeContainer.DefaultName();
    }
    static const CostumeData* Worn(const CosmeticManager& manager) { return manager.GetCurrentCostumeData(); }
    static void Wear(CosmeticManager& manager, std::string_view item) { manager.ChangeCurrentCostume(item); }
    static void Purchase(CosmeticManager& manager, CosmeticData& item) { manager.PurchaseCostume(item); }
    /// Shown under the title while the item is selected; null for none.
    static const std::string* Description(const CostumeData& item) { return &item.description; }
};

template <>
struct CosmeticKind<AccessoryData> {
    static constexpr CosmeticType type = CosmeticType::Accessory;
    static constexpr std::string_view name = "accessory";
    static constexpr std::string_view tab = "accessories";
    static constexpr std::string_view caption = "HATS";
    static constexpr std::string_view useEvent = "store_use_accessory";
    static constexpr std::string_view remoteKey = "v1_shop_accessory_property";

    static std::vector<AccessoryData*> List(const CosmeticManager& manager) { return manager.GetAccessoryDataList(); }
    static const std::string& DefaultName(const CosmeticResources& resources) {
        return resources.accessoryContainerContainer.DefaultName();
    }
    static const AccessoryData* Worn(const CosmeticManager& manager) { return manager.GetCurrentAccessoryData(); }
    static void Wear(CosmeticManager& manager, std::string_view item) { manager.ChangeCurrentAccessory(item); }
    static void Purchase(CosmeticManager& manager, CosmeticData& item) { manager.PurchaseAccessory(item); }
    static const std::string* Description(const AccessoryData&) { return nullptr; }
};

}  // namespace metagame
