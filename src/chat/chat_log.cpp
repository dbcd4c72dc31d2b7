/*
 * Trims texts for the chat's log lines.
 */
#include "chat/chat_log.h"

#include "engine/core/strings.h"

namespace chat {

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

std::string Shortened(std::string_view text, std::size_t longest, std::size_t kept) {
    std::string_view rest = text;
    std::size_t characters = 0;
    // Stops one character past `longest`, so a huge text is not walked to its end.
    for (; !rest.empty() && characters <= longest; ++characters) TakeCharacter(rest);
    if (characters <= longest) return std::string(text);
    return std::string(FirstCharacters(text, kept)) + "...";
}

}  // namespace chat
