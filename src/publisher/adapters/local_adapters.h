/*
 * Declares the concrete attribution, social network, analytics, support and push adapters that
 * stand behind the interfaces of `interfaces.h`. Callers reach them through the core's adapter
 * pointers, as the compliance code does, and test such a pointer for null before the call.
 * `LoadLocalAdapters` is the step that registers them, so code that runs earlier has to cope with
 * an absent adapter. The state declared here is small: the analytics availability flag and the
 * push device token.
 */
#pragma once

#include "publisher/adapters/interfaces.h"

#include <string>

namespace publisher {

class TundrelCore;

/// Attribution over the platform's attribution service.
class TundrelAttributionManager final : public IAttributionTundrelAdapter {
public:
    void InitAttribution(const std::string& appKey, bool isCvUpdateServiceEnabled,
                         std::function<void(std::string)> deepLinkCallback, bool isLowerThanIos145) override;
    void TrackAttributionEvent(const std::string& token) override;
    void SetTrackThirdPartySharing(bool isEea, bool adPersonalizationStatus, bool adUserDataStatus) override;
    // Overload without the two ad consent flags; the number of arguments picks it, so a caller
    // that knows just the region need not make up consent values.
    void SetTrackThirdPartySharing(bool isEea) override;
    void SetTrackThirdPartySharingForCcpa(bool enabled) override;
    std::string AltMediationRevenueSource() const override { return "alt_mediation_sdk"; }
    std::string MediationRevenueSource() const override { return "mediation_sdk"; }
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& network, const std::string& unit, const std::string& placement,
                        const std::string& format, const std::string& adUnitId, const TextMap* extraParams) override;
    void GetAdid(std::function<void(std::string)> callback) override;
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
};

class TundrelSocialNetworkManager final : public ISocialNetworkTundrelAdapter {
public:
    void ActivateSocialNetwork(const std::string& appId, const std::string& clientToken) override;
    void AllowDataTracking() override;
    // An empty `valueToSum` means the event has no value, which differs from a value of 0.
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const Json& parameters) override;

private:
    void OnSocialNetworkInitComplete();
};

class TundrelAnalyticsManager final : public IAnalyticsTundrelAdapter {
public:
    void InitializeAnalytics(std::function<void()> onInitialized) override;
    bool IsAvailable() const override { return isAvailable; }
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // The callback takes an optional, so a receiver must handle the case of no id.
    void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> callback) override;
    void LogEvent(const std::string& name, const Json& parameters) override;
    void SetAnalyticsConsent(bool granted) override;
    void SetConsentForCcpa(bool accepted) override;
    void SetCrashReporterUserId(const std::string& userId) override;
    void SetCrashReporterCollectionEnabled(bool enabled) override;
    void SetCustomKey(const std::string& key, const std::optional<std::string>& value) override;
    void LogMessage(const std::string& message) override;
    void LogException(const std::exception_ptr& exception) override;

    // Backs `IsAvailable()`. It starts as false, so a caller that asks before anything has set it
    // is told that analytics is not available.
    bool isAvailable = false;
};

class TundrelSupport final : public ISupportTundrelAdapter {
public:
    void Init(const std::string& domainName, const std::string& appId) override;
    void ShowConversation() override;
    void ShowFAQs() override;
    // Static, so it can be asked without an adapter object or a registered one.
    static bool IsActive();
    static Json GetConfigMap();
};

class TundrelPushTundrelManager final : public IPushTundrelAdapter {
public:
    void SetDeviceToken(const std::string& token) override;
    void SendPushNotificationOpenEvent(const std::string& combinedIds) override;
    void ReceiveNotificationPermission(const std::string& response) override;
    void AskPushPermission() override;

private:
    std::string _deviceToken;  ///< Never logged.
};

/// The loaders that run after the first scene: each registers its adapter with the core, or warns when there is none.
void LoadLocalAdapters();

}  // namespace publisher
