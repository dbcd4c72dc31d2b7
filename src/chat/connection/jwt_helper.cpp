/*
 * Builds the signed token in one pass: header and claims are written as JSON, encoded, joined with
 * a dot, and the signature over that text is appended.
 */
#include "chat/connection/jwt_helper.h"

#include "engine/core/crypto.h"
#include "engine/core/json.h"

namespace chat {

std::string JwtHelper::GenerateJwtToken(std::string_view tundrelId, std::string_view gameId,
                                        std::string_view gameSecret) {
    // Whole seconds, the fraction cut off: 1700000000123 ms gives 1700000000.
    const std::int64_t issuedAt = Time::UtcMilliseconds() / 1000;
    const std::string header = Base64UrlEncode(SerializeJson({{"alg", "HS256"}, {"typ", "JWT"}}));
    const std::string claims = Base64UrlEncode(SerializeJson({{"sub", std::string(tundrelId)},
                                                              {"iss", std::string(gameId)},
                                                              {"iat", issuedAt},
                                                              {"exp", issuedAt + LifetimeSeconds}}));
    // The signature covers exactly these encoded characters, so the same text must be both signed
    // and sent.
    const std::string signedPart = header + "." + claims;
    return signedPart + "." + CreateSignature(signedPart, gameSecret);
}

std::string JwtHelper::SerializeJson(const Members& members) {
    std::string json = "{";
    for (const auto& [name, value] : members) {
        // Longer than the opening brace means that a member is already written. A text "x" and a
        // number 5 give {"a":"x","b":5}, with no spaces and the number unquoted.
        if (json.size() > 1) json += ",";
        json += DumpJson(Json(name)) + ":";
        json += std::holds_alternative<std::string>(value) ? DumpJson(Json(std::get<std::string>(value)))
                                                           : std::to_string(std::get<std::int64_t>(value));
    }
    return json + "}";
}

std::string JwtHelper::Base64UrlEncode(std::string_view bytes) {
    return ToBase64Url(bytes);
}

std::string JwtHelper::CreateSignature(std::string_view input, std::string_view secret) {
    // The key goes first here, the reverse of this method's own parameters.
    return Base64UrlEncode(HmacSha256(secret, input));
}

}  // namespace chat
