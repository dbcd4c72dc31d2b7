#include "chat/chat_log.h"

namespace chat {

void LogInfo(std::string_view tag, std::string_view message) {
    Log::Info("<{}> {}", tag, message);
}

void LogError(std::string_view tag, std::string_view message) {
    Log::Error("<{}> {}", tag, message);
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

}  // namespace chat
