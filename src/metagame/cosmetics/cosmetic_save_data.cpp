/*
 * Writes the cosmetic record as JSON text behind a byte-order mark and reads it back from the same
 * path, leaving the file handling to the engine's helpers.
 */
#include "metagame/cosmetics/cosmetic_save_data.h"

#include "framework/save/local_disk_save_manager.h"

namespace metagame {

void CosmeticLocalDiskSaveManager::Save(const CosmeticSaveData& data) const {
    engine::ReplaceFile(GetInGameSaveDataPath(),
                        std::string(framework::LocalDiskSaveManager::ByteOrderMark) + engine::ToJsonText(data));
}

std::optional<CosmeticSaveData> CosmeticLocalDiskSaveManager::Load() const {
    return engine::LoadJsonFile<CosmeticSaveData>(GetInGameSaveDataPath());
}

}  // namespace metagame
