/*
 * Fills a resource container in one call: the cosmetics are read from their JSON file into shared,
 * read-only data, and the particle effects come from the effect catalogue.
 */
#include "content/scene/game_resources.h"

#include "content/effects/effect_catalogue.h"
#include "engine/core/files.h"
#include "metagame/cosmetics/cosmetic_data.h"

namespace content {

framework::ResourceContainer GameResources() {
    framework::ResourceContainer resources;
    resources.cosmeticResources = std::make_shared<const metagame::CosmeticResources>(
        metagame::CosmeticResources::Load(engine::AssetPath("cosmetics.json")));
    resources.particleContainer = EffectCatalogue();
    return resources;
}

}  // namespace content
