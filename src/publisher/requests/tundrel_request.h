#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace publisher {

using engine::JsonFields;

/// One queued report, and the element of the queue file.
struct TundrelRequest {
    std::string url;
    std::string data;            ///< The body as JSON text.
    int tryCount = 0;            ///< Posts started so far.
    std::int64_t lastTryTS = 0;  ///< Milliseconds since 1970 UTC of the last post or failure.
    bool isOffline = false;
    int statusCode = 0;  ///< Of the last failure; 0 when no reply came.

    TundrelRequest() = default;
    template <class Body>
    TundrelRequest(std::string address, const Body& body) : url(std::move(address)), data(engine::ToJsonText(body)) {}

    void Fields(JsonFields& field);
};

/// The envelope that is posted and signed: the body travels as a JSON text, not as an object.
struct TundrelData {
    std::string data;
    std::int64_t current_session_id = 0;
    bool is_offline = false;
    bool is_fail = false;

    void Fields(JsonFields& field);
};

struct QueueData {
    std::vector<TundrelRequest> queue;

    void Fields(JsonFields& field) { field("queue", queue); }
};

}  // namespace publisher
