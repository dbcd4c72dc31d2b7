#pragma once

#include "chat/prelude.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace chat {

/// The chat's access token: a compact JSON Web Token signed with HMAC-SHA256.
class JwtHelper {
public:
    using Value = std::variant<std::string, std::int64_t>;
    /// Members in the order they are written.
    using Members = std::vector<std::pair<std::string, Value>>;

    static constexpr std::int64_t LifetimeSeconds = 31104000;  ///< 360 days.

    /// Claims "sub" = the SDK's user id, "iss" = the game id, "iat" = now in UTC seconds, "exp" 360 days later;
    /// keyed with the game secret.
    static std::string GenerateJwtToken(std::string_view tundrelId, std::string_view gameId,
                                        std::string_view gameSecret);
    /// A compact JSON object; texts are escaped, so no claim can close its quotes early.
    static std::string SerializeJson(const Members& members);
    /// Base64url without padding.
    static std::string Base64UrlEncode(std::string_view bytes);
    static std::string CreateSignature(std::string_view input, std::string_view secret);
};

}  // namespace chat
