// The cosmetic file as the cosmetic manager reads it, and the short texts of its entries and of the shop's remote
// values, as the encoder decodes them.
#include "fuzz_target.h"
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::ReadRecord<metagame::CosmeticSaveData>(text);
    using metagame::CosmeticEncoder;
    (void)CosmeticEncoder::GetCosmeticFlags(text);
    (void)CosmeticEncoder::GetRemoteCosmeticFlags(text);
    (void)CosmeticEncoder::GetRemoteCosmeticCost(text);
    (void)CosmeticEncoder::TryGetVariationOrder(text);
    return 0;
}
