/*
 * Declares the contracts through which publisher code reaches its integrations without knowing the
 * classes behind them. Calls go in with plain strings, text maps or JSON, and results that may
 * take time come back through `std::function` callbacks. Consent and availability are exposed as
 * queries, so a caller can test them before it acts. The interfaces hold no logic; the rules for
 * unusual arguments noted below are those the local adapters keep.
 */
#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace publisher {

using engine::Json;
using TextMap = std::map<std::string, std::string>;

// Declarations are enough here, as the types appear just in references and callback signatures.
// Code that implements or calls those methods needs the full definitions.
struct Offer;
struct OfferData;
struct OfferMetaData;

/// What every integration implements. The core keeps each in the slot of the first kind it implements, and every
/// caller skips the call when that slot is empty.
class ITundrelAdapter {
public:
    // Must be written out, because declaring the copy constructor below suppresses the implicit
    // default one.
    ITundrelAdapter() = default;
    // Deleting the copies also leaves no implicit moves, so an adapter stays at one address.
    // Adapters that capture `this` in callbacks rely on that.
    ITundrelAdapter(const ITundrelAdapter&) = delete;
    ITundrelAdapter& operator=(const ITundrelAdapter&) = delete;
    // Virtual, so an adapter can be destroyed through a pointer to this base.
    virtual ~ITundrelAdapter() = default;
};

// The inheritance is virtual here and in the interfaces below, so a class that implements several
// kinds still has a single `ITundrelAdapter` base and converts to it without ambiguity.
class ITundrelAdsAdapter : public virtual ITundrelAdapter {
public:
    virtual void StartAdManager() = 0;
    virtual void TrackEvent(const std::string& eventName, const TextMap& parameters) = 0;
};

class IPentraxAdsTundrelAdapter : public virtual ITundrelAdapter {
public:
    virtual void LogLtv(float usdPrice, bool isCvServiceEnabled) = 0;
    virtual void LogIapLtv(float usdPrice) = 0;
};

class IAttributionTundrelAdapter : public virtual ITundrelAdapter {
public:
    // With an empty `appKey` the local adapter starts nothing, and `deepLinkCallback` is then
    // dropped without being called.
    virtual void InitAttribution(const std::string& appKey, bool isCvUpdateServiceEnabled,
                                 std::function<void(std::string)> deepLinkCallback, bool isLowerThanIos145) = 0;
    virtual void TrackAttributionEvent(const std::string& token) = 0;
    virtual void SetTrackThirdPartySharing(bool isEea, bool adPersonalizationStatus, bool adUserDataStatus) = 0;
    // Short form for callers with no separate answers: the local adapter treats it as the
    // three-argument call with both statuses true.
    virtual void SetTrackThirdPartySharing(bool isEea) = 0;
    virtual void SetTrackThirdPartySharingForCcpa(bool enabled) = 0;
    virtual std::string AltMediationRevenueSource() const = 0;
    virtual std::string MediationRevenueSource() const = 0;
    // `extraParams` is a pointer so that null can mean none. The local adapter leaves an empty
    // `format` or `adUnitId` out of the record.
    virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                const std::string& network, const std::string& unit, const std::string& placement,
                                const std::string& format, const std::string& adUnitId, const TextMap* extraParams) = 0;
    // The id arrives through the callback, possibly after this call has returned, so whatever the
    // callback captures must live until then.
    virtual void GetAdid(std::function<void(std::string)> callback) = 0;
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
};

class ISocialNetworkTundrelAdapter : public virtual ITundrelAdapter {
public:
    virtual void ActivateSocialNetwork(const std::string& appId, const std::string& clientToken) = 0;
    // Has to follow a completed activation: the local adapter ignores it before that, and
    // activation itself sets tracking to off.
    virtual void AllowDataTracking() = 0;
    /// `parameters` is an object; a null member has no value.
    virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const Json& parameters) = 0;
};

class IAnalyticsTundrelAdapter : public virtual ITundrelAdapter {
public:
    // `onInitialized` signals that the check has ended, not that it succeeded; ask `IsAvailable`
    // for the outcome.
    virtual void InitializeAnalytics(std::function<void()> onInitialized) = 0;
    virtual bool IsAvailable() const = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Called with nothing when no id can be had.
    virtual void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> callback) = 0;
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetAnalyticsConsent(bool granted) = 0;
    virtual void SetConsentForCcpa(bool accepted) = 0;
    virtual void SetCrashReporterUserId(const std::string& userId) = 0;
    virtual void SetCrashReporterCollectionEnabled(bool enabled) = 0;
    // No value does not remove the key: the local adapter sends an empty string in its place.
    virtual void SetCustomKey(const std::string& key, const std::optional<std::string>& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void LogException(const std::exception_ptr& exception) = 0;
};

class ISupportTundrelAdapter : public virtual ITundrelAdapter {
public:
    // Comes before the two show methods, which do nothing in the local adapter until this has
    // succeeded.
    virtual void Init(const std::string& domainName, const std::string& appId) = 0;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQs() = 0;
};

class IPushTundrelAdapter : public virtual ITundrelAdapter {
public:
    virtual void SetDeviceToken(const std::string& token) = 0;
    // `combinedIds` joins the notification, message and job ids and the scheduled time with
    // semicolons, in that order, as in "n1;m2;j3;1700".
    virtual void SendPushNotificationOpenEvent(const std::string& combinedIds) = 0;
    virtual void ReceiveNotificationPermission(const std::string& response) = 0;
    virtual void AskPushPermission() = 0;
};

/// Offers from the live-operations service.
class ILiveOpsTundrelAdapter : public virtual ITundrelAdapter {
public:
    virtual void RetrieveOfferAssetUrls() = 0;
    /// The callback gets the offer, or none on an error; an offer to show is kept and announced.
    virtual void OfferGenerateRequest(const OfferMetaData& offerMetaData,
                                      std::function<void(const std::optional<OfferData>&)> callback) = 0;
    // Returned by reference, so a caller that must keep an offer across later requests should copy
    // it.
    virtual const std::optional<Offer>& GetCurrentOfferResponse() const = 0;
};

/// The consent-management step before the game scene.
class IConsentTundrelAdapter : public virtual ITundrelAdapter {
public:
    /// `onInitialize` is told whether the step is ready and whether consent must be collected; `onLoadGame` is
    /// called when the step's own banner is answered.
    virtual void InitializeCmp(bool isCmpEnabled, bool isEea, bool isCmpForced, bool isAutoDeny,
                               bool shouldInitWithDelay,
                               std::function<void(bool isInitialized, bool shouldCollectConsent)> onInitialize,
                               std::function<void()> onAttributionTrackingSet, std::function<void()> onLoadGame) = 0;
    virtual void ShowSecondLayer() = 0;
    virtual bool DidCrashReportConsentSet() const = 0;
    virtual bool DidAnalyticsConsentSet() const = 0;
    virtual bool DidAttributionConsentSet() const = 0;
    // The status queries return a plain bool, which cannot tell a refusal from a missing answer.
    // Ask the matching `Did...ConsentSet` method first.
    virtual bool GetCrashReportConsentStatus() const = 0;
    virtual bool GetAnalyticsConsentStatus() const = 0;
    virtual bool GetAttributionConsentStatus() const = 0;
    virtual bool GetIsCmpInitialized() const = 0;
};

// The numbers are written out so that reordering the names does not change them.
enum class QVAdFormat { Unknown = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

/// Analytics of the parent publisher. Nothing in this game implements it.
class IQuorvaPublishingTundrelAdapter : public virtual ITundrelAdapter {
public:
    // Plain fields on the interface, so code that holds just this pointer can reach them without
    // knowing the implementing class.
    std::string QuorvaGameId;
    std::string PentraxUserId;

    virtual void Init() = 0;
    // The local attribution adapter calls this right after it starts attribution, whether or not
    // the attribution id has arrived.
    virtual void LogAttributionInitializedEvent() = 0;
    virtual void LogShowTosEvent() = 0;
    virtual void LogAcceptTosEvent() = 0;
    // The ad events that follow take an `impressionId` too, which ties the load, its outcome, the
    // click and the impression of one ad together.
    virtual void LogAdLoadEvent(const std::string& impressionId) = 0;
    virtual void LogAdLoadedEvent(const std::string& impressionId, const std::string& creativeId,
                                  std::int64_t loadMs) = 0;
    virtual void LogAdLoadedDetailsEvent(const std::string& adUnitId, const std::string& impressionId,
                                         const std::string& networkName, QVAdFormat adFormat, double revenue) = 0;
    virtual void LogAdLoadFailedEvent(const std::string& impressionId, std::int64_t loadMs,
                                      const std::string& errorCode, const std::string& errorMessage) = 0;
    virtual void LogAdClickEvent(const std::string& impressionId, const std::string& creativeId,
                                 std::int64_t loadMs) = 0;
    // Takes a `creativeId`, unlike the load failure above, where no creative is passed.
    virtual void LogAdFailedEvent(const std::string& impressionId, const std::string& creativeId, std::int64_t loadMs,
                                  const std::string& errorCode, const std::string& errorMessage) = 0;
    virtual void LogAdImpressionEvent(const std::string& adUnitId, const std::string& impressionId, QVAdFormat adFormat,
                                      const std::string& networkAdaptor, const std::string& networkPlacementId,
                                      double revenue, const std::string& revenueAccuracy) = 0;
    virtual void LogGameEconomyEvent(const std::string& action, const std::string& currency, std::int64_t amount,
                                     std::int64_t aggregateTotalStartingBalance,
                                     std::int64_t aggregateTotalEndingBalance) = 0;
};

}  // namespace publisher
