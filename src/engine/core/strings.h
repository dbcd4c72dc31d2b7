#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Nothing here depends on the locale.
namespace engine {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
/// Keeps empty pieces; an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The parsers allow blanks around the text and a sign, and give nothing for a number out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Takes one character off the front of a UTF-8 text that is not empty. A bad byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// The first `count` characters of a UTF-8 text, never cut inside one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// A text from outside as one log line may show it: control characters, the byte-order mark, the line and direction
/// marks that change how a line reads, and bytes that are not UTF-8 become escapes such as \n, \x1B and \u{FEFF}.
/// For reading, not for reversing.
std::string Printable(std::string_view text);

}  // namespace engine
