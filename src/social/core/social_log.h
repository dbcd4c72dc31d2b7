#pragma once

#include <string_view>

namespace social {

/// The SDK's tagged log: "<tag> message".
struct SocialLog {
    static void Info(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);
};

}  // namespace social
