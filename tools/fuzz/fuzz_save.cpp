// The progress record file, as the save manager reads it from the data folder.
#include "framework/save/active_save_data.h"
#include "fuzz_target.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = fuzz::ReadRecord<framework::ActiveSaveData>(fuzz::AsText(data, size));
    // Whatever loads is a level and a balance the game can show, and win levels from.
    if (record && (record->levelNumber < 0 || record->levelNumber > framework::ActiveSaveData::MostLevelNumber ||
                   record->score < 0))
        std::abort();
    return 0;
}
