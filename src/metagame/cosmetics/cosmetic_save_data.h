#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "framework/save/active_save_data.h"

#include <optional>
#include <string>
#include <vector>

namespace metagame {

/// The player's cosmetics, in a file of their own beside the progress record. Each list element is one whole saved
/// entry of the cosmetic encoder. The file holds the members in this order.
struct CosmeticSaveData {
    std::vector<std::string> CostumeList;
    std::string CurrentCostume;  ///< A costume's name; empty before one is chosen.
    std::vector<std::string> AccessoryList;
    std::string CurrentAccessory;
    /// The shown level number of the last scheduled unlock; one outside the shown numbers reads as a missing one.
    int LastUnlockedCosmeticLevel = 0;

    void Fields(engine::JsonFields& field) {
        field("CostumeList", CostumeList)("CurrentCostume", CurrentCostume)("AccessoryList", AccessoryList)(
            "CurrentAccessory", CurrentAccessory)
            .Within("LastUnlockedCosmeticLevel", LastUnlockedCosmeticLevel, 0,
                    framework::ActiveSaveData::MostLevelNumber + 1);
    }
};

/// Writes and reads the cosmetic record as one JSON file in the data folder, UTF-8 with a byte-order mark. Owned by
/// the cosmetic manager.
class CosmeticLocalDiskSaveManager {
public:
    static constexpr std::string_view FileName = "CosmeticSaveFile.halvex";

    static engine::Path GetInGameSaveDataPath() { return engine::DataFolder() / FileName; }

    /// Replaces the whole file, or leaves the old one and throws.
    void Save(const CosmeticSaveData& data) const;
    /// Nothing when there is no file. One that cannot be read is set aside under another name, and nothing is given.
    std::optional<CosmeticSaveData> Load() const;
};

}  // namespace metagame
