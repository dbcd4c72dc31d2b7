#pragma once

#include "engine/core/color.h"
#include "engine/core/files.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// 8-bit RGBA pixels, rows from the bottom up as GL and the screen count them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width × height × 4 bytes.

    Image() = default;
    Image(int width, int height, Color fill = Transparent);

    /// `y` counts from the bottom row.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    bool IsEmpty() const { return width == 0 || height == 0; }
};

/// Throws a `FileError` that names the file when it is missing or not an image.
Image LoadImage(const Path& path);
/// An image of any common format from its bytes; `name` names it in the `FileError` thrown when they are no image.
Image DecodeImage(std::string_view bytes, const Path& name);
/// Rasterises an SVG file at that size in pixels.
Image LoadSvg(const Path& path, int width, int height);
/// Replaces the file whole. Throws a `FileError` on failure.
void SavePng(const Image& image, const Path& path);

}  // namespace engine
