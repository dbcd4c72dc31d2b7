/*
 * Takes consent from the start-up decision to the stored answer. `InitializeCmp` prepares the
 * platform and may put the question off, `ShowCmp` decides whether to ask, and `ShowFirstLayer`
 * opens the banner. The answer is spread over the three consent records and the ad networks before
 * the game may load, and the consent string goes to the core last. `onInitialize` reports how the
 * decision went, before any banner opens. `onLoadGame` runs only after a first-layer answer, so on
 * the other paths the caller has just `onInitialize` to go by.
 */
#include "publisher/consent/consent_manager.h"

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"

namespace publisher {
namespace {

constexpr std::string_view Tag = "CMP";

/// The ad networks' consent setters, by the platform's template id.
constexpr std::pair<std::string_view, std::string_view> NetworkServices[] = {
    {"svc_network_a", "A"}, {"svc_network_b", "B"}, {"svc_network_c", "C"},
    {"svc_network_d", "D"}, {"svc_network_e", "E"},
};

/// Waits while the back key is down in the frame in which the banner would open, then opens it: the start-up waits
/// for the banner's answer and must not be left with nothing to answer.
Task<> ShowWhenBackReleased(Lifetime, std::function<void()> show) {
    while (Input::WasKeyPressed(Input::BackKey)) co_await NextFrame();
    // `show` was passed by value, so the coroutine's frame owns it and it is still valid frames
    // after the caller returned.
    show();
}

}  // namespace

// Built anew for each banner, so the header image follows the current settings; both layers share
// this look.
platform::ConsentBannerSettings TundrelConsentManager::BannerSettings() {
    platform::ConsentBannerSettings settings;
    settings.isSystemBackDisabled = true;
    settings.statusBarColor = "#f51d7e";
    settings.isFullScreen = true;
    settings.headerImageUrl = platform::Settings::Current().consent_header_image_url;
    settings.headerImageHeight = 100;
    settings.title = {24, "#FFFFFF"};
    settings.message = {10, "#e8daef"};
    settings.linkColor = "#00d0fc";
    settings.isLinkUnderlined = true;
    const platform::BannerButtonStyle button{"", 10, "#001d3b", "#00d0fc", 12, false};
    settings.moreButton = button;
    settings.acceptAllButton = button;
    settings.background = "#001d3b";
    settings.cornerRadius = 30;
    settings.overlayColor = "#350aab";
    settings.overlayAlpha = 0.5f;
    settings.isSecondLayerCloseShown = true;
    settings.variant = "";
    return settings;
}

// With 24 hours the delay is 86,400,000 ms: an install at 1,000,000 is inside up to and including
// 87,400,000, and outside one millisecond later. The sums saturate, so a huge remote value gives a
// very long delay instead of wrapping to a negative one.
bool TundrelConsentManager::IsInsideDelay(std::int64_t installTime, int delayHours, std::int64_t now) {
    const std::int64_t delay = SaturatingMultiply(static_cast<std::int64_t>(delayHours), HourMilliseconds);
    return SaturatingAdd(installTime, delay) >= now;
}

bool TundrelConsentManager::GetIsCmpInitialized() const {
    return platform::ConsentManagement().IsInitialized();
}

void TundrelConsentManager::InitializeCmp(bool isCmpEnabled, bool isEea, bool isCmpForced, bool isAutoDeny,
                                          bool shouldInitWithDelay, std::function<void(bool, bool)> onInitialize,
                                          std::function<void()> onAttributionTrackingSet,
                                          std::function<void()> onLoadGame) {
    platform::ConsentPlatform& cmp = platform::ConsentManagement();
    // Set before the delay test and therefore before `Initialize`, which `ShowCmp` calls later.
    cmp.SetRulesetId(platform::Settings::Current().consent_ruleset_id);
    cmp.SetSystemBackDisabled(true);
    if (shouldInitWithDelay) {
        const int hours = RemoteConfig::GetInstance().GetInt("cmp_delay_hour", DefaultDelayHours);
        const TundrelCore* core = TundrelCore::Instance();
        // Without a core the install time counts as 0, that is 1970, so the default delay is long
        // over and the decision goes on to `ShowCmp`.
        if (IsInsideDelay(core ? core->installTime : 0, hours, Utils::Timestamp())) {
            // Inside the delay the platform is not started, and the other two callbacks are
            // dropped unused.
            if (onInitialize) onInitialize(false, false);
            return;
        }
    }
    ShowCmp(isCmpEnabled, isEea, isCmpForced, isAutoDeny, std::move(onInitialize), std::move(onAttributionTrackingSet),
            std::move(onLoadGame));
}

void TundrelConsentManager::ShowCmp(bool isCmpEnabled, bool isEea, bool isCmpForced, bool isAutoDeny,
                                    std::function<void(bool, bool)> onInitialize,
                                    std::function<void()> onAttributionTrackingSet, std::function<void()> onLoadGame) {
    // Wraps the callback so that an empty one is allowed, and is copied into both the success and
    // the failure handler.
    const auto initialize = [onInitialize](bool isInitialized, bool shouldCollect) {
        if (onInitialize) onInitialize(isInitialized, shouldCollect);
    };
    // Forcing overrides both other conditions. Enabled outside the EEA and not forced gives
    // (false, false); forced alone goes on even when disabled.
    if (!((isCmpEnabled && isEea) || isCmpForced)) return initialize(false, false);
    // The handler keeps `this`, so the adapter must still exist when the platform answers;
    // `FirstSceneLoading` hands it to the core for that.
    platform::ConsentManagement().Initialize(
        [this, isAutoDeny, initialize, onAttributionTrackingSet, onLoadGame](bool shouldCollectConsent) {
            if (!shouldCollectConsent) {
                initialize(true, false);
                return StoreConsentString();
            }
            if (isAutoDeny) {
                // The refusal is made before the report, so the caller hears (true, false) only
                // once nothing is left to ask.
                platform::ConsentManagement().DenyAll();
                initialize(true, false);
                return StoreConsentString();
            }
            // Reported before the banner opens, so the caller learns that an answer is still to
            // come.
            initialize(true, true);
            ShowFirstLayer(onAttributionTrackingSet, onLoadGame);
        },
        [initialize](const std::string& error) {
            TundrelLog::LogError(Tag, "The consent platform failed to start: " + error);
            // The caller gets the same (false, false) as when no banner is due; only the log tells
            // the two apart.
            initialize(false, false);
        });
}

void TundrelConsentManager::ShowFirstLayer(std::function<void()> onAttributionTrackingSet,
                                           std::function<void()> onLoadGame) {
    // Captures copies of the callbacks, because it may run on a later frame, after this method has
    // returned.
    const auto show = [this, onAttributionTrackingSet, onLoadGame] {
        platform::ConsentManagement().ShowFirstLayer(
            BannerSettings(), [this, onAttributionTrackingSet, onLoadGame](const platform::ConsentAnswer& answer) {
                // Runs first, so the consent records are up to date when `onLoadGame` starts the
                // game.
                ApplyConsentResults(answer, onAttributionTrackingSet, onLoadGame);
                Params params = Params::New().Set("user_interaction", static_cast<int>(answer.interaction));
                Tundrel::Event("cmp_popup_dismissed", -1, &params);
                StoreConsentString();
            });
    };
    if (!Input::WasKeyPressed(Input::BackKey)) return show();
    TundrelLog::Log(Tag, "The back key is down: the banner opens on a later frame");
    TundrelCore* core = TundrelCore::Instance();
    // The wait is tied to the core, or to the whole process when there is none, and the member
    // holds on to the task.
    _heldBanner = ShowWhenBackReleased(core ? Lifetime(core) : Lifetime::Process(), show);
}

void TundrelConsentManager::ShowSecondLayer() {
    platform::ConsentManagement().ShowSecondLayer(BannerSettings(), [this](const platform::ConsentAnswer& answer) {
        // Closing without a choice changes nothing: records, network switches and the stored
        // string stay as they were.
        if (answer.interaction == platform::ConsentInteraction::Closed) return;
        UpdateServices(answer, nullptr);
        StoreConsentString();
    });
}

// A service that the answer does not list keeps its earlier record.
void TundrelConsentManager::UpdateServices(const platform::ConsentAnswer& answer,
                                           const std::function<void()>& onAttributionTrackingSet) {
    for (const platform::ServiceConsent& service : answer.services) {
        if (service.templateId == "svc_crash") {
            CrashReportConsent = service;
        } else if (service.templateId == "svc_analytics") {
            AnalyticsConsent = service;
        } else if (service.templateId == "svc_attribution") {
            AttributionConsent = service;
            // Called after the record is stored, so the callback can already read
            // `GetAttributionConsentStatus`.
            if (onAttributionTrackingSet) onAttributionTrackingSet();
        } else {
            // "svc_network_b" with a false status switches network "B" off; an id found nowhere in
            // the table is ignored.
            for (const auto& [templateId, network] : NetworkServices)
                if (service.templateId == templateId) TundrelAndroid::SetNetworkGdprConsent(network, service.status);
        }
    }
}

void TundrelConsentManager::ApplyConsentResults(const platform::ConsentAnswer& answer,
                                                const std::function<void()>& onAttributionTrackingSet,
                                                const std::function<void()>& onLoadGame) {
    UpdateServices(answer, onAttributionTrackingSet);
    if (onLoadGame) onLoadGame();
}

void TundrelConsentManager::StoreConsentString() {
    platform::ConsentManagement().GetTcfData([](const std::string& tcString) {
        // The core is looked up when the string arrives, not when it was asked for, and without
        // one the string is dropped.
        if (TundrelCore* core = TundrelCore::Instance()) core->SetTCString(tcString);
    });
}

void TundrelConsentLoad::FirstSceneLoading() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) {
        Log::Warning("Tundrel-Consent failed to load due to uninitialized TundrelCore. Check scene loading order.");
        return;
    }
    // Ownership passes to the core. The core must therefore exist before this runs, or no consent
    // adapter is registered.
    core->AddAdapters(std::make_unique<TundrelConsentManager>());
}

}  // namespace publisher
