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

}  // namespace test
