// The backend's open response, and its loggable form.
#include "fuzz_target.h"
#include "publisher/core/open_response.h"

// Text refused with a JsonError ends quietly. Once a response is accepted, the steps after it
// stand outside the try, so a JsonError from reading it back escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    publisher::OpenResponse response;
    try {
        response = engine::FromJsonText<publisher::OpenResponse>(fuzz::AsText(data, size));
    } catch (const engine::JsonError&) {
        return 0;
    }
    (void)response.ToLoggableJson();
    (void)engine::FromJsonText<publisher::OpenResponse>(engine::ToJsonText(response));
    return 0;
}
