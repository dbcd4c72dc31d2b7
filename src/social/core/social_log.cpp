/*
 * Passes each tagged message on unchanged to the publisher's log, with errors going to its
 * separate error call.
 */
#include "social/core/social_log.h"

#include "publisher/core/tundrel_log.h"

namespace social {

void SocialLog::Info(std::string_view tag, std::string_view message) {
    publisher::TundrelLog::Log(tag, message);
}

void SocialLog::Error(std::string_view tag, std::string_view message) {
    publisher::TundrelLog::LogError(tag, message);
}

}  // namespace social
