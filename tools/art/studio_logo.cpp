// Draws the splash's two logos, the studio's and the publisher's, their names in the game's own faces and colours,
// into PNGs with a clear background: the splash shows them on the branding colour.
// Run: build/release/bin/studio_logo assets/TundrelResources
#include "engine/render/image.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/kit.h"
#include "engine/ui/text_layout.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

/// Pixels of an image.
struct Size {
    int width;
    int height;
};

/// A line of the logo: its text, face and colours, in pixels of the image.
struct Line {
    std::string text;
    Font* font;
    float size;
    float centreY;
    Color fill;
    float outline;
    Color outlineColor;
};

/// How much of each pixel one line's fill and outline cover, from the glyphs' distance fields as the interface's
/// shader reads them.
struct Cover {
    explicit Cover(Size size)
        : fill(static_cast<std::size_t>(size.width * size.height)),
          outline(static_cast<std::size_t>(size.width * size.height)) {}

    std::vector<float> fill;
    std::vector<float> outline;
};

/// Where a pixel of a row-by-row grid `width` wide stands.
std::size_t IndexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

float Field(const GlyphAtlas& atlas, Vec2 texel) {
    const int height = atlas.Height();
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= GlyphAtlas::Width || y >= height) return 0.0f;
        return static_cast<float>(atlas.Texels()[IndexOf(x, y, GlyphAtlas::Width)]) / 255;
    };
    const Vec2 p = texel - 0.5f;
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(x), fy = p.y - static_cast<float>(y);
    return Lerp(Lerp(at(x, y), at(x + 1, y), fx), Lerp(at(x, y + 1), at(x + 1, y + 1), fx), fy);
}

Cover Cast(const Line& line, Size image) {
    const int width = image.width, height = image.height;
    TextSettings settings{.font = line.font, .size = line.size, .wrap = false};
    const std::vector<TextRun> runs{{line.text, {}}};
    const Rect box{{0, line.centreY - line.size}, {width, line.centreY + line.size}};
    const TextLayout layout = LayOutText(runs, settings, box);
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    Cover cover(image);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect& quad = glyph.quad;
        const Rect& texels = glyph.glyph->texels;
        // Pixels per unit of the field: its 0 to 1 spans the spread on each side of the edge.
        const float pixelsPerField = 2 * Font::Spread * glyph.fieldScale;
        const int x0 = std::max(0, static_cast<int>(quad.min.x)),
                  x1 = std::min(width, static_cast<int>(quad.max.x) + 1);
        const int y0 = std::max(0, static_cast<int>(quad.min.y)),
                  y1 = std::min(height, static_cast<int>(quad.max.y) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const Vec2 share = (centre - quad.min) / quad.Size();
                // The atlas counts its rows from the top, the image from the bottom.
                const Vec2 texel{Lerp(texels.min.x, texels.max.x, share.x), Lerp(texels.max.y, texels.min.y, share.y)};
                const float d = (Field(atlas, texel) - 0.5f) * pixelsPerField;
                const auto i = IndexOf(x, y, width);
                cover.fill[i] = std::max(cover.fill[i], Clamp01(d + 0.5f));
                cover.outline[i] = std::max(cover.outline[i], Clamp01(d + line.outline + 0.5f));
            }
    }
    return cover;
}

/// `top` with its coverage over `bottom`, both with straight alpha.
Color Over(Color top, float cover, Color bottom) {
    const float a = top.a * cover, out = a + bottom.a * (1 - a);
    if (out <= 0) return Transparent;
    const auto mix = [&](float t, float b) { return (t * a + b * bottom.a * (1 - a)) / out; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), out};
}

Image Draw(Size size, const std::vector<Line>& lines) {
    const int width = size.width, height = size.height;
    constexpr Vec2 ShadowShift{0, -7};  // pixels
    constexpr float ShadowAlpha = 0.45f;
    Image image(width, height, Transparent);
    for (const Line& line : lines) {
        const Cover cover = Cast(line, size);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto i = IndexOf(x, y, width);
                const int shadowX = x - static_cast<int>(ShadowShift.x), shadowY = y - static_cast<int>(ShadowShift.y);
                const bool hasShadow = shadowX >= 0 && shadowX < width && shadowY >= 0 && shadowY < height;
                const float shadow = hasShadow ? cover.outline[IndexOf(shadowX, shadowY, width)] : 0;
                Color pixel = image.At(x, y);
                pixel = Over(line.outlineColor.WithAlpha(ShadowAlpha), shadow, pixel);
                pixel = Over(line.outlineColor, cover.outline[i], pixel);
                pixel = Over(line.fill, cover.fill[i], pixel);
                image.Set(x, y, pixel);
            }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Draws the splash's logos into PNGs.");
    engine::Path folder;
    parser.add_option("folder", folder, "Where StudioLogo.png and PublisherLogo.png go")->required();
    CLI11_PARSE(parser, argc, argv);
    const engine::KitStyle& style = engine::KitStyle::Current();
    engine::SavePng(Draw({512, 256}, {{"HALVEX", &engine::Font::Heavy(), 128, 150, style.gold, 9, style.ink},
                                      {"G A M E S", &engine::Font::Plain(), 48, 58, engine::White, 5, style.ink}}),
                    folder / "StudioLogo.png");
    engine::SavePng(Draw({512, 64}, {{"P E N T R A X", &engine::Font::Plain(), 44, 34, engine::White, 4, style.ink}}),
                    folder / "PublisherLogo.png");
    return 0;
}
