#include "social/core/social_log.h"

#include "engine/core/log.h"

namespace social {

void SocialLog::Info(std::string_view tag, std::string_view message) {
    engine::Log::Info("<{}> {}", tag, message);
}

void SocialLog::Error(std::string_view tag, std::string_view message) {
    engine::Log::Error("<{}> {}", tag, message);
}

}  // namespace social
