/*
 * Lays out plain or rich text and draws its glyphs and underlines. Drawing, link lookup and the
 * shown size all go through Layout, which rebuilds its cache only when the string, the rectangle
 * or a setting in the key differs. Link boxes and glyphs stay in the units of the node's
 * rectangle, so a change of the object's scale alone needs no new layout. The text's own colour
 * and its outline are applied while drawing and are not in the key.
 */
#include "engine/ui/text.h"

#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_batch.h"

namespace engine {
namespace {

constexpr int ShrinkSteps = 8;  ///< Halvings of the range of sizes in search of the largest that fits.

}  // namespace

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRichText(text);
    return {TextRun{text, {}}};
}

TextSettings Text::Settings(float size) const {
    return {font ? font : &Font::Heavy(), size, horizontal, vertical, wrap, lineSpacing};
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text) : text;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    // Measures at the full font size, never the shrunk one: layouts use the answer to choose the
    // rectangle, so it must not depend on that rectangle.
    return MeasureText(Runs(), Settings(fontSize), maxWidth);
}

float Text::ShownFontSize() const {
    // Called for its effect, as it brings the cached size up to date.
    Layout();
    return _cache.shownSize;
}

const TextLayout& Text::Layout() const {
    const Key key{font,       Node().LocalRect(), fontSize, minFontSize, lineSpacing,
                  horizontal, vertical,           wrap,     richText,    shrinkToFit};
    if (_cache.shownSize > 0 && _cache.key == key && _cache.text == text) return _cache.layout;
    std::vector<TextRun> runs = Runs();
    const Rect rect = key.rect;
    float size = fontSize;
    const auto fits = [&](float candidate) {
        const Vec2 needed = MeasureText(runs, Settings(candidate), rect.Width());
        // The slack lets a text fit a rectangle made to its exact measure despite rounding.
        return needed.x <= rect.Width() + 0.01f && needed.y <= rect.Height() + 0.01f;
    };
    if (shrinkToFit && !fits(size)) {
        // Bisects between a size taken as fitting and one known not to. From 20 to 40, eight
        // halvings leave a gap of 20 / 256, about 0.08, and the lower end is used. That end is not
        // tested at the start, so a text too large even at the minimum stays at the minimum and
        // overflows. Taking the smaller of the two sizes keeps the range from turning over.
        float low = std::min(minFontSize, fontSize), high = fontSize;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        size = low;
    }
    TextLayout layout = LayOutText(runs, Settings(size), rect);
    // The runs are kept beside the layout because its glyphs and underlines refer to them by
    // index.
    _cache = {text, key, std::move(runs), std::move(layout), size};
    return _cache.layout;
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
    // Takes the pixel back to the units that the link boxes are in; where boxes touch, the first
    // one wins.
    const Vec2 local = Node().ToScreen().Invert(pixel);
    for (const LinkBox& link : Layout().links)
        if (link.rect.Contains(local)) return link.id;
    return std::nullopt;
}

void Text::Fill(UiBatch& batch, const GraphicPlace& place) {
    const TextLayout& layout = Layout();
    const std::vector<TextRun>& runs = _cache.runs;
    const float pixelsPerUnit = place.toScreen.scale.y;
    // Fades the outline with the text: an outline alpha of 0.8 at a text alpha of 0.5 gives 0.4
    // before the tint.
    const Color outline = outlineColor.WithAlpha(outlineColor.a * color.a) * place.tint;
    const auto colorOf = [&](int run) {
        const Color base = runs[run].style.color.value_or(color);
        return base.WithAlpha(base.a * color.a) * place.tint;
    };
    batch.SetTexture(AtlasTexture);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect quad = place.toScreen.Apply(glyph.quad);
        const Rect& texels = glyph.glyph->texels;
        // Field values run from 0 to 1 across twice the spread.
        const Vec4 shape{static_cast<float>(UiShade::Text), 2 * Font::Spread * glyph.fieldScale * pixelsPerUnit, 0, 0};
        // Both widths are brought to screen pixels, like the field's range above, so that they
        // grow with the glyph.
        const Vec2 extra{outlineWidth * pixelsPerUnit, glyph.boldness * pixelsPerUnit};
        const Color fill = colorOf(glyph.run);
        const auto corner = [&](Vec2 at, Vec2 uv) { return UiVertex{at, uv, fill, shape, outline, extra}; };
        // Texel rows count from the top of the atlas, screen rows from the bottom.
        batch.Quad(corner(quad.min, {texels.min.x, texels.max.y}), corner({quad.max.x, quad.min.y}, texels.max),
                   corner(quad.max, {texels.max.x, texels.min.y}), corner({quad.min.x, quad.max.y}, texels.min));
    }
    for (std::size_t i = 0; i < layout.underlines.size(); ++i) {
        const Rect line = place.toScreen.Apply(layout.underlines[i]);
        // The second value of each corner is its distance from the centre, to go with these half
        // sizes: a line of 100 by 4 pixels has halves 50 and 2, and corners from -50, -2 to 50, 2.
        const Vec2 half = line.Size() / 2.0f;
        const Vec4 shape{static_cast<float>(UiShade::RoundedRect), half.x, half.y, 0};
        const Color fill = colorOf(layout.underlineRuns[i]);
        const auto corner = [&](Vec2 at) { return UiVertex{at, at - line.Center(), fill, shape, Transparent, {0, 1}}; };
        batch.Quad(corner(line.min), corner({line.max.x, line.min.y}), corner(line.max),
                   corner({line.min.x, line.max.y}));
    }
}

}  // namespace engine
