// The progress record file, as the save manager reads it from the data folder.
#include "framework/save/active_save_data.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadRecord<framework::ActiveSaveData>(fuzz::AsText(data, size));
    return 0;
}
