// The wrapper's start-up beside mediation: analytics once its adapter is ready, and the player's segments.
#include "ads/wrapper/mediation_version_reporter.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/expression_parser.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/metadata_utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"

#include <fmt/ranges.h>

namespace ads {
namespace {

using publisher::TundrelCore;
using publisher::TundrelLog;

constexpr std::string_view MediationTag = "MEDIATION";
constexpr std::string_view AnalyticsTag = "ANALYTICS";
constexpr std::int64_t MillisecondsPerMinute = 60'000;

publisher::IAnalyticsTundrelAdapter* AnalyticsAdapter() {
    const TundrelCore* core = TundrelCore::Instance();
    return core ? core->AnalyticsTundrelAdapter : nullptr;
}

}  // namespace

void PXAdvertisementManager::InitAnalytics() {
    if (publisher::IAnalyticsTundrelAdapter* analytics = AnalyticsAdapter())
        analytics->InitializeAnalytics([this, alive = Lifetime(this)] {
            if (alive.IsAlive()) OnAnalyticsReady();
        });
}

// The adapter is read from the core at each step: the core owns it and may be gone by the time analytics answers.
void PXAdvertisementManager::OnAnalyticsReady() {
    TundrelLog::Log(AnalyticsTag, "Analytics SDK is initialized");
    OnAnalyticsInitialized().Raise();
    publisher::IAnalyticsTundrelAdapter* analytics = AnalyticsAdapter();
    if (!analytics) return;
    analytics->SetAnalyticsCollectionEnabled(true);
    analytics->GetAnalyticsInstanceId([](std::optional<std::string> id) {
        if (!id || id->empty()) return;
        auto parameters = publisher::Params::New().Set("analyticsId", *id);
        publisher::Tundrel::Event("tundrel_analytics_user_id", -1, &parameters);
        TundrelLog::Log(AnalyticsTag, "Analytics instance id: " + *id);
    });
    const TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    if (!core->userId.empty()) analytics->SetCrashReporterUserId(core->userId);
    MediationVersionReporter::ReportVersionsToCrashReporter();
    if (const std::string& tag = publisher::RemoteConfig::GetInstance().GetTag(); !tag.empty())
        TundrelLog::LogCustomKey("user_tag", tag);
    const publisher::IConsentTundrelAdapter* consent = core->ConsentTundrelAdapter;
    if (!consent) {
        TundrelLog::LogError(AnalyticsTag, "Consent adapter is missing: analytics consent is not passed on");
        return;
    }
    if (publisher::RemoteConfig::GetInstance().GetBool("consent_mode_v2_enabled", false) &&
        consent->DidAnalyticsConsentSet())
        analytics->SetAnalyticsConsent(consent->GetAnalyticsConsentStatus());
    if (consent->DidCrashReportConsentSet())
        analytics->SetCrashReporterCollectionEnabled(consent->GetCrashReportConsentStatus());
}

void PXAdvertisementManager::SetSegmentTargeting() {
    const TundrelCore* core = TundrelCore::Instance();
    const std::vector<publisher::SegmentGroup>* groups =
        core ? &core->GetOpenResponse().segment_config.segments : nullptr;
    if (!groups || groups->empty()) {
        TundrelLog::Log(MediationTag, "Invalid segment configuration");
        return;
    }
    try {
        const publisher::LtvManager& ltv = publisher::LtvManager::GetInstance();
        const publisher::MetaDataUtils& counters = publisher::MetaDataUtils::GetInstance();
        const publisher::ConditionContext variables{
            {"isBuyer", ltv.IsBuyer},
            {"level", counters.GetCurrentLevel()},
            {"totalInterstitialCount", counters.GetTotalInterstitialCount()},
            {"totalRewardedCount", counters.GetTotalRewardedCount()},
            {"timespend",
             publisher::Utils::ReadLongFromFile(publisher::TundrelConstants::TimeSpend, 0) / MillisecondsPerMinute},
            {"ltv", ltv.LifeTimeRevenue}};
        std::vector<platform::AdSegment> segments;
        for (const publisher::SegmentGroup& group : *groups) {
            platform::AdSegment segment{group.segmentId, {}};
            for (const publisher::SegmentCategory& category : group.categories) {
                if (!category.condition.empty() &&
                    !publisher::ExpressionParser::EvaluateExpression(variables, category.condition))
                    continue;
                segment.categoryIds.push_back(category.categoryId);
                TundrelLog::Log(MediationTag, fmt::format("User matched category '{}' (ID: {}) in segment '{}'",
                                                          category.name, category.categoryId, group.name));
            }
            if (segment.categoryIds.empty()) continue;
            TundrelLog::Log(MediationTag, fmt::format("Added segment '{}' (ID: {}) with categories: {}", group.name,
                                                      group.segmentId, fmt::join(segment.categoryIds, ", ")));
            segments.push_back(std::move(segment));
        }
        if (segments.empty()) {
            TundrelLog::Log(MediationTag, "No matching categories found for user in any segment group");
            return;
        }
        _mediation.SetSegmentCollection(segments);
        TundrelLog::Log(MediationTag, "Successfully set segment collection");
    } catch (const std::exception& error) {
        TundrelLog::LogError(MediationTag, std::string("Error in segment targeting: ") + error.what());
    }
}

}  // namespace ads
