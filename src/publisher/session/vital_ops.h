#pragma once

#include "engine/core/json.h"
#include "engine/core/lifetime.h"

#include <cstddef>

namespace publisher {

class TundrelCore;

struct HealthCheckResponse {
    int retry_period = 0;  ///< Seconds.
    int retry_count = 0;

    /// Two numbers: a few dozen bytes, so a few kilobytes allow for any padding a server adds.
    static constexpr std::size_t MaxReplyBytes = 4 * 1024;

    void Fields(engine::JsonFields& field) { field("retry_period", retry_period)("retry_count", retry_count); }
};

/// The backend's health, checked now and then: its answer switches the circuit breaker of the request queue.
class VitalOps {
public:
    /// Checks 1 s from now, then every `healthCheckRetryPeriod` seconds as it stands now.
    void Schedule(TundrelCore& core);
    static void CheckApiHealth(TundrelCore& core);
};

}  // namespace publisher
