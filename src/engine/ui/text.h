#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_layout.h"

#include <optional>
#include <string>

namespace engine {

class Font;

/// UTF-8 text in its element's rectangle, with the markup of `ParseRichText` unless `richText` is off.
class Text : public Graphic, public LayoutElement {
public:
    std::string text;
    Font* font = nullptr;  ///< The heavy face when unset.
    float fontSize = 48;   ///< Canvas units of an em.
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    /// Makes the size smaller, down to `minFontSize`, until the text fits its rectangle.
    bool shrinkToFit = false;
    float minFontSize = 20;
    float lineSpacing = 1;
    float outlineWidth = 0;  ///< Canvas units around each glyph.
    Color outlineColor = Black;

    /// Takes no touches unless told to: labels sit on the buttons and panels that do.
    Text() { raycastTarget = false; }

    /// Without the markup.
    std::string PlainText() const;
    /// Canvas units. With no width on offer it keeps to one line per line feed.
    Vec2 PreferredSize(float maxWidth) const override;
    /// The id of the link under that screen pixel, if any.
    std::optional<std::string> LinkAt(Vec2 pixel) const;
    /// As it is drawn in its rectangle now.
    const TextLayout& Layout() const;
    float ShownFontSize() const;

    void Fill(UiBatch& batch, const GraphicPlace& place) override;

private:
    std::vector<TextRun> Runs() const;
    TextSettings Settings(float size) const;

    /// What the layout depends on besides the text.
    struct Key {
        const Font* font = nullptr;
        Rect rect;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        HorizontalAlign horizontal{};
        VerticalAlign vertical{};
        bool wrap = false, richText = false, shrinkToFit = false;

        bool operator==(const Key&) const = default;
    };
    struct Cache {
        std::string text;
        Key key;
        std::vector<TextRun> runs;
        TextLayout layout;
        float shownSize = 0;
    };
    mutable Cache _cache;
};

}  // namespace engine
