/*
 * Times how long the game holds focus, posts that to the studio and starts the studio's telemetry.
 * HalvexPlatformManager reads the keys when it is created and passes the same pair to both
 * components that it adds. ComManager::Init claims the single instance and fills the report's
 * constant fields; after that a gain of focus sets the start time, and a loss writes the elapsed
 * time into the report and sends it.
 */
#include "publisher/studio/com_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/immortal.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "platform/settings.h"
#include "publisher/studio/halvex_event_tracker.h"

namespace publisher {
namespace {

Ref<ComManager>& TheInstance() {
    return Immortal<Ref<ComManager>>();
}

std::function<bool()>& EnabledSwitch() {
    return Immortal<std::function<bool()>>();
}

}  // namespace

void SendData::Fields(JsonFields& field) {
    field("app_id", app_id)("player_id", player_id)("milli_seconds", milli_seconds)("os_type", os_type);
    field("version", version);
}

ComManager::~ComManager() {
    EndLifetime();
}

void ComManager::SetEnabledSwitch(std::function<bool()> isEnabled) {
    EnabledSwitch() = std::move(isEnabled);
}

ComManager* ComManager::Instance() {
    return TheInstance().Get();
}

// A second component destroys itself here and leaves the instance, its keys and its report
// untouched. A repeated call on the instance itself starts the report and the timing afresh.
void ComManager::Init(std::string appID, std::string authorizationKey) {
    if (Instance() && Instance() != this) {
        Destroy();
        return;
    }
    TheInstance() = Ref<ComManager>(this);
    _appID = std::move(appID);
    _authorizationKey = std::move(authorizationKey);
    _sendData = SendData{};
    StartedDatetime = Time::Real();
    _sendData.app_id = _appID;
    _sendData.os_type = OsTypeAndroid;
    _sendData.version = std::string(platform::AppVersion());
    if (StoredSettings::GetString(PlayerIdKey).empty()) {
        StoredSettings::SetString(PlayerIdKey, NewGuid());
        // A run that ends now still keeps the id that its reports carried.
        StoredSettings::Flush();
    }
    _sendData.player_id = StoredSettings::GetString(PlayerIdKey);
    Object().KeepAcrossLoads();
}

void ComManager::OnFocusChanged(bool hasFocus) {
    // A component that is not the instance, such as a duplicate about to be destroyed, must not
    // send a report of its own. The switch is asked at each focus change, so its answer may vary
    // during a run.
    if (Instance() != this || (EnabledSwitch() && !EnabledSwitch()())) return;
    if (hasFocus) {
        StartedDatetime = Time::Real();
        return;
    }
    // Whole milliseconds as text, the rest cut off: focus gained at 100.0 and lost at 112.5 gives
    // "12500".
    _sendData.milli_seconds = std::to_string(static_cast<std::int64_t>((Time::Real() - StartedDatetime) * 1000));
    Send();
}

void ComManager::Send() {
    Http::Send({.method = "POST",
                .url = platform::Settings::Url(platform::Settings::Current().hosts.studio, PlayTimePath),
                .headers = {{"Authorization", "Basic " + _authorizationKey},
                            {"Content-Type", "application/json"},
                            {"Accept", "*/*"}},
                .body = ToJsonText(_sendData),
                .timeoutSeconds = 30,
                .maxBodyBytes = HalvexInGameEventManager::MostAnswerBytes,
                .keepsBody = false});
}

std::optional<HalvexPlatformSettings> HalvexPlatformSettings::Load() {
    const auto& studio = platform::Settings::Current().studio;
    if (!studio) return std::nullopt;
    return HalvexPlatformSettings{studio->app_id, studio->auth_key};
}

void HalvexPlatformManager::OnCreate() {
    const std::optional<HalvexPlatformSettings> settings = HalvexPlatformSettings::Load();
    if (!settings) {
        Log::Error("Platform settings is null");
        return;
    }
    // Offline there are no studio keys to miss.
    const bool isOffline = platform::Settings::Current().IsOffline();
    if (IsBlank(settings->appId) && !isOffline) Log::Warning("Platform settings AppID is null or whitespace");
    if (IsBlank(settings->authorizationKey) && !isOffline)
        Log::Warning("Platform settings AuthorizationKey is null or whitespace");
    AppID = settings->appId;
    AuthorizationKey = settings->authorizationKey;
    // The reporter's Init stores a player id under "ID" if there is none. The tracker reads that
    // key once, at its first event, so the id has to be there by then.
    if (canAddComManager) Object().Add<ComManager>().Init(AppID, AuthorizationKey);
    if (canAddAnalytics) Object().Add<HalvexAnalyticsManager>().Init(AppID, AuthorizationKey);
}

}  // namespace publisher
