#include "publisher/requests/tundrel_request.h"

#include <limits>

namespace publisher {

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
