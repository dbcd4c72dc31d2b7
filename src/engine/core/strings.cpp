/*
 * Trims, splits, compares and parses text, and decodes UTF-8 one character at a time. The parsers
 * share one template that trims first and then insists on using up the whole text.
 * `FirstCharacters` and `Printable` both step through a text with `TakeCharacter`, which shortens
 * the view it is given, and work out from the lengths which bytes it took.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end refuses "12px", and an empty text is already an error. `from_chars`
    // reads "inf" and "nan" as floating-point values, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Moves 26 consecutive letters by a fixed distance. Other bytes stay as they are, so the bytes of
// longer UTF-8 characters survive.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    // With nothing but blanks, `first` is npos and `substr` would throw.
    if (first == std::string_view::npos) return {};
    // For " ab ", first is 1 and last is 2, which gives 2 characters.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// "a,,b" gives "a", "" and "b", and a separator at the end gives a last empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return ToLower(left) == ToLower(right);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever, so it leaves the text unchanged. The
    // search goes on behind each match and does not look at inserted text, so replacing "a" with
    // "aa" ends.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: none for ASCII, one for a byte that
    // belongs inside a character. 0xE2 starts with three.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // Keeps the payload bits of the first byte: 0xE2 & 0x0F is 2. The bytes 0x82 and 0xAC then add
    // six bits each, which makes 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0) != 0x80) return Replacement;
        character = (character << 6) | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    // Stops early when the text has fewer characters, and then the whole text is returned.
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

namespace {

// Refuses surrogates and characters spelled with more bytes than they need: 0xC0 0x80 decodes to 0
// from two bytes, where one is enough.
bool IsWellEncoded(char32_t character, std::size_t length) {
    const std::size_t shortest = character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return length == shortest && !isSurrogate && character <= 0x10FFFF;
}

/// What changes a line rather than showing in it.
bool IsUnsafeInALine(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0xFEFF ||
           (character >= 0x200E && character <= 0x200F) || (character >= 0x2028 && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = TakeCharacter(text);
        // What `TakeCharacter` removed from the front, kept so that the original bytes can be
        // copied or escaped.
        const std::string_view bytes = rest.substr(0, rest.size() - text.size());
        if (!IsWellEncoded(character, bytes.size())) {
            for (const char byte : bytes) shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
        } else if (character == '\n') {
            shown += "\\n";
        } else if (character == '\r') {
            shown += "\\r";
        } else if (character == '\t') {
            shown += "\\t";
        } else if (character < 0x80 && IsUnsafeInALine(character)) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned>(character));
        } else if (IsUnsafeInALine(character)) {
            shown += fmt::format("\\u{{{:04X}}}", static_cast<unsigned>(character));
        } else {
            shown += bytes;
        }
    }
    return shown;
}

}  // namespace engine
