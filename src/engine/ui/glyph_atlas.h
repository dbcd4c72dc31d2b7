#pragma once

#include "engine/ui/rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// One single-channel texture that holds the distance fields of every glyph drawn so far, of every font. Glyphs come
/// in when first asked for. It grows taller when full; the drawing code uploads it again when `Version` changes.
class GlyphAtlas {
public:
    static constexpr int Width = 1024;
    static constexpr int LargestHeight = 4096;

    static GlyphAtlas& Get();

    /// The place of a new image of that size, in texels, or nothing when even the tallest atlas is full.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Write(glm::ivec2 at, glm::ivec2 size, std::span<const std::uint8_t> rows, int pitch);

    int Height() const { return _height; }
    /// Row by row from the top.
    std::span<const std::uint8_t> Texels() const { return _texels; }
    std::uint32_t Version() const { return _version; }
    /// Texels to the 0 to 1 of a texture coordinate. They change when it grows.
    Vec2 TexelSize() const { return {1.0f / Width, 1.0f / static_cast<float>(_height)}; }

private:
    GlyphAtlas();

    static constexpr int Padding = 1;

    int _height = 512;
    std::vector<std::uint8_t> _texels;
    glm::ivec2 _cursor{Padding, Padding};
    int _rowHeight = 0;
    std::uint32_t _version = 1;
};

}  // namespace engine
