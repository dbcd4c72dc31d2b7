/*
 * Opens typefaces with FreeType and turns their characters into distance field images in the
 * shared glyph atlas. `Load` keeps one font per asset name, and `GlyphOf` renders a character on
 * its first request and answers from the font's map afterwards. Metrics and kerning come in font
 * units and are scaled to pixels of `FieldSize`, the size at which glyphs are rendered.
 */
#include "engine/ui/font.h"

#include "engine/core/files.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/ui/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view HeavyAsset = "fonts/LeagueSpartan-ExtraBold.otf";
constexpr std::string_view PlainAsset = "fonts/LeagueSpartan-Medium.otf";
/// Shown for a character that the font lacks: the font's own missing glyph is blank.
constexpr char32_t MissingCharacter = U'?';

struct Library {
    FT_Library handle = nullptr;

    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType cannot start");
        FT_Int spread = Font::Spread;
        // FreeType has one field renderer for outlines and another for bitmaps; both get the same
        // spread, so the field reaches equally far whichever runs.
        FT_Property_Set(handle, "sdf", "spread", &spread);
        FT_Property_Set(handle, "bsdf", "spread", &spread);
    }
};

std::vector<std::uint8_t> PositioningTable(FT_Face face) {
    FT_ULong length = 0;
    // A null buffer asks only for the length; the second call fills the table. A font without this
    // table gives an empty one.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return table;
}

}  // namespace

struct Font::Face {
    // FreeType reads from this memory without copying it, so it must outlive `handle`. The
    // destructor body closes the face before the members are freed.
    std::string bytes;
    FT_Face handle = nullptr;

    ~Face() {
        // The handle is still null when the constructor throws because the bytes are no font.
        if (handle) FT_Done_Face(handle);
    }
};

Font& Font::Load(std::string_view assetName) {
    auto& fonts = Immortal<std::map<std::string, std::unique_ptr<Font>, std::less<>>>();
    if (const auto found = fonts.find(assetName); found != fonts.end()) return *found->second;
    // Built before the map is touched, so a throw leaves no entry behind. The `unique_ptr` keeps
    // the font's address fixed as the map grows.
    auto font = std::unique_ptr<Font>(new Font(std::string(assetName), ReadAsset(assetName)));
    return *fonts.emplace(std::string(assetName), std::move(font)).first->second;
}

Font& Font::Heavy() {
    return Load(HeavyAsset);
}

Font& Font::Plain() {
    Font& plain = Load(PlainAsset);
    // A bold face that was set earlier is kept.
    if (!plain.bold) plain.bold = &Heavy();
    return plain;
}

Font::Font(std::string name, const std::string& bytes) : _name(std::move(name)), _face(std::make_unique<Face>()) {
    _face->bytes = bytes;
    const auto* data = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
    if (FT_New_Memory_Face(Immortal<Library>().handle, data, static_cast<FT_Long>(_face->bytes.size()), 0,
                           &_face->handle) != 0)
        throw std::runtime_error(fmt::format("{} is not a font", _name));
    FT_Face face = _face->handle;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(FieldSize));
    // With 1000 units to the em a unit is 0.064 pixels, so an ascender of 700 becomes 44.8.
    _unitsToPixels = FieldSize / static_cast<float>(face->units_per_EM);
    _ascender = static_cast<float>(face->ascender) * _unitsToPixels;
    _descender = static_cast<float>(face->descender) * _unitsToPixels;
    _lineHeight = static_cast<float>(face->height) * _unitsToPixels;
    _kerning = PairKerning(PositioningTable(face));
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    if (const auto found = _glyphs.find(character); found != _glyphs.end()) return found->second;
    FT_Face face = _face->handle;
    Glyph glyph{.index = FT_Get_Char_Index(face, character)};
    // Index 0 means that the font lacks the character.
    if (glyph.index == 0) glyph.index = FT_Get_Char_Index(face, MissingCharacter);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // FreeType counts advances in 64ths of a pixel: 2240 is 35 pixels.
        glyph.advance = static_cast<float>(slot->advance.x) / 64;
        // A space has an outline without points: it keeps its advance but takes no room in the
        // atlas.
        const bool blank = slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0;
        if (!blank && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0 && slot->bitmap.width > 0) {
            const FT_Bitmap& bitmap = slot->bitmap;
            const glm::ivec2 size(bitmap.width, bitmap.rows);
            if (const auto at = GlyphAtlas::Get().Place(size)) {
                GlyphAtlas::Get().Write(
                    *at, size, {bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}, bitmap.pitch);
                glyph.texels = Rect::FromSize(*at, size);
                glyph.quadSize = size;
                // `bitmap_top` is the height of the top row above the baseline, and y runs upwards
                // here: a top of 40 with 50 rows puts the lower edge at -10.
                glyph.quadMin = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - size.y)};
            } else {
                Log::Warning("The glyph atlas is full: U+{:04X} of {} is left blank",
                             static_cast<std::uint32_t>(character), _name);
            }
        }
    }
    // Failures are stored as well, so a glyph that found no room is neither tried nor reported
    // again. References into an `unordered_map` survive its growth.
    return _glyphs[character] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(_kerning.Adjustment(left.index, right.index)) * _unitsToPixels;
}

}  // namespace engine
