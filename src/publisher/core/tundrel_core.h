#pragma once

#include "engine/engine.h"
#include "publisher/adapters/interfaces.h"
#include "publisher/core/open_response.h"
#include "publisher/queue/request_queue.h"
#include "publisher/requests/base_data.h"
#include "publisher/requests/tundrel_request.h"
#include "publisher/startup/user_ops.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

using namespace engine;

class VitalOps;
template <class T>
struct GenericResponse;

/// The SDK's one long-lived object: it is placed in the first scene, survives every later load, and hosts the SDK's
/// routines. It holds the credentials, the adapters, the session, the open response and the request queues.
class TundrelCore final : public Component {
public:
    static constexpr std::string_view QUEUE_DATA_FILE = RequestQueue::FileName;
    static constexpr std::size_t MAX_FAILED_COUNT = RetryPolicy::MaxFailedCount;
    static constexpr double OpenWaitSeconds = 10.0;  ///< Game time.
    /// Real seconds that the posts under way get when the program ends.
    static constexpr double QuitPostSeconds = 2.0;

    TundrelCore();
    ~TundrelCore() override;

    /// Null while there is none.
    static TundrelCore* Instance();

    std::string gameID;
    std::string gameSecret;  ///< Never logged.
    /// The outgoing reports, their file and their retries: a unit of its own, reached through the names below.
    RequestQueue requestQueue{*this};
    std::deque<TundrelRequest>& _queue = requestQueue._queue;
    std::vector<TundrelRequest>& _failedQueue = requestQueue._failedQueue;
    bool processQueues = false;
    bool& processFailedBatch = requestQueue.processFailedBatch;
    bool sdkIsReady = false;
    bool circuitBreakerEnabled = false;
    int healthCheckRetryPeriod = 300;  ///< Seconds.
    /// From the health reply. Kept for the backend's sake: no rule of the queue reads it, and the retries follow
    /// `RetryPolicy` alone.
    int failRetryCount = 4;
    float startingWaitTime = 0.5f;  ///< Seconds.
    float maxWaitTime = 5.0f;
    bool openRequestWaiting = false;
    bool openRequestSucceded = false;
    std::optional<SessionData> currentSession;
    std::int64_t realSessionId = 0;
    std::int64_t firstInstallTime = 0;  ///< Milliseconds since 1970 UTC.
    std::int64_t timeSpend = 0;         ///< Milliseconds.
    std::int64_t installTime = 0;
    std::optional<std::string> installTimeForCv;
    std::string idfa;
    std::string idfv;
    std::string attributionId;
    std::string buildNumber;
    std::string consentStatus = "NotDetermined";
    std::string userId;
    publisher::UserOps UserOps{*this};
    std::optional<std::vector<MirrorData>> mirrorData;
    int eventOrder = 0;
    double focusLostTime = 0;  ///< Real seconds.
    std::string networkName, campaignName, adGroupName, creativeName;
    double uaCost = 0;
    std::int64_t firstOpenTimeStamp = 0;
    OpenResponse openResponse;
    std::optional<std::string> cachedOpenResponse;
    std::string tcString;  ///< From the consent step.
    bool isSoundFixEnabled = false;
    bool isCmpEnabled = false;
    bool lastInternetState = true;
    bool isStorageRequestDone = false;
    bool isCollectiblesRequestDone = false;
    bool isStorageLoaded = false;

    std::vector<std::unique_ptr<ITundrelAdapter>> Adapters;
    ISocialNetworkTundrelAdapter* SocialNetworkTundrelAdapter = nullptr;
    IAttributionTundrelAdapter* AttributionTundrelAdapter = nullptr;
    IPentraxAdsTundrelAdapter* PentraxAdsTundrelAdapter = nullptr;
    ILiveOpsTundrelAdapter* LiveOpsTundrelAdapter = nullptr;
    IPushTundrelAdapter* PushTundrelAdapter = nullptr;
    IConsentTundrelAdapter* ConsentTundrelAdapter = nullptr;
    ISupportTundrelAdapter* SupportTundrelAdapter = nullptr;
    IQuorvaPublishingTundrelAdapter* QuorvaPublishingTundrelAdapter = nullptr;
    IAnalyticsTundrelAdapter* AnalyticsTundrelAdapter = nullptr;
    ITundrelAdsAdapter* TundrelAdsAdapter = nullptr;

    static Event<>& onInitialized();
    /// Whether the terms must be shown, and the terms record.
    static Event<bool, const Json&>& onOpen();
    static Event<>& onRemoteConfigLoaded();
    static Event<>& onNotificationOpened();
    static Event<bool>& OnInternetConnectionChanged();
    /// Raised when the live-operations service has sent an offer to show.
    static Event<>& onOfferUIFetched();
    static void TriggerOnOfferUIFetched();

    /// Starts the health check and the start-up sequence.
    void Init();
    void AddAdapters(std::unique_ptr<ITundrelAdapter> adapter);
    const OpenResponse& GetOpenResponse() const { return openResponse; }
    SessionData& GetCurrentSession();
    bool CheckAdFreePeriod() const;
    /// The consent string of the consent platform's answer, kept in its file; the open request sends it.
    void SetTCString(const std::string& text);
    static std::optional<std::string> GetTCString();
    int DaysSinceFirstInstall() const;

    /// The native side's answers, by method name.
    void Receive(std::string_view method, const std::string& text);
    void ReferralData(const std::string& json);
    void OnDeepLink(const std::string& link);
    void OnWebViewClosed(const std::string& text);
    void SetDeviceToken(const std::string& token);
    void ReceiveNotificationPermission(const std::string& response);
    void ReceiveNotificationMessage(const std::string& message);
    void SendPushNotificationOpenEvent(const std::string& combinedIds);
    void ShowSecondLayer(const std::string& message);
    /// The phone asks for tracking consent by itself, and answers through the consent-status receivers.
    void OpenIdfaConsent() {}
    /// Posts the settings request; the reply comes to `onResponse`, a failure of the sender to `onError`.
    void GetSettingsContent(std::function<void(const GenericResponse<Json>&)> onResponse,
                            std::function<void(const std::string&)> onError);
    /// The answer of the collectible popup ("OK") or of the native collectible dialog.
    void ReceiveCollectibleResponse(const std::string& response);

    // The phone's age signal: results by method name, the start-up's handlers and the backend's form.
    static Event<const std::string&>& OnAgeRangeReceived();  ///< The raw result text.
    static Event<const std::string&>& OnAgeRangeError();     ///< The error text.
    void OniOSAgeRangeResult(const std::string& jsonResult);
    void OnAndroidAgeRangeResult(const std::string& jsonResult);
    void OnAgeRangeResult(const std::string&) {}
    void OnAgeRangeReceivedForInit(const std::string& ageRange);
    void OnAgeRangeErrorForInit(const std::string& error);
    static std::optional<Json> IosAgeRangeToBackendFormat(const std::string& rawJson);
    static std::optional<Json> AndroidAgeRangeToBackendFormat(const std::string& rawJson);
    bool _ageRangeRequestDone = false;
    std::optional<std::string> _lastAgeRangeResult;

    // The outgoing queue.
    void AddToQueue(TundrelRequest request) { requestQueue.AddToQueue(std::move(request)); }
    void ProcessQueues(bool force) { requestQueue.ProcessQueues(force); }
    Task<> BatchPost() { return requestQueue.BatchPost(); }
    Task<> Post(TundrelRequest request) { return requestQueue.Post(std::move(request)); }
    void FailedRequest(const std::string& json) { requestQueue.FailedRequest(json); }
    void SaveQueues() { requestQueue.SaveQueues(); }
    void RebuildQueue() { requestQueue.RebuildQueue(); }
    /// Shows the offline notice, then waits while the platform reports no network, doubling each wait from
    /// `startingWaitTime` up to `maxWaitTime`, with no overall limit.
    Task<> WaitForNetwork();
    /// Signs an envelope with the game secret.
    std::string Sign(std::string_view envelope) const;
    /// The envelope of a body for the current session.
    std::string Envelope(const TundrelRequest& request);

    // The start-up sequence and its requests.
    Task<> StartupSequence();
    Task<> OpenRequest();
    void SendVersionsEvent();
    /// The start-up's new user when the open request failed: a new id on a 200 with data, other answers logged.
    Task<> CreateOrGetNewUser();
    /// A new user; `onSuccess` once the id is set, `onError` with the reason otherwise.
    Task<> CreateOrGetNewUserRoutine(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    /// `onSuccess` at once with a user id, else as `CreateOrGetNewUserRoutine`.
    void EnsureUser(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    /// The user id, also for the parent publisher's adapter.
    void SetUserId(std::string id);

    // Sessions and focus.
    void StartNewSession();
    void EndSession(bool isQuitting);
    void FinishPostsAndSave();
    void HandleFocusGained();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;
    void OnDestroy() override;

    void StoreAdapter(ITundrelAdapter& adapter);
    /// Applies and caches the open response; gives its text as cached.
    Task<std::string> ApplyOpenResponse();
    void UseCachedResponse(std::string_view eventName);
    void RecordFrameRate();

    std::unique_ptr<VitalOps> _vitalOps;
    Task<> _openTask;
    bool _hasEndedForQuit = false;
    std::array<float, 60> _fpsBuffer{};
    double _lastUpdated = 0;
    int _c = 0;
    float _fps = 0;
};

}  // namespace publisher
