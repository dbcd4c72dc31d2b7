/*
 * Builds the fields common to social request bodies, turns error replies into a code and a text,
 * and runs the health check. The health check sends a plain GET through the SDK link and does not
 * use the signed post.
 */
#include "social/core/request.h"

#include "engine/core/time.h"
#include "social/core/sdk_link.h"
#include "social/core/social_log.h"

#include <fmt/format.h>

namespace social {

SocialBaseData::SocialBaseData() : common(sdk::CommonFields()), requestId(engine::Time::UtcMilliseconds()) {}

void SocialBaseData::Fields(JsonFields& field) {
    // On writing, the common fields go to the top level of the body, beside request_id. On reading
    // they are skipped, and common keeps what the constructor gave it.
    if (!field.IsReading())
        for (auto& [name, value] : common.items()) field(name, value);
    field("request_id", requestId);
}

TournamentErrorResponse GetTournamentErrorResponse(const FailedRequest& request) {
    // An empty body gives code 0 and an unreadable one -1, so ErrorText shows "Error 0: Error code
    // is null" for the former.
    if (request.body.empty()) return {0, "Error code is null"};
    try {
        return engine::FromJsonText<TournamentErrorResponse>(request.body);
    } catch (const std::exception& error) {
        return {-1, std::string("Error parsing response, error: ") + error.what()};
    }
}

std::string ErrorText(const TournamentErrorResponse& error) {
    return fmt::format("Error {}: {}", error.ErrorCode, error.Message.value_or(""));
}

// The tag is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
Task<bool> CheckServerHealth(std::string tag, int timeoutSeconds) {
    const engine::HttpResponse response = co_await sdk::GetPlain(CurrentEndpoints().HealthCheckEp, timeoutSeconds);
    if (response.IsTransportError() || response.IsHttpError()) {
        const std::string error = response.IsTransportError() ? response.error : detail::StatusError(response.status);
        SocialLog::Error(tag, "Server health check failed: " + error);
        co_return false;
    }
    SocialLog::Info(tag, "Server is healthy: " + response.body);
    co_return true;
}

namespace detail {

std::string StatusError(int status) {
    return fmt::format("HTTP status {}", status);
}

}  // namespace detail
}  // namespace social
