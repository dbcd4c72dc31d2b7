/*
 * Implements the adapter interfaces on top of the platform's own services and registers them with
 * the core. `LoadLocalAdapters` needs the core to exist; after that, calls arrive through the
 * core's slots, are checked or reshaped here and go on to the platform service. Several services
 * answer later by callback, so state such as `isAvailable` or the core's `attributionId` is filled
 * in after the starting call, and analytics calls made before then are dropped, not queued. Device
 * token registration is the one long-running step: it waits for the core to be ready, then posts
 * to the backend.
 */
#include "publisher/adapters/local_adapters.h"

#include "publisher/consent/consent_manager.h"
#include "publisher/liveops/live_ops_manager.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/outside_services.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/tundrel.h"
#include "publisher/net/generic_network_manager.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::string_view AttributionTag = "ATTRIBUTION";
constexpr std::string_view AnalyticsTag = "ANALYTICS";
constexpr std::string_view SupportTag = "SUPPORT";
constexpr std::string_view PushTag = "PUSH";
constexpr std::int64_t HourMilliseconds = 3'600'000;

// Reads the current settings at each call, so ids replaced through `Settings::Use` are picked up.
const platform::ThirdPartyIds& Ids() {
    return platform::Settings::Current().third_party;
}

// Kept for the process and not for one adapter object. `TundrelSupport::Init` sets it and nothing
// here clears it.
bool isSupportInitialized = false;

// Takes the token by value because the coroutine can be suspended for many frames and outlive the
// caller's string.
Task<> SendDeviceToken(Lifetime, std::string token) {
    while (!TundrelCore::Instance() || !TundrelCore::Instance()->sdkIsReady) co_await NextFrame();
    // The loop asks for the instance anew each frame, since there may be none yet; a reference is
    // bound once it exists and is ready.
    TundrelCore& core = *TundrelCore::Instance();
    // The request is serialised twice: first to text that the envelope carries as a string, then
    // as part of the whole envelope. It is built after the wait because it needs the session's
    // start time.
    const TundrelData envelope{ToJsonText(DeviceTokenRequest::CreateDeviceTokenRequest(token)),
                               core.GetCurrentSession().start_time, false, false};
    TundrelLog::Log("SendDeviceToken", "Registering the device token");
    // Held in a local so that the request stays in the coroutine's frame until the await below has
    // finished.
    const StoppedOnExit request{GenericNetworkManager<OpenResponse>().PostWithResponse(
        &core, platform::Settings::Url(TundrelConstants::NotificationApiBase(), TundrelConstants::PushRegisterPath),
        ToJsonText(envelope),
        [token](const GenericResponse<OpenResponse>& response) {
            TundrelLog::Log("SendDeviceToken", fmt::format("Response code: {}", response.responseCode));
            // Sent whatever the response code is, so the event records that an answer came, not
            // that the token was accepted.
            Params params = Params::New().Set("device_token", token);
            Tundrel::Event("tundrel_send_device_token", -1, &params);
        },
        [](const std::string& error) { TundrelLog::LogError("SendDeviceToken", error); })};
    co_await request.task;
}

}  // namespace

// `appKey` decides whether attribution starts at all; the key passed to the service is the one
// from the settings.
void TundrelAttributionManager::InitAttribution(const std::string& appKey, bool,
                                                std::function<void(std::string)> deepLinkCallback,
                                                bool isLowerThanIos145) {
    TundrelLog::Log(AttributionTag, "InitAttribution called");
    if (appKey.empty()) {
        TundrelLog::LogError(AttributionTag, "The attribution app key is not filled");
        return;
    }
    // When `isLowerThanIos145` is true the result is false and the config is not read. Otherwise
    // the config value decides, and a missing one counts as false.
    const bool isStoreAttributionOff =
        !isLowerThanIos145 && RemoteConfig::GetInstance().GetBool("conversion_value_service_enabled", false);
    platform::Attribution().Start(Ids().attribution_app_key, isStoreAttributionOff, std::move(deepLinkCallback));
    // The id can arrive after this method has returned, so the callback looks the core up again
    // instead of keeping a pointer that may have gone stale.
    platform::Attribution().GetAdid([](std::string adid) {
        if (TundrelCore* core = TundrelCore::Instance()) core->attributionId = std::move(adid);
    });
    // Does not wait for the id requested above. An empty adapter slot just skips the event.
    if (const TundrelCore* core = TundrelCore::Instance(); core && core->QuorvaPublishingTundrelAdapter)
        core->QuorvaPublishingTundrelAdapter->LogAttributionInitializedEvent();
}

void TundrelAttributionManager::TrackAttributionEvent(const std::string& token) {
    TundrelLog::Log(AttributionTag, "TrackAttributionEvent " + token);
    platform::Attribution().TrackEvent(token);
}

void TundrelAttributionManager::SetTrackThirdPartySharing(bool isEea, bool adPersonalizationStatus,
                                                          bool adUserDataStatus) {
    TundrelLog::Log(AttributionTag, "SetTrackThirdPartySharing");
    // The overall sharing switch is left unset and just the three options go out, as text: true,
    // false, true becomes "1", "0", "1".
    platform::Attribution().TrackThirdPartySharing(
        std::nullopt, {{"ad_partner_dma.eea", isEea ? "1" : "0"},
                       {"ad_partner_dma.ad_personalization", adPersonalizationStatus ? "1" : "0"},
                       {"ad_partner_dma.ad_user_data", adUserDataStatus ? "1" : "0"}});
}

void TundrelAttributionManager::SetTrackThirdPartySharing(bool isEea) {
    SetTrackThirdPartySharing(isEea, true, true);
}

void TundrelAttributionManager::SetTrackThirdPartySharingForCcpa(bool enabled) {
    TundrelLog::Log(AttributionTag, "SetTrackThirdPartySharingForCcpa");
    // The reverse of the three-argument form: the overall switch is set and no partner options are
    // sent.
    platform::Attribution().TrackThirdPartySharing(enabled, {});
}

void TundrelAttributionManager::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                               const std::string& network, const std::string& unit,
                                               const std::string& placement, const std::string& format,
                                               const std::string& adUnitId, const TextMap* extraParams) {
    // Both nested objects start out empty, so the record has the same shape even when nothing is
    // added to them.
    Json record = {
        {"source", source}, {"revenue", revenue},     {"currency", currency},      {"network", network},
        {"unit", unit},     {"placement", placement}, {"partner", Json::object()}, {"callback", Json::object()}};
    // Empty values are left out, so a partner does not receive a blank format or unit id.
    if (!format.empty()) record["partner"]["ad_format"] = format;
    if (!adUnitId.empty()) record["partner"]["ad_unit_id"] = adUnitId;
    if (extraParams)
        for (const auto& [key, value] : *extraParams) record["callback"][key] = value;
    platform::Attribution().TrackAdRevenue(record);
}

void TundrelAttributionManager::GetAdid(std::function<void(std::string)> callback) {
    // The wrapper lets callers pass an empty callback; invoking an empty `std::function` directly
    // would throw.
    platform::Attribution().GetAdid([callback](std::string adid) {
        if (callback) callback(std::move(adid));
    });
}

void TundrelAttributionManager::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    platform::Attribution().AddGlobalCallbackParameter(key, value);
}

// The arguments are ignored: the app id and client token come from the settings.
void TundrelSocialNetworkManager::ActivateSocialNetwork(const std::string&, const std::string&) {
    TundrelLog::Log("SOCIAL NETWORK", "ActivateSocialNetwork called");
    // A repeated activation skips the setup and goes straight to the completion step.
    if (platform::SocialNetwork().IsInitialized()) {
        OnSocialNetworkInitComplete();
        return;
    }
    // The callback captures `this`, so the adapter must live until initialisation has finished.
    platform::SocialNetwork().Initialize(Ids().social_network_app_id, Ids().social_network_client_token,
                                         [this] { OnSocialNetworkInitComplete(); });
}

void TundrelSocialNetworkManager::OnSocialNetworkInitComplete() {
    // The callback carries no result, so success has to be asked for here.
    if (!platform::SocialNetwork().IsInitialized()) {
        TundrelLog::LogError("TUNDREL INIT", "The social-network SDK failed to initialise");
        return;
    }
    platform::SocialNetwork().ActivateApp();
    // Tracking starts off until `AllowDataTracking` turns it on. Since a repeated activation
    // passes here too, that permission has to be given again after it.
    platform::SocialNetwork().SetAdvertiserTracking(false);
}

void TundrelSocialNetworkManager::AllowDataTracking() {
    TundrelLog::Log("SOCIAL NETWORK", "AllowDataTracking");
    // A call before initialisation has no effect and is not remembered.
    if (platform::SocialNetwork().IsInitialized()) platform::SocialNetwork().SetAdvertiserTracking(true);
}

void TundrelSocialNetworkManager::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                              const Json& parameters) {
    platform::SocialNetwork().LogAppEvent(eventName, valueToSum, parameters);
}

void TundrelAnalyticsManager::InitializeAnalytics(std::function<void()> onInitialized) {
    // `isAvailable` is set before `onInitialized` runs, so that callback can already log events.
    // It runs on failure too, and the adapter must outlive the check.
    platform::Analytics().CheckDependencies([this, onInitialized](std::string status) {
        isAvailable = status == "available";
        if (isAvailable)
            TundrelLog::Log(AnalyticsTag, "Analytics is available");
        else
            TundrelLog::LogError(AnalyticsTag, "Analytics is not available: " + status);
        if (onInitialized) onInitialized();
    });
}

void TundrelAnalyticsManager::SetAnalyticsCollectionEnabled(bool enabled) {
    // Dropped, not postponed, while analytics is unavailable, so the setting has to be made after
    // initialisation.
    if (isAvailable) platform::Analytics().Call("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void TundrelAnalyticsManager::GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> callback) {
    if (!callback) return;
    // Calls back before returning, with one fixed id that does not differ between runs.
    callback(isAvailable ? std::optional<std::string>("local-analytics-instance") : std::nullopt);
}

void TundrelAnalyticsManager::LogEvent(const std::string& name, const Json& parameters) {
    if (!isAvailable) return;
    // The service gets flat values: booleans become 1 or 0, nulls disappear, and arrays and
    // objects become JSON text. {"won": true, "tag": null, "pos": [1, 2]} keeps "won" as 1, loses
    // "tag" and sends "pos" as a string. Parameters that are not an object give an empty set, and
    // the event is still sent.
    Json converted = Json::object();
    if (parameters.is_object())
        for (const auto& [key, value] : parameters.items()) {
            if (value.is_null()) continue;
            if (value.is_boolean())
                converted[key] = value.get<bool>() ? 1 : 0;
            else if (value.is_number() || value.is_string())
                converted[key] = value;
            else
                converted[key] = DumpJson(value);
        }
    platform::Analytics().Call("LogEvent", {{"name", name}, {"parameters", converted}});
}

void TundrelAnalyticsManager::SetAnalyticsConsent(bool granted) {
    if (isAvailable) platform::Analytics().Call("SetConsent", {{"granted", granted}});
}

void TundrelAnalyticsManager::SetConsentForCcpa(bool accepted) {
    // Reaches the service as the same consent call, so it does not learn which rule the answer
    // came from.
    SetAnalyticsConsent(accepted);
}

void TundrelAnalyticsManager::SetCrashReporterUserId(const std::string& userId) {
    if (isAvailable && !userId.empty()) platform::Analytics().Call("SetCrashReporterUserId", {{"userId", userId}});
}

void TundrelAnalyticsManager::SetCrashReporterCollectionEnabled(bool enabled) {
    if (isAvailable) platform::Analytics().Call("SetCrashReporterCollectionEnabled", {{"enabled", enabled}});
}

void TundrelAnalyticsManager::SetCustomKey(const std::string& key, const std::optional<std::string>& value) {
    // An absent value is sent as an empty string; an empty key sends nothing.
    if (isAvailable && !key.empty())
        platform::Analytics().Call("SetCustomKey", {{"key", key}, {"value", value.value_or("")}});
}

void TundrelAnalyticsManager::LogMessage(const std::string& message) {
    if (isAvailable && !message.empty()) platform::Analytics().Call("LogMessage", {{"message", message}});
}

void TundrelAnalyticsManager::LogException(const std::exception_ptr& exception) {
    // Just the message text is passed on. A null pointer is skipped, as there is no exception to
    // take a message from.
    if (isAvailable && exception) platform::Analytics().Call("LogException", {{"message", MessageOf(exception)}});
}

void TundrelSupport::Init(const std::string& domainName, const std::string& appId) {
    const TundrelCore* core = TundrelCore::Instance();
    // Needs the core's open response, so support stays off when this runs before a response that
    // enables it is in place.
    if (!core || !core->GetOpenResponse().internal_config.support_enabled) return;
    if (domainName.empty()) return TundrelLog::LogError(SupportTag, "Domain name is empty!");
    if (appId.empty()) return TundrelLog::LogError(SupportTag, "AppID is empty!");
    // `Install` takes the app id first, the reverse of this method's own parameter order.
    platform::Support().Install(appId, domainName);
    isSupportInitialized = true;
}

bool TundrelSupport::IsActive() {
    return isSupportInitialized;
}

Json TundrelSupport::GetConfigMap() {
    // Needs a living core. The two show methods check `IsActive` first, which turns true only
    // after `Init` has found a core.
    const TundrelCore& core = *TundrelCore::Instance();
    // Values are wrapped as text whatever their declared type: level 12 becomes {"type": "number",
    // "value": "12"}.
    const auto wrap = [](std::string type, std::string value) { return Json{{"type", type}, {"value", value}}; };
    const int level = MonitoringUtils::GetInstance().GetCurrentLevel().level;
    const LtvManager& ltv = LtvManager::GetInstance();
    // A missing session or device model gives an empty device field. The journey id joins two ids
    // with a bar, so "u1" and "a9" give "u1|a9"; the bar stays when the attribution id is empty.
    Json fields = {
        {"platform", wrap("singleline", "android")},
        {"device", wrap("singleline", core.currentSession ? core.currentSession->device_model.value_or("") : "")},
        {"user_id", wrap("singleline", core.userId)},
        {"userJourneyId", wrap("singleline", core.userId + "|" + core.attributionId)},
        {"app_version", wrap("singleline", std::string(platform::AppVersion()))},
        {"level", wrap("number", std::to_string(level))},
        {"user_tag", wrap("singleline", RemoteConfig::GetInstance().GetTag())},
        {"game_id", core.gameID},
        {"idfv", core.idfv},
        {"ltv", wrap("number", fmt::format("{}", ltv.LifeTimeRevenue))},
        {"buyer", wrap("checkbox", ltv.IsBuyer ? "true" : "false")},
        {"iap_ltv", wrap("number", fmt::format("{}", ltv.IapLifetimeRevenue))},
    };
    return Json{{"cifs", fields}};
}

void TundrelSupport::ShowConversation() {
    // Tested before the event, so a request that shows nothing is not counted either.
    if (!IsActive()) return;
    Tundrel::Event("support_show_conversation", MonitoringUtils::GetInstance().GetCurrentLevel().level);
    platform::Support().Show("conversation", GetConfigMap());
}

void TundrelSupport::ShowFAQs() {
    if (!IsActive()) return;
    Tundrel::Event("support_show_FAQ", MonitoringUtils::GetInstance().GetCurrentLevel().level);
    platform::Support().Show("faqs", GetConfigMap());
}

void TundrelPushTundrelManager::AskPushPermission() {
    TundrelLog::Log(PushTag, "AskPushPermission called");
    const TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    const std::int64_t hours = RemoteConfig::GetInstance().GetInt("push_delay_hour", 24);
    // Asks once the delay since installation has fully passed. With an install time of 1,000,000
    // and 24 hours, the limit is 1,000,000 + 86,400,000 = 87,400,000, and 87,400,001 is the first
    // time that passes. The saturating arithmetic keeps a huge configured delay from wrapping
    // round into the past. An early call schedules nothing, so a later one has to try again.
    if (SaturatingAdd(core->installTime, SaturatingMultiply(hours, HourMilliseconds)) < Utils::Timestamp()) {
        TundrelAndroid::getNotificationPermission();
        TundrelAndroid::getToken();
    }
}

void TundrelPushTundrelManager::SetDeviceToken(const std::string& token) {
    TundrelLog::Log(PushTag, "SetDeviceToken called");
    _deviceToken = token;
    // Returns without waiting for the registration. The coroutine has its own copy of the token
    // and does not use this adapter; a second token starts another registration and does not
    // cancel the first here.
    SendDeviceToken(Lifetime::Process(), token);
}

void TundrelPushTundrelManager::ReceiveNotificationPermission(const std::string& response) {
    TundrelLog::Log(PushTag, "ReceiveNotificationPermission called");
    Params params = Params::New().Set("status", response);
    Tundrel::Event("push_notification_permission", -1, &params);
}

void TundrelPushTundrelManager::SendPushNotificationOpenEvent(const std::string& combinedIds) {
    TundrelLog::Log(PushTag, "SendPushNotificationOpenEvent called");
    const auto parts = Split(combinedIds, ';');
    // Fewer than four parts are logged and no event is sent: "n1;m2;j3" is refused, while in
    // "n1;m2;j3;1700;x" the fifth part is ignored.
    if (parts.size() < 4) return TundrelLog::Log(PushTag, "Invalid combinedIds format");
    Params params = Params::New()
                        .Set("notification_id", parts[0])
                        .Set("message_id", parts[1])
                        .Set("job_id", parts[2])
                        .Set("scheduled_at", parts[3]);
    Tundrel::Event("tundrel_push_notification_open", -1, &params);
}

// Must run after the core has been created, since nothing here retries a failed load.
void LoadLocalAdapters() {
    TundrelCore* core = TundrelCore::Instance();
    // Takes a factory and not a finished adapter, so without a core nothing is constructed and
    // each label gets its own warning.
    const auto load = [core](std::string_view label, auto make) {
        if (!core) {
            Log::Warning("Tundrel-{} failed to load due to uninitialized TundrelCore. Check scene loading order.",
                         label);
            return;
        }
        core->AddAdapters(make());
    };
    load("Attribution", [] { return std::make_unique<TundrelAttributionManager>(); });
    load("SocialNetwork", [] { return std::make_unique<TundrelSocialNetworkManager>(); });
    load("Analytics", [] { return std::make_unique<TundrelAnalyticsManager>(); });
    load("Support", [] { return std::make_unique<TundrelSupport>(); });
    load("Push", [] { return std::make_unique<TundrelPushTundrelManager>(); });
    // Consent and live operations go through their own loaders, which are called even when there
    // is no core.
    TundrelConsentLoad::FirstSceneLoading();
    TundrelLiveOpsLoad::FirstSceneLoading();
}

}  // namespace publisher
