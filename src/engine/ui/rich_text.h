#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    std::optional<Color> color;  ///< None keeps the text's own colour.
    bool bold = false;
    bool underline = false;
    std::string link;  ///< The id of the link it is in, or empty.

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

/// Reads the markup `<color=#RRGGBB>`, `<b>`, `<u>` and `<link="id">` with their closing tags, which nest. A tag
/// that is not one of these, or is malformed, stays in the text as it stands; so does a closing tag with nothing open.
std::vector<TextRun> ParseRichText(std::string_view markup);
/// The text without its markup.
std::string StripRichText(std::string_view markup);

}  // namespace engine
