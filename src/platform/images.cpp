/*
 * Re-encodes image bytes as a PNG file; a FileError from either step becomes an empty result,
 * while other exceptions reach the caller.
 */
#include "platform/images.h"

#include "engine/render/image.h"

namespace platform {

std::optional<ImageSize> SaveAsPng(std::string_view imageBytes, const engine::Path& path) {
    try {
        const engine::Image image = engine::DecodeImage(imageBytes, path);
        engine::SavePng(image, path);
        return ImageSize{image.width, image.height};
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

}  // namespace platform
