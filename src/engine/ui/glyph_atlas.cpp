/*
 * Packs glyph images left to right in rows: `Place` reserves the room and `Write` copies the
 * pixels there. Both raise the version when they change the texture.
 */
#include "engine/ui/glyph_atlas.h"

#include <cstring>
#include <optional>

namespace engine {

GlyphAtlas& GlyphAtlas::Get() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static GlyphAtlas& atlas = *new GlyphAtlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : _texels(static_cast<std::size_t>(Width) * _height, 0) {}

std::optional<glm::ivec2> GlyphAtlas::Place(glm::ivec2 size) {
    if (size.x + 2 * Padding > Width) return std::nullopt;
    // A new row starts below the tallest image of the last one.
    if (_cursor.x + size.x + Padding > Width) {
        _cursor = {Padding, _cursor.y + _rowHeight + Padding};
        _rowHeight = 0;
    }
    while (_cursor.y + size.y + Padding > _height) {
        if (_height * 2 > LargestHeight) return std::nullopt;
        _height *= 2;
        // The width stays fixed, so texels already written keep their offsets.
        _texels.resize(static_cast<std::size_t>(Width) * _height, 0);
        ++_version;
    }
    const glm::ivec2 at = _cursor;
    _cursor.x += size.x + Padding;
    _rowHeight = std::max(_rowHeight, size.y);
    return at;
}

void GlyphAtlas::Write(glm::ivec2 at, glm::ivec2 size, std::span<const std::uint8_t> rows, int pitch) {
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&_texels[static_cast<std::size_t>(at.y + y) * Width + at.x],
                    rows.data() + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(size.x));
    ++_version;
}

}  // namespace engine
