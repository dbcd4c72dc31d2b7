// The wrapper's start-up: mediation with its first loads and events, analytics once its adapter is ready, and the
// player's segments.
#include "ads/wrapper/mediation_version_reporter.h"
#include "ads/wrapper/px_ad_reports.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "ads/wrapper/px_channel.h"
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

using platform::AdFormat;
using publisher::RemoteConfig;
using publisher::Tundrel;
using publisher::TundrelCore;
using publisher::TundrelLog;

constexpr std::string_view MediationTag = "MEDIATION";
constexpr std::string_view AnalyticsTag = "ANALYTICS";
constexpr std::int64_t MillisecondsPerMinute = 60'000;

// Null when there is no core or it has no analytics adapter, so the callers check the result
// before using it.
publisher::IAnalyticsTundrelAdapter* AnalyticsAdapter() {
    const TundrelCore* core = TundrelCore::Instance();
    return core ? core->AnalyticsTundrelAdapter : nullptr;
}

}  // namespace

// Unit lists, key, logging, segments and callbacks are handed over before `Initialize`, whose
// callback carries on in `OnMediationInitialized`. The disabled check comes before the started
// flag is set, so a call turned away there leaves a later call free to start.
void PXAdvertisementManager::InitMediation(const std::string& message) {
    if (const TundrelCore* core = TundrelCore::Instance();
        core && core->GetOpenResponse().internal_config.ads_disabled) {
        TundrelLog::Log(MediationTag, "Ads are disabled via config");
        return;
    }
    if (_hasInitMediationStarted) {
        TundrelLog::Log(MediationTag, "Mediation initialization already started");
        return;
    }
    TundrelLog::Log(MediationTag, "Starting mediation initialization with consent: " + message);
    _isMediationInitialized = false;
    _hasInitMediationStarted = true;
    // The network is given the two lists in this order, under the one key.
    if (_isBidFloorEnabled && IsIntBidFloorAdUnitIdsOk())
        _mediation.SetExtraParameter(
            "disable_b2b_ad_unit_ids",
            fmt::format("{},{},{}", _interstitialHighAdUnit, _interstitialMidAdUnit, _interstitialNormalAdUnit));
    if (_isBidFloorEnabled && IsRwBidFloorAdUnitIdsOk())
        _mediation.SetExtraParameter(
            "disable_b2b_ad_unit_ids",
            fmt::format("{},{},{}", _rewardedVideoHighAdUnit, _rewardedVideoMidAdUnit, _rewardedVideoNormalAdUnit));
    if (!_headerBiddingAppId.empty())
        platform::AdHeaderBidding().Initialize(_headerBiddingAppId, {"1.0", "2.0", "3.0"});
    _mediation.SetSdkKey(_appKey);
    _mediation.SetVerboseLogging(RemoteConfig::GetInstance().GetBool("vorneth_ads_verbose_logging_enabled", false));
    // Not awaited: the user id may reach the mediation after `Initialize`, since it needs an
    // attribution id that `InitEvents` can supply later.
    AttributionUserId();
    SetSegmentTargeting();
    RegisterCallbacks();
    _mediation.Initialize([this] { OnMediationInitialized(); });
    PassOnConsent();
}

// Checks once a frame, with no time limit, until the core has an attribution id. The core is
// looked up again after each wait because it may be gone by then, in which case the loop ends and
// no user id is set. A user id of "u7" and an attribution id of "a3" are sent as "u7|a3".
Task<> PXAdvertisementManager::AttributionUserId() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core || !core->AttributionTundrelAdapter) co_return;
    while (TundrelCore::Instance() && TundrelCore::Instance()->attributionId.empty()) co_await NextFrame();
    if (TundrelCore* now = TundrelCore::Instance()) _mediation.SetUserId(now->userId + "|" + now->attributionId);
}

// The units are prepared first so that their retry setting is in place before `FirstLoad` requests
// anything. `FirstLoad` is not awaited and waits a second before its first request, by which time
// the initialized flag and time are set.
void PXAdvertisementManager::OnMediationInitialized() {
    PrepareUnitStatus();
    FirstLoad();
    _isMediationInitialized = true;
    _mediationInitializeTime = Time::UtcMilliseconds();
    InitEvents();
    if (RemoteConfig::GetInstance().GetBool("mediation_debugger_enabled", false)) _mediation.ShowMediationDebugger();
}

// Each format is decided on its own, and a post-bid chain takes precedence over the bid floor:
// interstitials may use a chain while rewarded ads use the floor. A format with no chain, and no
// floor whose ids pass their check, gets no entries.
void PXAdvertisementManager::PrepareUnitStatus() {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (const PostBidAdUnitManager* chain = PostBid(format).manager.get()) {
            std::vector<std::string> units;
            for (const PostBidAdUnitState& unit : chain->Config().Units) units.push_back(unit.Id);
            PrepareUnitStatus(format, units, PostBidAdUnitManager::Tag);
        } else if (_isBidFloorEnabled &&
                   (format == AdFormat::Rewarded ? IsRwBidFloorAdUnitIdsOk() : IsIntBidFloorAdUnitIdsOk())) {
            PrepareUnitStatus(format, BidFloorUnits(format), px::Tag);
        }
    }
}

// Turns off automatic retries for each unit and enters it in the status map as false. Empty ids
// are skipped. An id already in the map keeps its entry and is logged: for "a", "", "a" a fresh
// map gets one "a" and one error is written.
void PXAdvertisementManager::PrepareUnitStatus(AdFormat format, const std::vector<std::string>& units,
                                               std::string_view tag) {
    const char* kind = format == AdFormat::Rewarded ? "rewarded" : "interstitial";
    for (const std::string& unit : units) {
        if (unit.empty()) continue;
        _mediation.SetAdUnitExtraParameter(format, unit, "disable_auto_retries", "true");
        if (!UnitStatus(format).emplace(unit, false).second)
            TundrelLog::LogError(tag, fmt::format("Error adding {} ad unit IDs: {} is already known", kind, unit));
    }
}

// Spaces the requests out in real time: the interstitial after about one second, the rewarded ad
// and the banner after about two. The second wait runs even when the interstitial is switched off.
Task<> PXAdvertisementManager::FirstLoad() {
    _displayRules.InitInterstitialRules();
    _displayRules.InitBannerRules();
    co_await RealSeconds(1);
    if (_adInitConfig.loadInterstitial) {
        if (_isBidFloorEnabled && !PostBidChain(AdFormat::Interstitial))
            TundrelLog::Log(px::BidFloorTag, "First Request - high");
        RequestInterstitial(ChannelOf(AdFormat::Interstitial).FirstUnit());
    }
    co_await RealSeconds(1);
    if (_adInitConfig.loadRewarded) RequestRewardedAd(ChannelOf(AdFormat::Rewarded).FirstUnit());
    if (_adInitConfig.loadBanner) loadBanner(false);
    _bannerBackgroundColor = "#ffffff";
}

// Holds the initialized events back for the attribution id, but not beyond the timeout; they go
// out either way. Without an attribution adapter there is no wait.
Task<> PXAdvertisementManager::InitEvents() {
    const float timeout = RemoteConfig::GetInstance().GetFloat("attribution_adid_timeout", 1);
    TundrelCore* core = TundrelCore::Instance();
    if (core && core->AttributionTundrelAdapter) {
        // Shared with the callback, which may answer after the wait has timed out and this
        // coroutine has ended. A late id is then still stored in the core, where
        // `AttributionUserId` looks for it.
        auto adid = std::make_shared<std::string>();
        core->AttributionTundrelAdapter->GetAdid([adid](std::string id) {
            *adid = id;
            if (TundrelCore* now = TundrelCore::Instance(); now && !id.empty()) now->attributionId = id;
        });
        double waited = 0;
        // An empty answer looks the same as no answer, so the wait goes on until the timeout. With
        // a timeout of 1 and frames of 0.25 seconds it ends after four frames; a timeout of 0 or
        // less does not wait at all.
        while (adid->empty() && waited < timeout) {
            co_await NextFrame();
            waited += Time::RealDelta();
        }
        if (adid->empty()) TundrelLog::LogError(px::Tag, fmt::format("ADID fetch timed out after {} seconds", timeout));
    }
    Tundrel::Event("OnSdkInitializedEvent", -1);
    OnPentraxAdsSdkInitializedEvent().Raise();
}

// The lifetime handle keeps a late answer from calling into a manager that has been destroyed.
void PXAdvertisementManager::InitAnalytics() {
    if (publisher::IAnalyticsTundrelAdapter* analytics = AnalyticsAdapter())
        analytics->InitializeAnalytics([this, alive = Lifetime(this)] {
            if (alive.IsAlive()) OnAnalyticsReady();
        });
}

// The adapter is read from the core at each step: the core owns it and may be gone by the time analytics answers.
void PXAdvertisementManager::OnAnalyticsReady() {
    TundrelLog::Log(AnalyticsTag, "Analytics SDK is initialized");
    // Raised before the adapter is looked up again, so subscribers hear of it even when the
    // adapter is gone by now.
    OnAnalyticsInitialized().Raise();
    publisher::IAnalyticsTundrelAdapter* analytics = AnalyticsAdapter();
    if (!analytics) return;
    analytics->SetAnalyticsCollectionEnabled(true);
    // The callback captures nothing, so it does not rely on this manager still being there when
    // the id arrives.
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
    // Consent is passed on only where an answer has been set; otherwise the call is skipped.
    // Analytics consent also needs the remote switch, which defaults to off, while crash report
    // consent does not.
    if (publisher::RemoteConfig::GetInstance().GetBool("consent_mode_v2_enabled", false) &&
        consent->DidAnalyticsConsentSet())
        analytics->SetAnalyticsConsent(consent->GetAnalyticsConsentStatus());
    if (consent->DidCrashReportConsentSet())
        analytics->SetCrashReporterCollectionEnabled(consent->GetCrashReportConsentStatus());
}

// Matches the player against the conditions in the core's open response and hands the matching
// categories to the mediation, grouped by segment. An exception from a condition abandons the
// whole pass; it is caught and logged here so that `InitMediation` still reaches `Initialize`.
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
        // Conditions refer to these values by name, so the names have to match the configuration.
        // Time spent is cut to whole minutes: 150,000 milliseconds give 2.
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
                // An empty condition matches every player.
                if (!category.condition.empty() &&
                    !publisher::ExpressionParser::EvaluateExpression(variables, category.condition))
                    continue;
                segment.categoryIds.push_back(category.categoryId);
                TundrelLog::Log(MediationTag, fmt::format("User matched category '{}' (ID: {}) in segment '{}'",
                                                          category.name, category.categoryId, group.name));
            }
            // A segment without a matching category is left out, so the mediation is not given an
            // empty one.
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
