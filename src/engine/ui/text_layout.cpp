/*
 * Turns styled runs of text into placed glyphs, underline bars and link boxes. `ItemsOf` flattens
 * the runs into one list of characters with scaled, kerned advances, `BreakLines` cuts that list
 * into index ranges, and `LayOutText` walks the ranges and gives each character its position, with
 * y pointing up. Items point back to their run by index, which is how the style is found again at
 * the end. `MeasureText` takes the same path and keeps the size alone, so measured and drawn text
 * break alike.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/strings.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float UnderlineDepth = 0.1f;       ///< Ems below the baseline.
constexpr float UnderlineThickness = 0.07f;  ///< Ems.
constexpr float SyntheticBoldness = 0.025f;  ///< Ems of thickening when a font has no bold face.

// A tab keeps its own character here but carries the glyph of a space.
struct Item {
    char32_t character;
    int run;
    Font* font;
    const Glyph* glyph;
    float advance;  ///< Units, with the kerning towards the next character.
};

// A line may break after these. The line feed is not among them, as `BreakLines` deals with it
// first.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<Item> ItemsOf(std::span<const TextRun> runs, const TextSettings& settings) {
    std::vector<Item> items;
    const float scale = settings.size / Font::FieldSize;
    for (int run = 0; run < static_cast<int>(runs.size()); ++run) {
        Font* font = runs[run].style.bold && settings.font->bold ? settings.font->bold : settings.font;
        for (std::string_view rest = runs[run].text; !rest.empty();) {
            const char32_t c = TakeCharacter(rest);
            // Dropped, so that a carriage return with a line feed ends one line, not two.
            if (c == U'\r') continue;
            const Glyph& glyph = font->GlyphOf(c == U'\t' ? U' ' : c);
            // Kerning widens or narrows the character before, also across runs, as long as both
            // use the same font. A line feed is left out to keep its zero advance.
            if (!items.empty() && items.back().font == font && items.back().character != U'\n')
                items.back().advance += font->Kerning(*items.back().glyph, glyph) * scale;
            items.push_back({c, run, font, &glyph, c == U'\n' ? 0 : glyph.advance * scale});
        }
    }
    return items;
}

struct Line {
    std::size_t begin, end;  ///< Items, without the line feed.
    float width;             ///< Without trailing spaces.
};

// Trailing spaces are cut off first, so they don't push centred or right-aligned text aside. A
// line of spaces alone has width 0.
float WidthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(items[end - 1].character)) --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += items[i].advance;
    return width;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastBreak = 0;
    float x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t c = items[i].character;
        if (c == U'\n') {
            lines.push_back({begin, i, WidthOf(items, begin, i)});
            begin = lastBreak = i + 1;
            x = 0;
            continue;
        }
        // A small tolerance keeps a text within the width that was measured for it.
        if (wrap && !IsSpace(c) && i > begin && x + items[i].advance > maxWidth + 0.01f) {
            // Without a space since the line began, the word itself is cut before this character.
            // As `i > begin`, a line keeps at least one character even in a box narrower than it,
            // and the loop moves on.
            const std::size_t cut = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, cut, WidthOf(items, begin, cut)});
            begin = lastBreak = cut;
            x = 0;
            // The characters between the cut and this one have moved to the new line, so their
            // advances count again there.
            for (std::size_t k = cut; k < i; ++k) x += items[k].advance;
        }
        if (IsSpace(c)) lastBreak = i + 1;
        x += items[i].advance;
    }
    // Added even when empty: empty text has one line, and a final line feed opens another. The
    // height below relies on there being at least one.
    lines.push_back({begin, items.size(), WidthOf(items, begin, items.size())});
    return lines;
}

/// Grows the last box when the character carries on from it, else starts one.
void Extend(std::vector<Rect>& boxes, bool carriesOn, Rect box) {
    if (carriesOn && !boxes.empty())
        boxes.back().max.x = box.max.x;
    else
        boxes.push_back(box);
}

}  // namespace

TextLayout LayOutText(std::span<const TextRun> runs, const TextSettings& settings, const Rect& box) {
    TextLayout layout;
    const std::vector<Item> items = ItemsOf(runs, settings);
    const std::vector<Line> lines = BreakLines(items, settings.wrap, box.Width());
    const Font& font = *settings.font;
    const float scale = settings.size / Font::FieldSize;
    const float lineHeight = font.LineHeight() * scale * settings.lineSpacing;
    const float ascender = font.Ascender() * scale, descender = font.Descender() * scale;
    const float height = static_cast<float>(lines.size() - 1) * lineHeight + ascender - descender;
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    layout.size = {width, height};
    layout.lineCount = static_cast<int>(lines.size());

    const float top = settings.vertical == VerticalAlign::Top      ? box.max.y
                      : settings.vertical == VerticalAlign::Bottom ? box.min.y + height
                                                                   : box.Center().y + height / 2;
    std::vector<Rect> linkRects;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        const float baseline = top - ascender - static_cast<float>(k) * lineHeight;
        float x = settings.horizontal == HorizontalAlign::Left    ? box.min.x
                  : settings.horizontal == HorizontalAlign::Right ? box.max.x - line.width
                                                                  : box.Center().x - line.width / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            const TextStyle& style = runs[item.run].style;
            const bool sameRunAsLast = i > line.begin && items[i - 1].run == item.run;
            // A glyph without an image, such as a space, adds no quad but still moves the pen and
            // lengthens underlines and links.
            if (!item.glyph->texels.IsEmpty()) {
                const Vec2 pen{x, baseline};
                const float boldness = style.bold && !font.bold ? SyntheticBoldness * settings.size : 0;
                layout.glyphs.push_back(
                    {item.glyph, Rect::FromSize(pen + item.glyph->quadMin * scale, item.glyph->quadSize * scale), scale,
                     item.run, boldness});
            }
            if (style.underline) {
                const Rect underline{{x, baseline - (UnderlineDepth + UnderlineThickness) * settings.size},
                                     {x + item.advance, baseline - UnderlineDepth * settings.size}};
                // Pushed exactly when `Extend` starts a new bar, which keeps both lists the same
                // length.
                if (!sameRunAsLast) layout.underlineRuns.push_back(item.run);
                Extend(layout.underlines, sameRunAsLast, underline);
            }
            if (!style.link.empty()) {
                // Compares ids and not runs, so a link with a bold word in it stays one box. The
                // first character of a line always starts a new one.
                const bool carriesOn = i > line.begin && runs[items[i - 1].run].style.link == style.link;
                if (!carriesOn) layout.links.push_back({style.link, {}});
                Extend(linkRects, carriesOn, {{x, baseline + descender}, {x + item.advance, baseline + ascender}});
                layout.links.back().rect = linkRects.back();
            }
            x += item.advance;
        }
    }
    return layout;
}

Vec2 MeasureText(std::span<const TextRun> runs, const TextSettings& settings, float maxWidth) {
    return LayOutText(runs, settings, {{0, 0}, {maxWidth, 0}}).size;
}

}  // namespace engine
