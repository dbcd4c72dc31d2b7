#pragma once

#include "engine/core/json.h"
#include "metagame/cosmetics/cosmetic_flags.h"

#include <string>
#include <vector>

namespace metagame {

/// The store's tabs.
enum class CosmeticType { Skin = 0, Costume = 1, Accessory = 2 };

/// One item of the cosmetic catalogue. Models are named: the content's views turn a name into its builder.
struct CosmeticData {
    std::string cosmeticName;  ///< Unique within its list; holds neither "," nor "/".
    std::string cosmeticBlueprint;
    std::string storeName;
    std::string storeDescription;
    std::string shopBlueprint;
    std::string siluetShopBlueprint;
    std::string cosmeticSprite;  ///< Icon names under assets/icons.
    std::string siluetSprite;
    std::string outlineSprite;
    int cost = 0;  ///< Coins.
    CosmeticFlags flags;
    bool endGameReward = false;
    int endGameRewardOrder = 0;  ///< The level number at which a scheduled item unlocks.

    virtual ~CosmeticData() = default;
    const std::string& CosmeticID() const { return cosmeticName; }
    virtual CosmeticType Kind() const = 0;

    void Fields(engine::JsonFields& field);
};

struct CostumeData : CosmeticData {
    std::string description;
    std::string collectableParticleBlueprint;
    std::string collectableCollectParticle;  ///< The particle preset played on collecting while worn.

    CosmeticType Kind() const override { return CosmeticType::Costume; }
    void Fields(engine::JsonFields& field);
};

struct AccessoryData : CosmeticData {
    bool isCreated = true;  ///< False: no model on the ball.

    CosmeticType Kind() const override { return CosmeticType::Accessory; }
    void Fields(engine::JsonFields& field);
};

void ReadJson(const engine::JsonSource& source, CosmeticFlags& flags);
engine::Json WriteJson(const CosmeticFlags& flags, const engine::JsonFields&);

/// The costumes of the catalogue, with the owned default.
struct CostumeContainer {
    std::vector<CostumeData> costumeDataList;
    std::string defaultCostumeData;  ///< The default costume, by name: a member of the list, owned from the start.

    const std::vector<CostumeData>& DataList() const { return costumeDataList; }
    const std::string& DefaultName() const { return defaultCostumeData; }
    const CostumeData* Default() const;
    /// The built-in remote property text: every item's remote entry, in list order.
    std::string SetAndGetLocalRemoteKey() const;

    void Fields(engine::JsonFields& field) {
        field.Required("items", costumeDataList).Required("default", defaultCostumeData);
    }
};

/// The accessories of the catalogue, with the owned default.
struct AccessoryContainer {
    std::vector<AccessoryData> accessoryDataList;
    std::string defaultAccessoryData;  ///< The default accessory, by name: a member of the list, owned from the start.

    const std::vector<AccessoryData>& DataList() const { return accessoryDataList; }
    const std::string& DefaultName() const { return defaultAccessoryData; }
    const AccessoryData* Default() const;
    std::string SetAndGetLocalRemoteKey() const;

    void Fields(engine::JsonFields& field) {
        field.Required("items", accessoryDataList).Required("default", defaultAccessoryData);
    }
};

/// The whole catalogue, as assets/cosmetics.json has it.
struct CosmeticResources {
    CostumeContainer costumeContainer;
    AccessoryContainer accessoryContainerContainer;

    /// Every costume's and then every accessory's end-game reward entry.
    std::string SetAndGetLocalEndGameRemoteKey() const;
    /// Reads and checks the catalogue; throws with the file and field named.
    static CosmeticResources Load(const engine::Path& path);

    void Fields(engine::JsonFields& field) {
        field.Required("costumes", costumeContainer).Required("accessories", accessoryContainerContainer);
    }
};

}  // namespace metagame
