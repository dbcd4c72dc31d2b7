/*
 * Builds rich-text log lines and writes them when the debug switch is on. A line is the coloured
 * title followed by the message, either in one given colour or split at its inline RGBA tags. For
 * the split, one pattern reads the colours, a second cuts the text, and a third drops the tag
 * remains that the cut leaves among the pieces.
 */
#include "framework/helpers/debug_log.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <regex>
#include <vector>

namespace framework {
namespace {

// Odd groups hold blanks and even ones the numbers. The closing bracket is left out so that the
// pattern also finds the tag capture that lacks it.
constexpr const char* NumberTuple = R"(\((\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?))";

// Clamping keeps the result to two hex digits; 0.95 gives 242.25, then 242, printed as F2.
int Channel(float value) {
    return std::clamp(engine::RoundToInt(static_cast<double>(value * 255.0f)), 0, 255);
}

std::string TitlePart() {
    return fmt::format("<color=#{}> <<{}>> </color>", DebugHelpers::GetColor(DebugKeys::TitleColor), DebugKeys::Title);
}

std::vector<engine::Color> TagColors(const std::string& text) {
    static const std::regex tag(std::string("RGBA?") + NumberTuple + R"(\))", std::regex::icase);
    std::vector<engine::Color> colors;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), tag); match != std::sregex_iterator(); ++match) {
        const auto number = [&](int group) { return engine::ParseFloat((*match)[group].str()).value_or(0); };
        colors.push_back({number(2), number(4), number(6), number(8)});
    }
    return colors;
}

/// The pieces between the tags, followed each time by the two captures of the tag that ended them.
std::vector<std::string> SplitAtTags(const std::string& text) {
    static const std::regex splitter(R"(RGBA(([^)]+)\)))");
    std::vector<std::string> pieces;
    auto start = text.cbegin();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), splitter); match != std::sregex_iterator();
         ++match) {
        // "RGBA(1,0,0,1)Red" yields an empty piece, "(1,0,0,1)", "(1,0,0,1" and "Red".
        pieces.emplace_back(start, (*match)[0].first);
        pieces.push_back((*match)[1].str());
        pieces.push_back((*match)[2].str());
        start = (*match)[0].second;
    }
    pieces.emplace_back(start, text.cend());
    return pieces;
}

}  // namespace

std::string DebugHelpers::GetColor(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

std::string DebugHelpers::GetMessage(std::string_view message) {
    return TitlePart() + " " + GetColoredMessage(message);
}

std::string DebugHelpers::GetMessage(std::string_view message, engine::Color color) {
    return TitlePart() + GetPureMessage(message, color);
}

std::string DebugHelpers::GetPureMessage(std::string_view message, engine::Color color) {
    return fmt::format("<color=#{}>{}</color>", GetColor(color), message);
}

std::string DebugHelpers::GetColoredMessage(std::string_view message) {
    std::string text(message);
    const auto colors = TagColors(text);
    // Without this return, colors[index] below would read from an empty list.
    if (colors.empty()) return text;
    static const std::regex tagRemains(NumberTuple);
    std::string result;
    std::size_t index = 0;
    for (const std::string& piece : SplitAtTags(text)) {
        // Skipped pieces do not advance the index, so "HitRGBA(1,0,0,1) missRGBA(0,0,1,1) end"
        // colours "Hit" red and both " miss" and " end" blue.
        if (piece.empty() || std::regex_search(piece, tagRemains)) continue;
        result += GetPureMessage(piece, colors[index]);
        if (index + 1 < colors.size()) ++index;
    }
    return result;
}

void DebugTool::Debug(std::string_view message, engine::LogLevel level) {
    // Testing the switch first spares the pattern work while it is off.
    if (CheckEnableDebug()) engine::Log::Write(level, DebugHelpers::GetMessage(message));
}

void DebugTool::Debug(std::string_view message, engine::Color color, engine::LogLevel level) {
    if (CheckEnableDebug()) engine::Log::Write(level, DebugHelpers::GetMessage(message, color));
}

}  // namespace framework
