#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Font;
struct Glyph;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    Font* font = nullptr;
    float size = 40;  ///< Units of an em.
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;  ///< Times the font's line height.
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Rect quad;             ///< The field's image, in the layout's units.
    float fieldScale = 1;  ///< Layout units per atlas pixel.
    int run = 0;           ///< Which run it came from.
    float boldness = 0;    ///< Units to thicken a glyph whose font has no bold face.
};

/// Where a link's characters sit on one line. A link over two lines has two boxes.
struct LinkBox {
    std::string id;
    Rect rect;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Rect> underlines;  ///< With the run of each in `underlineRuns`.
    std::vector<int> underlineRuns;
    std::vector<LinkBox> links;
    Vec2 size{0};  ///< Of the widest line and all lines.
    int lineCount = 0;
};

/// Breaks the runs into lines that fit the box's width (when wrapping) and places them in it. Lines break at spaces,
/// inside a word only when it is wider than the box, and always at a line feed.
TextLayout LayOutText(std::span<const TextRun> runs, const TextSettings& settings, const Rect& box);
/// The size that the text takes when offered that width.
Vec2 MeasureText(std::span<const TextRun> runs, const TextSettings& settings,
                 float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
