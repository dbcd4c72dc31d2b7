#pragma once

#include "engine/ui/kerning.h"
#include "engine/ui/rect.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A glyph's place in the atlas and its metrics, in pixels of the font's `FieldSize`.
struct Glyph {
    std::uint32_t index = 0;  ///< In the font.
    Rect texels;              ///< In the atlas, from its top left; empty for a blank glyph.
    Vec2 quadMin{0};          ///< Of the field's image, from the pen on the baseline.
    Vec2 quadSize{0};
    float advance = 0;
};

/// A typeface drawn from signed distance fields: crisp and outlined at any size from one image per glyph.
class Font {
public:
    static constexpr float FieldSize = 64;  ///< Pixels of an em in the atlas.
    static constexpr int Spread = 10;       ///< Atlas pixels of distance that the field holds each side of an edge.

    /// From `assets/`, once per process. Throws when it is missing or no font.
    static Font& Load(std::string_view assetName);
    /// The heavy face, for titles, buttons and numbers.
    static Font& Heavy();
    /// The plain face, for body text. Its bold is the heavy face.
    static Font& Plain();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Name() const { return _name; }
    /// Puts it into the atlas when first asked for. A character that the font lacks shows as a question mark.
    const Glyph& GlyphOf(char32_t character);
    /// Atlas pixels to add between two glyphs.
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// Atlas pixels from one baseline to the next, above the baseline and below it (negative).
    float LineHeight() const { return _lineHeight; }
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }

    /// What `<b>` switches to; this face itself when unset.
    Font* bold = nullptr;

private:
    struct Face;
    explicit Font(std::string name, const std::string& bytes);

    std::string _name;
    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
    PairKerning _kerning;
    float _unitsToPixels = 1;
    float _lineHeight = 0;
    float _ascender = 0;
    float _descender = 0;
};

}  // namespace engine
