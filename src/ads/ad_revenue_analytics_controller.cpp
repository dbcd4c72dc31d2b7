/*
 * Turns ad impressions into analytics events. The first controller created registers itself,
 * survives scene loads and subscribes to the impression event; a later one destroys itself before
 * it subscribes, so an impression is not logged once per controller. An impression with revenue
 * goes out under two event names with the same parameters.
 */
#include "ads/ad_revenue_analytics_controller.h"

#include "ads/wrapper/mediation_compat_events.h"
#include "engine/core/immortal.h"
#include "platform/outside_services.h"

namespace ads {
namespace {

engine::Ref<AdRevenueAnalyticsController>& TheInstance() {
    return engine::Immortal<engine::Ref<AdRevenueAnalyticsController>>();
}

}  // namespace

AdRevenueAnalyticsController* AdRevenueAnalyticsController::Instance() {
    return TheInstance().Get();
}

AdRevenueAnalyticsController::~AdRevenueAnalyticsController() {
    EndLifetime();
}

void AdRevenueAnalyticsController::OnCreate() {
    if (Instance()) {
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    TheInstance() = engine::Ref<AdRevenueAnalyticsController>(this);
    Object().KeepAcrossLoads();
    platform::Analytics().CheckDependencies([](const std::string& status) {
        // Collection is switched on whatever the status; a status other than "available" adds an
        // error to the log and stops nothing.
        platform::Analytics().Call("SetAnalyticsCollectionEnabled", {{"enabled", true}});
        if (status != "available") engine::Log::Error("Could not resolve all analytics dependencies: {}", status);
    });
    MediationCompatEvents::onImpressionSuccessEvent().Subscribe(this, &AdRevenueAnalyticsController::OnImpression);
}

void AdRevenueAnalyticsController::OnImpression(const MediationCompatImpressionData& impression) {
    // Tests that a revenue is present, not its size: a present 0 is still sent, and the
    // dereference below relies on this check.
    if (!impression.revenue) return;
    const engine::Json parameters = {{"ad_platform", "alt_mediation"},    {"ad_source", impression.adNetwork},
                                     {"ad_unit_name", impression.adUnit}, {"ad_format", impression.instanceName},
                                     {"value", *impression.revenue},      {"currency", "USD"},
                                     {"precision", impression.precision}};
    // Both events carry the full value, so a sum over the two names counts an impression of 0.02
    // as 0.04.
    for (const char* name : {"ad_impression", "custom_ad_impression"})
        platform::Analytics().Call("LogEvent", {{"name", name}, {"parameters", parameters}});
}

}  // namespace ads
