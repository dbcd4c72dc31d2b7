/*
 * Posts a small health check at intervals and stores the outcome in the core. Reply code 200
 * closes the circuit breaker and may bring new retry settings; any other code opens it.
 */
#include "publisher/session/vital_ops.h"

#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/net/generic_network_manager.h"

namespace publisher {
namespace {

constexpr double FirstCheckSeconds = 1;

// The reference is tested after each wait, so the loop ends once the core is gone.
Task<> Repeat(Lifetime, Ref<TundrelCore> core, double period) {
    co_await Seconds(FirstCheckSeconds);
    while (core) {
        VitalOps::CheckApiHealth(*core);
        co_await Seconds(period);
    }
}

}  // namespace

// At least one second, so a period of 0 cannot turn the loop into a constant stream of posts.
void VitalOps::Schedule(TundrelCore& core) {
    Repeat(&core, Ref<TundrelCore>(core), std::max(1, core.healthCheckRetryPeriod));
}

void VitalOps::CheckApiHealth(TundrelCore& core) {
    const TundrelData envelope{"", core.GetCurrentSession().start_time, false, false};
    Ref<TundrelCore> owner(core);
    GenericNetworkManager<HealthCheckResponse>().PostWithResponse(
        &core, TundrelConstants::ApiUrl(TundrelConstants::HealthCheckPath), ToJsonText(envelope),
        [owner](const GenericResponse<HealthCheckResponse>& response) {
            // The reply may arrive after the core has gone.
            if (!owner) return;
            if (response.responseCode == 200) {
                owner->circuitBreakerEnabled = false;
                if (response.data) {
                    owner->healthCheckRetryPeriod = response.data->retry_period;
                    owner->failRetryCount = response.data->retry_count;
                }
            } else {
                owner->circuitBreakerEnabled = true;
            }
        },
        nullptr);
}

}  // namespace publisher
