#pragma once

#include "framework/data/resource_container.h"
#include "metagame/cosmetics/cosmetic_data.h"

#include <memory>

namespace test {

/// A resource container that holds only the given cosmetic catalogue.
inline framework::ResourceContainer Holding(metagame::CosmeticResources catalogue) {
    framework::ResourceContainer resources;
    resources.cosmeticResources = std::make_shared<const metagame::CosmeticResources>(std::move(catalogue));
    return resources;
}

/// The default costume Plain, and Melon, shown locked and earned with an advertisement, scheduled for `rewardLevel`;
/// the plain accessory Bare.
inline metagame::CosmeticResources MelonScheduledFor(int rewardLevel) {
    constexpr metagame::CosmeticFlags Owned{.allowed = true, .purchased = true, .available = true, .unlocked = true};
    metagame::CosmeticResources resources;
    metagame::CostumeData plain, melon;
    plain.cosmeticName = "Plain";
    plain.flags = Owned;
    melon.cosmeticName = "Melon";
    melon.shopBlueprint = "melon_shop";
    melon.cosmeticSprite = "melon";
    melon.siluetSprite = "melon_shadow";
    melon.flags = {.allowed = true, .available = true, .showed = true, .rewarded = true};
    melon.endGameReward = true;
    melon.endGameRewardOrder = rewardLevel;
    resources.costumeContainer.costumeDataList = {plain, melon};
    resources.costumeContainer.defaultCostumeData = "Plain";
    metagame::AccessoryData bare;
    bare.cosmeticName = "Bare";
    bare.flags = Owned;
    resources.accessoryContainerContainer.accessoryDataList = {bare};
    resources.accessoryContainerContainer.defaultAccessoryData = "Bare";
    return resources;
}

}  // namespace test
