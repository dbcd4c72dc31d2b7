#include "metagame/cosmetics/cosmetic_data.h"

#include "engine/core/files.h"
#include "metagame/cosmetics/cosmetic_encoder.h"

#include <fmt/format.h>
#include <set>

namespace metagame {

void CosmeticData::Fields(engine::JsonFields& field) {
    field.Required("name", cosmeticName)("model", cosmeticBlueprint)("storeName", storeName)(
        "storeDescription", storeDescription)("shopModel", shopBlueprint)("silhouetteShopModel", siluetShopBlueprint)(
        "icon", cosmeticSprite)("silhouetteIcon", siluetSprite)("outlineIcon", outlineSprite)("cost", cost)(
        "flags", flags)("endGameReward", endGameReward)("endGameRewardOrder", endGameRewardOrder);
    field.Check("name", cosmeticName.find_first_of(",/") == std::string::npos && !cosmeticName.empty(),
                "must be non-empty and hold neither \",\" nor \"/\"");
}

void CostumeData::Fields(engine::JsonFields& field) {
    CosmeticData::Fields(field);
    field("description", description)("collectParticleModel", collectableParticleBlueprint)("collectParticle",
                                                                                            collectableCollectParticle);
}

void AccessoryData::Fields(engine::JsonFields& field) {
    CosmeticData::Fields(field);
    field("isCreated", isCreated);
}

namespace {

/// The flags in their fixed order, by the names the catalogue uses.
template <class Flags, class Visit>
void EachFlag(Flags& flags, Visit visit) {
    visit("allowed", flags.allowed);
    visit("purchased", flags.purchased);
    visit("eventBased", flags.eventBased);
    visit("available", flags.available);
    visit("showed", flags.showed);
    visit("unlocked", flags.unlocked);
    visit("free", flags.free);
    visit("rewarded", flags.rewarded);
    visit("priced", flags.priced);
}

}  // namespace

void ReadJson(const engine::JsonSource& source, CosmeticFlags& flags) {
    source.Expect(source.json.is_object(), "must be an object of flags");
    EachFlag(flags, [&](std::string_view name, bool& flag) {
        if (const auto found = source.json.find(name); found != source.json.end())
            engine::ReadJson(source.Member(name, *found), flag);
    });
    if (source.isStrict)
        for (const auto& [name, value] : source.json.items()) {
            bool isKnown = false;
            EachFlag(flags, [&](std::string_view known, bool&) { isKnown = isKnown || known == name; });
            source.Member(name, value).Expect(isKnown, "is not a flag");
        }
}

engine::Json WriteJson(const CosmeticFlags& flags, const engine::JsonFields&) {
    engine::Json json = engine::Json::object();
    EachFlag(flags, [&](std::string_view name, const bool& flag) { json[std::string(name)] = flag; });
    return json;
}

template <class T>
std::string CosmeticContainer<T>::SetAndGetLocalRemoteKey() const {
    std::string text;
    for (const T& item : dataList)
        text += CosmeticEncoder::GetRemoteVariationKey(item.cosmeticName, item.flags, item.cost);
    return text;
}

template struct CosmeticContainer<CostumeData>;
template struct CosmeticContainer<AccessoryData>;

std::string CosmeticResources::SetAndGetLocalEndGameRemoteKey() const {
    std::string text;
    const auto add = [&](const CosmeticData& item) {
        text += CosmeticEncoder::GetVariationEndGameRewardKey(item.cosmeticName, item.endGameReward,
                                                              item.endGameRewardOrder);
    };
    for (const CostumeData& item : costumeContainer.dataList) add(item);
    for (const AccessoryData& item : accessoryContainerContainer.dataList) add(item);
    return text;
}

namespace {

template <class T>
void CheckContainer(const engine::Path& path, std::string_view kind, const CosmeticContainer<T>& container) {
    std::set<std::string> names;
    for (const T& item : container.dataList)
        if (!names.insert(item.cosmeticName).second)
            throw engine::JsonError(
                fmt::format("{}: {}: name {} is used twice", path.string(), kind, item.cosmeticName));
    const T* fallback = container.Default();
    if (!fallback)
        throw engine::JsonError(
            fmt::format("{}: {}.default: {} is not an item", path.string(), kind, container.defaultName));
    if (!fallback->flags.purchased || !fallback->flags.unlocked || !fallback->flags.available)
        throw engine::JsonError(
            fmt::format("{}: {}.default: must be purchased, unlocked and available", path.string(), kind));
}

}  // namespace

CosmeticResources CosmeticResources::Load(const engine::Path& path) {
    auto resources = engine::ReadHandWrittenJson<CosmeticResources>(path);
    CheckContainer(path, "costumes", resources.costumeContainer);
    CheckContainer(path, "accessories", resources.accessoryContainerContainer);
    return resources;
}

}  // namespace metagame
