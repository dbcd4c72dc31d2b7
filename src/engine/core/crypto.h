#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and decoded data are raw bytes in a string.
namespace engine {

std::string HmacSha256(std::string_view key, std::string_view data);
/// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// With "-" and "_", and without padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// A random id in the form 8-4-4-4-12, lower case.
std::string NewGuid();
/// 26 characters that sort by the time of making.
std::string NewUlid();

}  // namespace engine
