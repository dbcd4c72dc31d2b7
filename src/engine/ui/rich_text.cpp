/*
 * Splits markup into runs of text that share a style. One pass goes from one opening bracket to
 * the next: the text before it is added in the current style, then the tag changes the open styles
 * or, when refused, leaves its bracket in the text. Stripping joins the text of these same runs,
 * so both functions agree on what is markup.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

// The styles open at the point reached. Colours and links are stacks, so that closing one brings
// back the one around it, while bold and underline need only a depth. Each kind closes on its own,
// so tags of different kinds may also overlap.
struct Styles {
    std::vector<Color> colors;
    int bold = 0;
    int underline = 0;
    std::vector<std::string> links;

    TextStyle Current() const {
        TextStyle style;
        if (!colors.empty()) style.color = colors.back();
        style.bold = bold > 0;
        style.underline = underline > 0;
        if (!links.empty()) style.link = links.back();
        return style;
    }
};

/// The value after `name=`, without quotes, or nothing when the tag is not that one.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    // The length is checked before the character after the name is read, as a tag may be the bare
    // name.
    if (!tag.starts_with(name) || tag.size() <= name.size() || tag[name.size()] != '=') return std::nullopt;
    std::string_view value = Trim(tag.substr(name.size() + 1));
    // The minimum of two characters keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

/// Applies a tag's inside; false when it is not one that this markup knows.
bool Apply(std::string_view tag, Styles& styles) {
    if (tag == "b") return ++styles.bold, true;
    if (tag == "u") return ++styles.underline, true;
    // A closing tag with nothing open is not markup; it stays in the text as written.
    const auto close = [](int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    };
    if (tag == "/b") return close(styles.bold);
    if (tag == "/u") return close(styles.underline);
    if (tag == "/color") return !styles.colors.empty() && (styles.colors.pop_back(), true);
    if (tag == "/link") return !styles.links.empty() && (styles.links.pop_back(), true);
    if (const auto value = ValueOf(tag, "color")) {
        const auto color = Color::Parse(*value);
        // A colour that does not parse leaves the stack alone and refuses the tag.
        if (color) styles.colors.push_back(*color);
        return color.has_value();
    }
    if (const auto value = ValueOf(tag, "link")) return styles.links.emplace_back(*value), true;
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    Styles styles;
    const auto add = [&](std::string_view text) {
        if (text.empty()) return;
        TextStyle style = styles.Current();
        // Joins neighbours of equal style, so that a refused bracket does not split the text
        // around it.
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text;
        else
            runs.push_back({std::string(text), std::move(style)});
    };
    while (!markup.empty()) {
        const std::size_t open = markup.find('<');
        add(markup.substr(0, open));
        if (open == std::string_view::npos) break;
        markup.remove_prefix(open);
        const std::size_t close = markup.find('>');
        const std::size_t nextOpen = markup.find('<', 1);
        // Another opening bracket before the closing one means that this one is plain text, as
        // with a less-than sign some words ahead of a real tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) ||
            !Apply(markup.substr(1, close - 1), styles)) {
            // Takes the bracket alone, so that the rest is read again and a tag further on is
            // still found.
            add(markup.substr(0, 1));
            markup.remove_prefix(1);
            continue;
        }
        markup.remove_prefix(close + 1);
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : ParseRichText(markup)) plain += run.text;
    return plain;
}

}  // namespace engine
