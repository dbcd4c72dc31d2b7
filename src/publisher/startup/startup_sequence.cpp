// The core's start-up: the open request with the cached response's hash, the remote configuration, the new-user
// request and the gates before the game may load.
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/tundrel.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/storage/storage_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace publisher {
namespace {

// Restores what earlier launches saved, starts the open request and waits a bounded time on
// openRequestWaiting, which the network callbacks clear. The fresh or cached response ends up in
// openResponse, and openRequestSucceded tells whether the server's answer could be used.
// ApplyOpenResponse then writes it to the files and the remote configuration that the later steps
// read, so that order has to hold. A forced update or a blocked player ends the sequence before
// sdkIsReady is set and onRemoteConfigLoaded is raised.
std::int64_t WallClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// ISO 8601 with fractional seconds and "Z".
std::string RoundTripTime(std::int64_t milliseconds) {
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // The three millisecond digits are padded with four zeros to make seven fractional digits:
    // 1500 gives second 1 and remainder 500, so "1970-01-01T00:00:01.5000000Z".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds % 1000);
}

bool IsRoundTripTime(std::string_view text) {
    // Checks the shape only, not the digits. The size test comes first because it keeps the
    // indexes in range; "2024-05-01T10:20:30Z" has exactly the 20 characters needed.
    return text.size() >= 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text.back() == 'Z';
}

std::optional<OpenResponse> ParseCached(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    try {
        return FromJsonText<OpenResponse>(*text);
    } catch (const std::exception&) {
        return std::nullopt;  // an unreadable cache counts as none
    }
}

}  // namespace

Task<> TundrelCore::StartupSequence() {
    RemoteConfig& config = RemoteConfig::GetInstance();
    const auto cachedConfig = Utils::ReadFromFile(TundrelConstants::REMOTE_CONFIG_FILE);
    userId = Utils::ReadFromFile(TundrelConstants::USER_DB_ID).value_or("");
    tcString = GetTCString().value_or("");
    // ApplyOpenResponse copies the id back from openResponse and saves it. Without this line, a
    // launch with neither a reply nor a cached response would replace the stored id with an empty
    // one.
    openResponse.user_id = userId;
    // A damaged stored time counts as absent.
    if (const auto stored = Utils::ReadFromFile(TundrelConstants::FIRST_OPEN_TIME); stored && !IsBlank(*stored))
        installTime = ParseLong(*stored).value_or(0);
    TundrelLog::Log("Init",
                    fmt::format("Remote Config From File --> {} bytes", cachedConfig ? cachedConfig->size() : 0));
    // A cached configuration is what marks a returning player. When there is none, the launch
    // counts as a first open and the stored install times are written anew.
    if (cachedConfig) {
        config.Init(*cachedConfig);
        config.SetFirstOpen(false);
        // Kept for the same reason as the id: ApplyOpenResponse saves this field over the
        // configuration file even when no response has replaced it.
        openResponse.remote_config_json = *cachedConfig;
        if (const auto cv = Utils::ReadFromFile(TundrelConstants::INSTALL_TIME_FOR_CV);
            cv && IsRoundTripTime(Trim(*cv)))
            installTimeForCv = std::string(Trim(*cv));
    } else {
        config.SetFirstOpen(true);
        firstOpenTimeStamp = Utils::Timestamp();
        Utils::SaveToFile(TundrelConstants::FIRST_OPEN_TS, std::to_string(firstOpenTimeStamp));
        installTime = Utils::Timestamp();
        // Made from the same number as installTime, so the text and the stored number name one
        // moment.
        installTimeForCv = RoundTripTime(installTime);
        Utils::SaveToFile(TundrelConstants::INSTALL_TIME_FOR_CV, *installTimeForCv);
        Utils::SaveToFile(TundrelConstants::FIRST_OPEN_TIME, std::to_string(installTime));
    }

    // Both flags are set before the request starts. Set afterwards, they could overwrite the
    // result of a callback that had already run, and the loop would wait out its full time.
    openRequestWaiting = true;
    openRequestSucceded = false;
    // Three clocks start together for the open_request event. The wait limit uses game time only;
    // the game and real times are in seconds and are multiplied by 1000 for the event, so 2.5
    // becomes 2500.
    const double gameStart = Time::Now();
    const double realStart = Time::Real();
    const std::int64_t wallStart = WallClockMilliseconds();
    timeSpend = Utils::ReadLongFromFile(TundrelConstants::TimeSpend, 0);
    // OpenRequest copies both device ids into its body, so they must be set before it starts.
    idfv = TundrelAndroid::GetDeviceId();
    idfa = TundrelAndroid::FetchAdId();
    _openTask = OpenRequest();

    while (openRequestWaiting && Time::Now() - gameStart < OpenWaitSeconds) co_await NextFrame();
    if (openRequestWaiting) {
        // A reply after this would change what has been applied and cached: it is not waited for.
        _openTask.Stop();
        openRequestWaiting = false;
        UseCachedResponse("fallback_open_response");
    }
    // A fallback to the cached response does not count as success, so the new user is requested in
    // that case too. The sequence does not wait for the reply, which may change the id later.
    if (!openRequestSucceded) CreateOrGetNewUser();

    const std::string responseText = co_await ApplyOpenResponse();
    Params versions = Params::New()
                          .Set("real_duration", static_cast<double>(WallClockMilliseconds() - wallStart))
                          .Set("game_duration", (Time::Now() - gameStart) * 1000)
                          .Set("real_time_since_startup", (Time::Real() - realStart) * 1000)
                          .Set("is_using_remote_config", openRequestSucceded ? 1 : -1)
                          .CustomString(responseText);
    Tundrel::Event("open_request", -1, &versions);

    if (openResponse.internal_config.reachability_check_enabled) co_await WaitForNetwork();
    isSoundFixEnabled = config.GetBool("sound_fix_enabled", false);
    isCmpEnabled = config.GetBool("cmp_enabled", true);
    if (LiveOpsTundrelAdapter) LiveOpsTundrelAdapter->RetrieveOfferAssetUrls();
    TundrelStorageManager::GetInstance().RequestStorage();
    // With remote storage on, start-up holds here until both requests have set their flags; with
    // it off, it goes straight on.
    if (openResponse.internal_config.storage_remote_enabled)
        while (!isStorageRequestDone || !isCollectiblesRequestDone) co_await NextFrame();
    if (openResponse.internal_config.support_enabled && SupportTundrelAdapter)
        SupportTundrelAdapter->Init(platform::Settings::Current().third_party.support_domain,
                                    platform::Settings::Current().third_party.support_app_id);
    TundrelComplianceManager& compliance = TundrelComplianceManager::GetInstance(openResponse);
    compliance.UpdateOpenResponse(openResponse);
    if (compliance.CheckForceUpdate()) co_return;
    if (compliance.ShowBlockedPopUp()) {
        TundrelLog::LogError("TUNDREL INIT", "The user is blocked");
        co_return;
    }
    // The outcome reaches the game only through onOpen, so without a subscriber the terms step is
    // left out and a log line is written.
    if (onOpen().HasSubscribers())
        compliance.ShowTosAndPp([](bool isRequired, const Json& tos) { onOpen().Raise(isRequired, tos); });
    else
        TundrelLog::Log("TUNDREL INIT", "TundrelSDK onOpen event is not handled");

    if (QuorvaPublishingTundrelAdapter) {
        QuorvaPublishingTundrelAdapter->QuorvaGameId = openResponse.player_data.app_id;
        // userId is preferred because the new user's reply may have arrived since the open
        // response was applied; the response's id serves only when userId is blank.
        QuorvaPublishingTundrelAdapter->PentraxUserId = IsBlank(userId) ? openResponse.user_id : userId;
        QuorvaPublishingTundrelAdapter->Init();
    }
    // Without the adapter both ids go out as nulls, so the backend tells a missing one from an empty one.
    const auto* publishing = QuorvaPublishingTundrelAdapter;
    // has_pubsdk tells whether the adapter exists, while init_status only reports a configuration
    // flag that counts as on when missing. The two can therefore differ.
    Params status = Params::New()
                        .Set("quorva_game_id", publishing ? std::optional(publishing->QuorvaGameId) : std::nullopt)
                        .Set("pentrax_user_id", publishing ? std::optional(publishing->PentraxUserId) : std::nullopt)
                        .Set("has_pubsdk", publishing ? 1 : 0)
                        .Set("init_status", config.GetBool("pentrax_quorva_publishing_sdk_enabled", true) ? 1 : 0);
    Tundrel::Event("pubsdk_status", -1, &status);

    // The file holds the id of an earlier offline session. It is reported once and then
    // overwritten with an empty text, which this test reads as nothing to report.
    if (const auto offline = Utils::ReadFromFile(TundrelConstants::OFFLINE_FLAG); offline && !offline->empty()) {
        Params session = Params::New().Set("sessionId", *offline);
        Tundrel::Event("previous_offline_session", -1, &session);
        Utils::SaveToFile(TundrelConstants::OFFLINE_FLAG, "");
    }
    if (openResponse.internal_config.dynamic_events_enabled)
        PentraxEventUtils::GetInstance().FetchTokenLogicsFromEndpoint(this);
    // Set before the event is raised, so that a handler that checks the flag already finds the SDK
    // ready.
    sdkIsReady = true;
    onRemoteConfigLoaded().Raise();
}

Task<std::string> TundrelCore::ApplyOpenResponse() {
    RemoteConfig& config = RemoteConfig::GetInstance();
    // A configuration at its limit takes tens of milliseconds to read and to turn into text: a long one is done aside,
    // as a long reply is read, and only what it made is taken here, in one step. Nothing reads it half laid.
    struct Prepared {
        std::string loggable;
        std::string text;
        RemoteConfig::Update config;
    };
    // Taken at once, as before the new user's reply can come.
    userId = openResponse.user_id;
    mirrorData = openResponse.mirror_data;
    // The response and the current configuration are captured by value, so the work done off the
    // main thread does not read members that may change meanwhile.
    auto prepare = [response = openResponse, base = config.Current()] {
        return Prepared{response.ToLoggableJson(), ToJsonText(response),
                        RemoteConfig::Read(base, response.remote_config_json)};
    };
    // The limit itself is still handled in place, and one byte more goes to the other thread. Both
    // ways give the same Prepared, so the code below need not know which was taken.
    Prepared prepared = openResponse.remote_config_json.size() > SignedRequests::MostBytesReadInAFrame
                            ? co_await OffMainThread<Prepared>(std::move(prepare))
                            : prepare();
    TundrelLog::Log("OPEN REQUEST", prepared.loggable);
    // Has to precede the log level and the user tag below, which are read from the configuration
    // and would otherwise come from the previous one.
    config.Apply(std::move(prepared.config));
    // This file is also what makes the next launch a returning one in StartupSequence.
    Utils::SaveToFile(TundrelConstants::REMOTE_CONFIG_FILE, openResponse.remote_config_json);
    Utils::SaveToFile(TundrelConstants::USER_DB_ID, openResponse.user_id);
    TundrelLog::UpdateLogLevel(config.GetBool("tundrel_logs_enabled", false) ? TundrelLogLevel::Debug
                                                                             : TundrelLogLevel::Prod);
    // The whole response is cached, its hash included. The next OpenRequest sends that hash and
    // falls back on this text.
    Utils::SaveToFile(TundrelConstants::CACHED_OPEN_RESPONSE, prepared.text);
    GetCurrentSession().user_tag = config.GetTag();
    // A member of a local is not moved implicitly on return, so without std::move the whole text
    // would be copied.
    co_return std::move(prepared.text);
}

// Without a readable cache no event is sent, and openResponse keeps the id and configuration that
// StartupSequence put there. openRequestSucceded is left alone, and clearing openRequestWaiting is
// up to the caller.
void TundrelCore::UseCachedResponse(std::string_view eventName) {
    if (auto cached = ParseCached(cachedOpenResponse)) {
        Tundrel::Event(std::string(eventName), -1);
        openResponse = std::move(*cached);
    }
}

void TundrelCore::SendVersionsEvent() {
    Json versions = Json::object();
    versions["appVersion"] = std::string(platform::AppVersion());
    versions["sdkVersion"] = std::string(TundrelVersion::SDK_VERSION);
    versions["osVersion"] = GetCurrentSession().os_version.value_or("");
    versions["mediationVersion"] = "";
    versions["engineVersion"] = VersionCheckUtils::GetInstance().GetEngineVersion();
    versions["mediationName"] = "";
    versions["vornethVersion"] = VersionCheckUtils::GetInstance().VornethVersion;
    TundrelLog::LogCustomKey("sdk_version", TundrelVersion::SDK_VERSION);
    Params params = Params::New().CustomString(DumpJson(versions));
    Tundrel::Event("tundrel_sdk_versions_info", -1, &params);
}

Task<> TundrelCore::OpenRequest() {
    onInitialized().Raise();
    // The session must exist before the lines below, which read currentSession for its start time.
    StartNewSession();
    realSessionId = currentSession->start_time;
    SendVersionsEvent();

    OpenData body = OpenData::CreateOpenData();
    body.idfv = idfv;
    body.idfa = idfa;
    body.user_id = userId;
    body.tc_string = tcString;
    // Kept as text in a member because the callbacks and the timeout path parse it again when they
    // need the cached response.
    cachedOpenResponse = Utils::ReadFromFile(TundrelConstants::CACHED_OPEN_RESPONSE);
    // An unreadable cache sends no hash from it, so the server is not told of a response that
    // could not be restored.
    if (const auto cached = ParseCached(cachedOpenResponse)) body.hash = cached->hash;
    const TundrelData envelope{ToJsonText(body), currentSession->start_time, false, false};

    Ref<TundrelCore> self(this);
    const StoppedOnExit request{GenericNetworkManager<OpenResponse>().PostWithResponse(
        this, TundrelConstants::ApiUrl(TundrelConstants::OpenPath), ToJsonText(envelope),
        [self](const GenericResponse<OpenResponse>& response) {
            if (!self) return;
            // A 204 has no body and means that the cached response still holds. If the cache
            // cannot be parsed, openRequestSucceded stays false and StartupSequence goes on to
            // request the new user.
            if (response.responseCode == 204) {
                if (auto cached = ParseCached(self->cachedOpenResponse)) {
                    Tundrel::Event("hashed_open_response", -1);
                    self->openResponse = std::move(*cached);
                    self->openRequestSucceded = true;
                }
            } else if (response.responseCode == 200 && response.data) {
                self->openResponse = *response.data;
                self->openRequestSucceded = true;
            } else {
                // Reached by other statuses, such as 500, and by a 200 without data.
                self->UseCachedResponse("fallback_open_response");
            }
            // Cleared last, because the loop in StartupSequence ends on this flag and then uses
            // openResponse and openRequestSucceded.
            self->openRequestWaiting = false;
        },
        [self](const std::string&) {
            if (!self) return;
            self->UseCachedResponse("fallback_open_response");
            self->openRequestWaiting = false;
        })};
    // The keys below are logged only when the request ends within the wait; after a timeout this
    // task is stopped here.
    co_await request.task;
    TundrelLog::LogCustomKey("user_id", userId);
    TundrelLog::LogCustomKey("session_id", std::to_string(currentSession->start_time));
    TundrelLog::LogCustomKey("install_time", std::to_string(installTime));
    if (!attributionId.empty()) TundrelLog::LogCustomKey("attribution_id", attributionId);
}

Task<> TundrelCore::CreateOrGetNewUser() {
    Ref<TundrelCore> self(this);
    co_await UserOps.CreateOrGetNewUser(
        [self](const GenericResponse<OpenResponse>& response) {
            // The id changes only on a 200 with data. With another status the current id stays and
            // nothing is logged.
            if (self && response.responseCode == 200 && response.data) self->SetUserId(response.data->user_id);
        },
        [](const std::string& error) { TundrelLog::LogError("COMPLIANCE", "Error on new user creation: " + error); });
}

void TundrelCore::ReferralData(const std::string& json) {
    // The JSON is passed on as text without being parsed, so malformed input is not noticed here.
    Params params = Params::New().CustomString(json);
    Tundrel::Event("referralData", -1, &params);
}

void TundrelCore::OnDeepLink(const std::string& link) {
    Tundrel::OnDeepLink().Raise(link);
}

void TundrelCore::OnWebViewClosed(const std::string& text) {
    Tundrel::OnWebViewClosed().Raise(text);
}

}  // namespace publisher
