#pragma once

#include "chat/prelude.h"

#include <string_view>

namespace chat {

/// The chat's log lines carry the tag of the part that wrote them: "<tag> message".
void LogInfo(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

/// A URL as it may be logged: the query carries the access token.
std::string_view WithoutQuery(std::string_view url);

}  // namespace chat
