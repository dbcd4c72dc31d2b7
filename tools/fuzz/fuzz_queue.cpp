// The SDK's queue file, which outlives the process.
#include "fuzz_target.h"
#include "publisher/requests/tundrel_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadRecord<publisher::QueueData>(fuzz::AsText(data, size));
    return 0;
}
