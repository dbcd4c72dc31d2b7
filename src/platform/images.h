#pragma once

#include "engine/core/files.h"

#include <optional>
#include <string_view>

namespace platform {

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// Decodes an image of any common format and writes it as PNG. Nothing when the bytes are no image or the file cannot
/// be written.
std::optional<ImageSize> SaveAsPng(std::string_view imageBytes, const engine::Path& path);

}  // namespace platform
