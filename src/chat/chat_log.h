#pragma once

#include "chat/prelude.h"

#include <string_view>

namespace chat {

/// The chat's log lines carry the tag of the part that wrote them: "<tag> message".
void LogInfo(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

/// A URL as it may be logged: the query carries the access token.
std::string_view WithoutQuery(std::string_view url);

/// A text as it may be logged: one of more than `longest` characters becomes its first `kept` and "...". Never cuts
/// inside a character, whatever the bytes.
std::string Shortened(std::string_view text, std::size_t longest, std::size_t kept);

}  // namespace chat
