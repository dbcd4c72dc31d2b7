/*
 * Passes the revenue of one ad impression to the services that count it. Attribution comes first
 * and acts as the gate: without its adapter the function returns before anything else is updated.
 * The forwarding store and lifetime value follow, then the analytics, social-network and
 * publishing adapters, each skipped when absent. Nothing here detects a repeated impression, so a
 * caller must report each one once.
 */
#include "ads/wrapper/impression_revenue.h"

#include "ads/wrapper/px_advertisement_manager.h"
#include "ads/wrapper/revenue_forwarding.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/ltv_manager.h"

namespace ads {
namespace {

constexpr std::string_view Currency = "USD";

// A format text that matches none of the three is still reported, with the code Unknown.
publisher::QVAdFormat FormatCode(std::string_view format) {
    if (format == PXAdFormat::Interstitial) return publisher::QVAdFormat::Interstitial;
    if (format == PXAdFormat::RewardedAd) return publisher::QVAdFormat::Rewarded;
    if (format == PXAdFormat::Banner) return publisher::QVAdFormat::Banner;
    return publisher::QVAdFormat::Unknown;
}

}  // namespace

void LogRevenue(const platform::AdInfo& info, std::string_view format,
                const std::map<std::string, std::string>& placement, const std::string& trackerId) {
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    if (!core || !core->AttributionTundrelAdapter) return;
    publisher::TextMap extra{{"ad_format", std::string(format)},
                             {"network_placement", info.networkPlacement},
                             {"creative_id", info.creativeId}};
    // Inserting a range does not replace keys that are already there, so a tracker field called
    // "ad_format" would not override the one set above.
    extra.insert(placement.begin(), placement.end());
    auto* attribution = core->AttributionTundrelAdapter;
    attribution->TrackAdRevenue(attribution->MediationRevenueSource(), info.revenue, std::string(Currency),
                                info.networkName, info.adUnitId, info.placement, std::string(format), info.adUnitId,
                                &extra);

    // Both totals take the revenue of this single impression in dollars, not an eCPM. A call that
    // returned early above has added to neither.
    RevenueForwardingUtils::FromRemoteConfig().UpdateRevenue(info.revenue);
    publisher::LtvManager::GetInstance().UpdateRevenue(static_cast<float>(info.revenue));

    // Both events carry the same parameters; a change to this object reaches "ad_impression" and
    // "custom_ad_impression" alike.
    if (core->AnalyticsTundrelAdapter) {
        const Json parameters = {{"ad_platform", "mediation"},    {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitId}, {"ad_format", format},
                                 {"value", info.revenue},         {"currency", Currency}};
        core->AnalyticsTundrelAdapter->LogEvent("ad_impression", parameters);
        core->AnalyticsTundrelAdapter->LogEvent("custom_ad_impression", parameters);
    }
    if (core->SocialNetworkTundrelAdapter)
        core->SocialNetworkTundrelAdapter->LogAppEvent("AdImpression", static_cast<float>(info.revenue),
                                                       {{"social_currency", Currency}});
    if (core->QuorvaPublishingTundrelAdapter)
        core->QuorvaPublishingTundrelAdapter->LogAdImpressionEvent(
            info.adUnitId, trackerId, FormatCode(format), info.networkName, info.networkPlacement, info.revenue, "");
}

}  // namespace ads
