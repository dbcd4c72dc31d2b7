#include "publisher/requests/tundrel_request.h"

#include <cmath>
#include <limits>

namespace publisher {

std::int64_t TundrelRequest::RetryDelay() const {
    // A negative count from a damaged file still gives one of the six delays.
    const int step = ((tryCount % 6) + 6) % 6;
    return static_cast<std::int64_t>(std::pow(2.0, step) * 1000);
}

void TundrelRequest::Fields(JsonFields& field) {
    // A time before 1970 reads as a missing one, so that the time since it stays within range.
    field("url", url)("data", data)("tryCount", tryCount)
        .Within("lastTryTS", lastTryTS, 0, std::numeric_limits<std::int64_t>::max())("isOffline", isOffline);
    field("statusCode", statusCode);
}

void TundrelData::Fields(JsonFields& field) {
    field("data", data)("current_session_id", current_session_id)("is_offline", is_offline)("is_fail", is_fail);
}

}  // namespace publisher
