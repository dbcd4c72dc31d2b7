/*
 * Names the JSON keys of a queued report, as kept in the queue file, and of the envelope that
 * wraps a posted body.
 */
#include "publisher/requests/tundrel_request.h"

namespace publisher {

void TundrelRequest::Fields(JsonFields& field) {
    field("url", url)("data", data)("tryCount", tryCount)("lastTryTS", lastTryTS)("isOffline", isOffline);
    field("statusCode", statusCode);
}

void TundrelData::Fields(JsonFields& field) {
    field("data", data)("current_session_id", current_session_id)("is_offline", is_offline)("is_fail", is_fail);
}

}  // namespace publisher
