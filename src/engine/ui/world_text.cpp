/*
 * Keeps the list of enabled texts that the world pass walks, and lays a text out again only when
 * its string, font, size or line spacing differs from what the cached layout was made with.
 */
#include "engine/ui/world_text.h"

#include "engine/core/immortal.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace engine {

const TextLayout& WorldText::Layout() const {
    // A cached size of 0 means nothing has been laid out yet. Colours and outline are not
    // compared, because they do not enter the layout.
    if (_cache.size > 0 && _cache.text == text && _cache.font == font && _cache.size == size &&
        _cache.lineSpacing == lineSpacing)
        return _cache.layout;
    std::vector<TextRun> runs = ParseRichText(text);
    const TextSettings settings{.font = font ? font : &Font::Heavy(),
                                .size = size,
                                .horizontal = HorizontalAlign::Center,
                                .vertical = VerticalAlign::Middle,
                                .wrap = false,
                                .lineSpacing = lineSpacing};
    TextLayout layout = LayOutText(runs, settings, {Vec2(0), Vec2(0)});
    _cache = {text, font, size, lineSpacing, std::move(runs), std::move(layout)};
    return _cache.layout;
}

const std::vector<WorldText*>& WorldText::All() {
    return Immortal<std::vector<WorldText*>>();
}

void WorldText::OnEnable() {
    Immortal<std::vector<WorldText*>>().push_back(this);
}

void WorldText::OnDisable() {
    std::erase(Immortal<std::vector<WorldText*>>(), this);
}

}  // namespace engine
