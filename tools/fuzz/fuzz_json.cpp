// JSON text in general: whatever parses must dump and parse back to the same value.
#include "fuzz_target.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Json json;
    try {
        json = engine::ParseJson(fuzz::AsText(data, size));
    } catch (const engine::JsonError&) {
        return 0;
    }
    const std::string dumped = engine::DumpJson(json);
    if (engine::DumpJson(engine::ParseJson(dumped)) != dumped) std::abort();
    return 0;
}
