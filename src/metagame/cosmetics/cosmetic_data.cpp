/*
 * Reads the cosmetics catalogue from JSON, checks it, and builds text keys from its items. Load
 * parses the file and then checks both containers, throwing a JsonError before a faulty catalogue
 * can reach the caller. Costumes and accessories share the base fields and the flag list, and
 * templates let both kinds use the same lookup, key and checking code. The key methods join the
 * encoder's text for the items in list order.
 */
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
    // A name such as "hat/red" or an empty one is refused as the item is read.
    field.Check("name", cosmeticName.find_first_of(",/") == std::string::npos && !cosmeticName.empty(),
                "must be non-empty and hold neither \",\" nor \"/\"");
}

void CostumeData::Fields(engine::JsonFields& field) {
    // The shared fields come first, so a costume is held to the same name rule as other cosmetics.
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
    // Reading, the check for unknown names and writing all walk this one list, so a flag added
    // here takes part in all three, and one left out is refused by strict reading.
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
        // A flag missing from the object keeps the value it already had, so a catalogue entry need
        // name only the flags that differ from the defaults.
        if (const auto found = source.json.find(name); found != source.json.end())
            engine::ReadJson(source.Member(name, *found), flag);
    });
    // Strict sources also refuse names outside the list, so that a misspelling such as "purchesed"
    // fails instead of being passed over.
    if (source.isStrict)
        for (const auto& [name, value] : source.json.items()) {
            bool isKnown = false;
            EachFlag(flags, [&](std::string_view known, bool&) { isKnown = isKnown || known == name; });
            source.Member(name, value).Expect(isKnown, "is not a flag");
        }
}

engine::Json WriteJson(const CosmeticFlags& flags, const engine::JsonFields&) {
    engine::Json json = engine::Json::object();
    // False flags are written too, so reading the result back sets all of them, whatever the
    // target held before.
    EachFlag(flags, [&](std::string_view name, const bool& flag) { json[std::string(name)] = flag; });
    return json;
}

namespace {

template <class T>
const T* NamedIn(const std::vector<T>& list, const std::string& name) {
    // Gives the first match as a pointer into the list, valid until the list changes, or null when
    // no item has the name.
    for (const T& item : list)
        if (item.cosmeticName == name) return &item;
    return nullptr;
}

template <class T>
std::string RemoteKeyOf(const std::vector<T>& list) {
    std::string text;
    // Items are joined in list order with nothing added between them here, so reordering the
    // catalogue changes the key.
    for (const T& item : list) text += CosmeticEncoder::GetRemoteVariationKey(item.cosmeticName, item.flags, item.cost);
    return text;
}

}  // namespace

const CostumeData* CostumeContainer::Default() const {
    // Null when the default name matches no item; a catalogue that came through Load has passed
    // the check for that.
    return NamedIn(costumeDataList, defaultCostumeData);
}

std::string CostumeContainer::SetAndGetLocalRemoteKey() const {
    return RemoteKeyOf(costumeDataList);
}

const AccessoryData* AccessoryContainer::Default() const {
    return NamedIn(accessoryDataList, defaultAccessoryData);
}

std::string AccessoryContainer::SetAndGetLocalRemoteKey() const {
    return RemoteKeyOf(accessoryDataList);
}

std::string CosmeticResources::SetAndGetLocalEndGameRemoteKey() const {
    std::string text;
    const auto add = [&](const CosmeticData& item) {
        text += CosmeticEncoder::GetVariationEndGameRewardKey(item.cosmeticName, item.endGameReward,
                                                              item.endGameRewardOrder);
    };
    // Costumes go before accessories, and that order is part of the resulting text.
    for (const CostumeData& item : costumeContainer.costumeDataList) add(item);
    for (const AccessoryData& item : accessoryContainerContainer.accessoryDataList) add(item);
    return text;
}

namespace {

template <class Container>
void CheckContainer(const engine::Path& path, std::string_view kind, const Container& container) {
    // The set belongs to one call, so names must be unique within a container, while a costume and
    // an accessory may share one.
    std::set<std::string> names;
    for (const auto& item : container.DataList())
        if (!names.insert(item.cosmeticName).second)
            throw engine::JsonError(
                fmt::format("{}: {}: name {} is used twice", path.string(), kind, item.cosmeticName));
    const auto* fallback = container.Default();
    if (!fallback)
        throw engine::JsonError(
            fmt::format("{}: {}.default: {} is not an item", path.string(), kind, container.DefaultName()));
    // The default is what remains when nothing else is chosen, so it has to be usable from the
    // start: a default with any of these three flags off is refused.
    if (!fallback->flags.purchased || !fallback->flags.unlocked || !fallback->flags.available)
        throw engine::JsonError(
            fmt::format("{}: {}.default: must be purchased, unlocked and available", path.string(), kind));
}

}  // namespace

CosmeticResources CosmeticResources::Load(const engine::Path& path) {
    auto resources = engine::ReadHandWrittenJson<CosmeticResources>(path);
    // The checks need the complete lists, so they run after parsing; the costumes' first fault is
    // thrown before the accessories are looked at.
    CheckContainer(path, "costumes", resources.costumeContainer);
    CheckContainer(path, "accessories", resources.accessoryContainerContainer);
    return resources;
}

}  // namespace metagame
