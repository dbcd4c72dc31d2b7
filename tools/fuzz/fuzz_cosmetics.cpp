// The cosmetic file as the cosmetic manager reads it, and the short texts of its entries and of the shop's remote
// values, as the encoder decodes them.
#include "fuzz_target.h"
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_save_data.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    // The reward schedule counts levels from the last unlock: whatever loads is a level a record can show.
    const auto record = fuzz::ReadRecord<metagame::CosmeticSaveData>(text);
    if (record && (record->LastUnlockedCosmeticLevel < 0 ||
                   record->LastUnlockedCosmeticLevel > framework::ActiveSaveData::MostLevelNumber + 1))
        std::abort();
    using metagame::CosmeticEncoder;
    (void)CosmeticEncoder::GetCosmeticFlags(text);
    (void)CosmeticEncoder::GetRemoteCosmeticFlags(text);
    (void)CosmeticEncoder::GetRemoteCosmeticCost(text);
    (void)CosmeticEncoder::TryGetVariationOrder(text);
    return 0;
}
