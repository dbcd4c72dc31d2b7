/*
 * Runs the SDK's single core object: its creation, its set-up, the messages from the platform side
 * and the work of each frame. OnCreate claims the instance and empties the adapter list, so
 * adapters are added after it and before Init, which sorts them into typed slots and then begins
 * the startup sequence. Later methods reach an adapter through its slot and do nothing with one
 * that is empty. Envelope and Sign prepare the text of a request. Receive routes platform messages
 * by name, while OnLateUpdate records frame rates and works the queues once sdkIsReady is set.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/compliance/compliance_manager.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"
#include "publisher/session/vital_ops.h"
#include "publisher/storage/storage_manager.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::int64_t DayMilliseconds = 86'400'000;

// Gives the slot itself and not just its content: OnCreate claims it and OnDestroy releases it by
// assigning through this reference.
Ref<TundrelCore>& TheInstance() {
    return Immortal<Ref<TundrelCore>>();
}

// Kept outside the core object, so handlers can be attached before a core exists.
struct CoreEventList {
    Event<> initialized;
    Event<bool, const Json&> open;
    Event<> remoteConfigLoaded;
    Event<> notificationOpened;
    Event<bool> internetConnectionChanged;
};

CoreEventList& CoreEvents() {
    return Immortal<CoreEventList>();
}

/// The log level that the last configuration asked for: Debug only when "tundrel_logs_enabled" says so.
TundrelLogLevel CachedLogLevel() {
    const auto text = Utils::ReadFromFile(TundrelConstants::REMOTE_CONFIG_FILE);
    // Without a saved configuration, as on a first run, the level is Prod.
    if (!text || text->empty()) return TundrelLogLevel::Prod;
    // A damaged file must not stop the creation of the core, so a parse failure is logged and ends
    // in Prod as well.
    try {
        const auto config = FromJsonText<ConfigResponse>(*text);
        const auto& keys = config.data.keys;
        const auto key = std::ranges::find(keys, "tundrel_logs_enabled");
        const auto index = static_cast<std::size_t>(key - keys.begin());
        // The index is checked against the values too, because the two lists may differ in length.
        // Comparing the optional with true makes an unreadable text count as off.
        if (key != keys.end() && index < config.data.values.size() && ParseBool(config.data.values[index]) == true)
            return TundrelLogLevel::Debug;
    } catch (const std::exception& error) {
        Log::Error("Could not parse saved config for logging: {}", error.what());
    }
    return TundrelLogLevel::Prod;
}

}  // namespace

// VitalOps is made with the core, so Init can schedule it without a null check.
TundrelCore::TundrelCore() : _vitalOps(std::make_unique<VitalOps>()) {
    executionOrder = -1000;
}

TundrelCore::~TundrelCore() {
    EndLifetime();
}

TundrelCore* TundrelCore::Instance() {
    return TheInstance().Get();
}

Event<>& TundrelCore::onInitialized() {
    return CoreEvents().initialized;
}
Event<bool, const Json&>& TundrelCore::onOpen() {
    return CoreEvents().open;
}
Event<>& TundrelCore::onRemoteConfigLoaded() {
    return CoreEvents().remoteConfigLoaded;
}
Event<>& TundrelCore::onNotificationOpened() {
    return CoreEvents().notificationOpened;
}
Event<bool>& TundrelCore::OnInternetConnectionChanged() {
    return CoreEvents().internetConnectionChanged;
}

void TundrelCore::OnCreate() {
    // A second core removes itself and leaves the first in place. Its other callbacks compare
    // Instance() with this, so it neither works the queues nor clears the slot.
    if (Instance() && Instance() != this) {
        Object().Destroy();
        return;
    }
    TheInstance() = Ref<TundrelCore>(this);
    Object().KeepAcrossLoads();
    // Looks the adapter up when it is asked for, not now: the analytics slot is filled later, in
    // Init, and the core may be gone by then.
    TundrelLog::SetCrashReporterSource([] {
        const TundrelCore* core = Instance();
        return core ? core->AnalyticsTundrelAdapter : nullptr;
    });
    TundrelAndroid::Init();
    // Reading the file logs already, so the level is applied to the log that this made.
    TundrelLog::UpdateLogLevel(CachedLogLevel());
    // Adapters added before this point are dropped.
    Adapters.clear();
}

void TundrelCore::OnStart() {
    if (Instance() != this) return;
    // The queue is rebuilt before processQueues is set, so the flag does not go up over a queue
    // that is still being restored.
    RebuildQueue();
    processQueues = true;
}

void TundrelCore::OnDestroy() {
    // Only the owner clears the slot; otherwise the end of a duplicate would unregister the
    // working core.
    if (Instance() == this) TheInstance() = nullptr;
}

void TundrelCore::Init() {
    _vitalOps->Schedule(*this);
    // Blanks around a pasted id or secret are cut off. The secret goes into every signature made
    // by Sign, where one stray blank would change the result.
    gameID = std::string(Trim(platform::Settings::Current().game_id));
    gameSecret = std::string(Trim(platform::Settings::Current().game_secret));
    // Missing credentials are reported but do not stop the set-up.
    if (gameID.empty() || gameSecret.empty())
        TundrelLog::LogError("TUNDREL INIT",
                             "Game ID and Game Secret are not present, make sure you replace them with yours using "
                             "Window -> Tundrel -> Edit Settings");
    // Must come before the adapter calls below, which use the slots that this fills.
    for (const auto& adapter : Adapters) StoreAdapter(*adapter);
    // Called for the instance alone; the result is not used.
    VersionCheckUtils::GetInstance();
    buildNumber = TundrelAndroid::getBuildNumber();
    // DaysSinceFirstInstall counts from this value, and through it CheckAdFreePeriod, so both need
    // Init to have come this far.
    firstInstallTime = TundrelAndroid::GetFirstInstallTime();
    MonitoringUtils::GetInstance().LogBatteryLevel("sessionStart");
    const platform::ThirdPartyIds& ids = platform::Settings::Current().third_party;
    if (SocialNetworkTundrelAdapter)
        SocialNetworkTundrelAdapter->ActivateSocialNetwork(ids.social_network_app_id, ids.social_network_client_token);
    // The remote flag is read from what is known at this moment; a configuration that arrives
    // later does not change what was passed here.
    if (AttributionTundrelAdapter)
        AttributionTundrelAdapter->InitAttribution(
            ids.attribution_app_key, RemoteConfig::GetInstance().GetBool("conversion_value_service_enabled", false),
            [this](std::string link) { OnDeepLink(link); }, false);
    // Comes last, so the sequence finds the credentials, adapter slots and install time in place.
    StartupSequence();
}

// Shows the offline dialog before the first check, so it is meant for a caller that already found
// the network missing. The pause doubles up to maxWaitTime: with a start of 2 and a limit of 10
// the waits are 2, 4, 8, 10 and 10 seconds. There is no limit on the number of tries.
Task<> TundrelCore::WaitForNetwork() {
    Tundrel::ShowNetworkOfflineDialog();
    double wait = startingWaitTime;
    while (!TundrelAndroid::IsNetworkReachable()) {
        co_await RealSeconds(wait);
        wait = std::min(wait * 2, static_cast<double>(maxWaitTime));
    }
}

// The start time is that of the session current when the envelope is built, which need not be the
// one in which the request was made. With no session, GetCurrentSession starts one, so this call
// can change the core. The last flag is true once the request holds a status code above 0.
std::string TundrelCore::Envelope(const TundrelRequest& request) {
    const TundrelData envelope{request.data, GetCurrentSession().start_time, request.isOffline, request.statusCode > 0};
    return ToJsonText(envelope);
}

// Pass the very text that is sent: a signature covers the exact characters, so building the
// envelope again could give a text that no longer matches.
std::string TundrelCore::Sign(std::string_view envelope) const {
    return Utils::SignString(envelope, gameSecret);
}

void TundrelCore::AddAdapters(std::unique_ptr<ITundrelAdapter> adapter) {
    if (!adapter) return;
    // Taken through a reference so that typeid names the concrete adapter class rather than the
    // interface.
    const ITundrelAdapter& added = *adapter;
    TundrelLog::Log("Adapters", TypeName(typeid(added)));
    Adapters.push_back(std::move(adapter));
}

// The slots are plain pointers to objects owned by Adapters, so an adapter must stay in that list
// for as long as its slot is used. A second adapter of one kind takes over the slot, while the
// first remains in the list.
void TundrelCore::StoreAdapter(ITundrelAdapter& adapter) {
    // The type of the slot decides what the adapter is tested for; a failed cast leaves the slot
    // untouched.
    const auto store = [&]<class Kind>(Kind*& slot, std::string_view kind) {
        auto* typed = dynamic_cast<Kind*>(&adapter);
        if (!typed) return false;
        slot = typed;
        TundrelLog::Log("TUNDREL", fmt::format("{} adapter initialized", kind));
        return true;
    };
    // The chain stops at the first match, so an adapter that implements two kinds fills just the
    // earlier slot in this order.
    const bool isKnown =
        store(SocialNetworkTundrelAdapter, "Social network") || store(AttributionTundrelAdapter, "Attribution") ||
        store(PentraxAdsTundrelAdapter, "Ad revenue") || store(LiveOpsTundrelAdapter, "Live-ops") ||
        store(PushTundrelAdapter, "Push") || store(ConsentTundrelAdapter, "Consent") ||
        store(SupportTundrelAdapter, "Support") || store(QuorvaPublishingTundrelAdapter, "Parent publisher") ||
        store(AnalyticsTundrelAdapter, "Analytics") || store(TundrelAdsAdapter, "Ads");
    if (!isKnown) TundrelLog::LogError("TUNDREL", "UNKNOWN ADAPTER");
}

// Never fails for want of a session: it logs the lack and starts one. StartNewSession must
// therefore set currentSession before it returns, as it is dereferenced right after.
SessionData& TundrelCore::GetCurrentSession() {
    if (!currentSession) {
        TundrelLog::LogError("SESSION", "Current session was null when accessed");
        StartNewSession();
    }
    return *currentSession;
}

// Counts full periods of 24 hours, not calendar days: 36 hours are 129,600,000 ms, which gives 1.
// The result is negative when the clock stands a day or more before the install time.
int TundrelCore::DaysSinceFirstInstall() const {
    return Saturate<int>(SaturatingSubtract(Utils::Timestamp(), firstInstallTime) / DayMilliseconds);
}

// Updates the copy in memory and the file together. GetTCString reads the file, so it also finds a
// text saved in an earlier run.
void TundrelCore::SetTCString(const std::string& text) {
    tcString = text;
    Utils::SaveToFile(TundrelConstants::TC_STRING, text);
}

std::optional<std::string> TundrelCore::GetTCString() {
    return Utils::ReadFromFile(TundrelConstants::TC_STRING);
}

// The text is ignored; the parameter is there because the receivers in Receive share one
// signature.
void TundrelCore::ShowSecondLayer(const std::string&) {
    if (ConsentTundrelAdapter) ConsentTundrelAdapter->ShowSecondLayer();
}

// The storage manager is told first and the event is sent next, so both have happened by the time
// the handlers run.
void TundrelCore::ReceiveCollectibleResponse(const std::string& response) {
    TundrelStorageManager::GetInstance().ReceiveCollectibleResponse();
    Params params = Params::New().CustomString(response);
    Tundrel::CustomEvent("collectible_claimed", -1, "", 0, &params);
    Tundrel::OnCollectibleClaimed().Raise();
}

// With the default of 1 the period is the first 24 hours. A value of 3 covers days 0, 1 and 2, and
// 0 turns the period off on the day of install.
bool TundrelCore::CheckAdFreePeriod() const {
    return DaysSinceFirstInstall() < RemoteConfig::GetInstance().GetInt("ad_free_days", 1);
}

void TundrelCore::Receive(std::string_view method, const std::string& text) {
    using Receiver = void (TundrelCore::*)(const std::string&);
    // Built once, at the first message. The keys are views of literals, so they stay valid. They
    // must match the names sent by the platform side to the letter.
    static const std::map<std::string_view, Receiver> receivers = {
        {"FailedRequest", &TundrelCore::FailedRequest},
        {"ReferralData", &TundrelCore::ReferralData},
        {"OnDeepLink", &TundrelCore::OnDeepLink},
        {"OnWebViewClosed", &TundrelCore::OnWebViewClosed},
        {"SetDeviceToken", &TundrelCore::SetDeviceToken},
        {"ReceiveNotificationPermission", &TundrelCore::ReceiveNotificationPermission},
        {"ReceiveNotificationMessage", &TundrelCore::ReceiveNotificationMessage},
        {"SendPushNotificationOpenEvent", &TundrelCore::SendPushNotificationOpenEvent},
        {"ShowSecondLayer", &TundrelCore::ShowSecondLayer},
        {"ReceiveCollectibleResponse", &TundrelCore::ReceiveCollectibleResponse},
        {"OniOSAgeRangeResult", &TundrelCore::OniOSAgeRangeResult},
        {"OnAndroidAgeRangeResult", &TundrelCore::OnAndroidAgeRangeResult},
        {"OnAgeRangeResult", &TundrelCore::OnAgeRangeResult},
    };
    // A name in the table is not offered to consent_actions; one that neither knows is logged and
    // dropped.
    if (const auto receiver = receivers.find(method); receiver != receivers.end())
        (this->*receiver->second)(text);
    else if (!consent_actions::Receive(method, text))
        TundrelLog::Log("NATIVE", fmt::format("No receiver for {}", method));
}

void TundrelCore::SetDeviceToken(const std::string& token) {
    // The text "ERROR" stands for a failed registration and must not be passed on as a token.
    if (token.empty() || token == "ERROR") {
        TundrelLog::LogError("SetDeviceToken", "Device token registration failed");
        return;
    }
    if (PushTundrelAdapter) PushTundrelAdapter->SetDeviceToken(token);
}

void TundrelCore::ReceiveNotificationPermission(const std::string& response) {
    if (PushTundrelAdapter) PushTundrelAdapter->ReceiveNotificationPermission(response);
}

void TundrelCore::ReceiveNotificationMessage(const std::string& message) {
    TundrelLog::Log("ReceiveNotificationMessage", message);
}

void TundrelCore::SendPushNotificationOpenEvent(const std::string& combinedIds) {
    // Raised before the adapter is looked at, so handlers hear of the opening even without a push
    // adapter.
    onNotificationOpened().Raise();
    if (PushTundrelAdapter) PushTundrelAdapter->SendPushNotificationOpenEvent(combinedIds);
}

void TundrelCore::OnLateUpdate() {
    if (Instance() != this) return;
    // The watch on the connection sits in RecordFrameRate too, so switching monitoring off also
    // stops the change notices raised there.
    if (sdkIsReady && openResponse.internal_config.monitoring_enabled) RecordFrameRate();
    if (sdkIsReady) ProcessQueues(false);
}

void TundrelCore::RecordFrameRate() {
    const bool isReachable = TundrelAndroid::IsNetworkReachable();
    // Only a change is logged and raised, not the state of each frame. The new state is stored
    // first, so a handler that reads it sees the present one.
    if (isReachable != lastInternetState) {
        lastInternetState = isReachable;
        TundrelLog::Log("INTERNET CONNECTION",
                        std::string("Connection State Changed: ") + (isReachable ? "Connected" : "Disconnected"));
        OnInternetConnectionChanged().Raise(isReachable);
    }
    MonitoringUtils& monitoring = MonitoringUtils::GetInstance();
    if (openResponse.internal_config.memory_usage_enabled) {
        monitoring.SetMemoryUsage(TundrelAndroid::GameMemoryUsage());
        monitoring.SetMemoryUsagePercentage(TundrelAndroid::GameMemoryUsagePercentage());
    }
    // A frame of no time has no rate: it would fill the ring with infinities.
    if (Time::Delta() > 0) {
        _fpsBuffer[static_cast<std::size_t>(_c)] = 1 / Time::Delta();
        // The index wraps at the end of the buffer, so the newest sample overwrites the oldest.
        _c = (_c + 1) % static_cast<int>(_fpsBuffer.size());
    }
    // Samples are taken on each call, but the average is reported at most once a second.
    if (Time::Now() - _lastUpdated < 1.0) return;
    _lastUpdated = Time::Now();
    double sum = 0;
    for (const float sample : _fpsBuffer) sum += sample;
    // This is the mean of the single frames' rates: frames of 10 ms and 100 ms count as 100 and 10
    // and average 55.
    _fps = static_cast<float>(RoundToInt(sum / static_cast<double>(_fpsBuffer.size())));
    if (std::isfinite(_fps)) {
        monitoring.LogFps(std::round(_fps * 10) / 10);
        monitoring.LogCurrentLevel();
    }
}

}  // namespace publisher
