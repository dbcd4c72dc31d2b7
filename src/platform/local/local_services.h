/*
 * Declares local versions of the outside services, which keep a shared log of calls instead of
 * reaching a network. A caller uses them through their interfaces, then reads `LocalServiceCalls`
 * to see what was asked and in which order across all four.
 */
#pragma once

#include "platform/outside_services.h"

#include <string>
#include <vector>

namespace platform {

/// One call that reached a local service.
struct ServiceCall {
    std::string service;
    std::string operation;
    // Keyed by argument name; for ad revenue and analytics calls it is the caller's own JSON,
    // unchanged.
    engine::Json arguments;
};

/// Every call that the local services received, oldest first. They send nothing anywhere.
std::vector<ServiceCall>& LocalServiceCalls();

// Holds no state of its own: what it was told can be read from the log alone.
class LocalAttributionService final : public AttributionService {
public:
    void Start(const std::string& appToken, bool isStoreAttributionOff,
               std::function<void(std::string)> deferredDeepLink) override;
    void TrackEvent(const std::string& token) override;
    void TrackThirdPartySharing(std::optional<bool> isEnabled,
                                const std::map<std::string, std::string>& options) override;
    void TrackAdRevenue(const engine::Json& revenue) override;
    void GetAdid(std::function<void(std::string)> callback) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
};

class LocalSocialNetworkService final : public SocialNetworkService {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const std::string& appId, const std::string& clientToken, std::function<void()> done) override;
    void ActivateApp() override;
    void SetAdvertiserTracking(bool isEnabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const engine::Json& parameters) override;

private:
    // Goes from false to true at the first `Initialize` and is not reset.
    bool _isInitialized = false;
};

class LocalAnalyticsService final : public AnalyticsService {
public:
    /// What the dependency check answers.
    std::string status = "available";

    void CheckDependencies(std::function<void(std::string)> done) override;
    void Call(const std::string& operation, const engine::Json& arguments) override;
};

class LocalSupportService final : public SupportService {
public:
    void Install(const std::string& appId, const std::string& domain) override;
    void Show(const std::string& screen, const engine::Json& config) override;
};

// Use this instead of `Analytics` to change `status` before a dependency check.
LocalAnalyticsService& LocalAnalytics();

}  // namespace platform
