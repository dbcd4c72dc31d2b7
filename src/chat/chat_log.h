#pragma once

#include "chat/prelude.h"
#include "engine/core/strings.h"
#include "social/core/social_log.h"

#include <string_view>

namespace chat {

/// The chat logs through the social client's tagged log, under the tag of the part that wrote the line. Its lines
/// carry what peers sent, so what could break or disguise a line is escaped.
inline void LogInfo(std::string_view tag, std::string_view message) {
    social::SocialLog::Info(tag, engine::Printable(message));
}
inline void LogError(std::string_view tag, std::string_view message) {
    social::SocialLog::Error(tag, engine::Printable(message));
}

/// A URL as it may be logged: the query carries the access token.
std::string_view WithoutQuery(std::string_view url);

/// A text as it may be logged: one of more than `longest` characters becomes its first `kept` and "...". Never cuts
/// inside a character, whatever the bytes.
std::string Shortened(std::string_view text, std::size_t longest, std::size_t kept);

}  // namespace chat
