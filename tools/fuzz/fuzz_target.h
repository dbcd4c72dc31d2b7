#pragma once

#include "engine/core/json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// Each fuzz target defines `LLVMFuzzerTestOneInput`; it is driven by libFuzzer in the fuzz build and by the replay
/// program in the others.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Reads a record as its file or peer would hand it over. Refusing the text is fine; once read, the record must write
/// and read back without complaint, since the game saves what it loaded. Gives what was read.
template <engine::Record T>
std::optional<T> ReadRecord(std::string_view text) {
    T record;
    try {
        record = engine::FromJsonText<T>(text);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    const std::string written = engine::ToJsonText(record);
    (void)engine::FromJsonText<T>(written);
    return record;
}

}  // namespace fuzz
