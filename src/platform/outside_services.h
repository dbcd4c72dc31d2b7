#pragma once

#include "engine/core/json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The outside SDKs that the publisher's adapters drive, as the phone would have them.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const std::string& appToken, bool isStoreAttributionOff,
                       std::function<void(std::string)> deferredDeepLink) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    /// `options` by partner and name; the switch is left alone when it is empty.
    virtual void TrackThirdPartySharing(std::optional<bool> isEnabled,
                                        const std::map<std::string, std::string>& options) = 0;
    virtual void TrackAdRevenue(const engine::Json& revenue) = 0;
    virtual void GetAdid(std::function<void(std::string)> callback) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
};

class SocialNetworkService {
public:
    virtual ~SocialNetworkService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& appId, const std::string& clientToken, std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const engine::Json& parameters) = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Answers "available" or why not, on the main thread.
    virtual void CheckDependencies(std::function<void(std::string)> done) = 0;
    virtual void Call(const std::string& operation, const engine::Json& arguments) = 0;
};

class SupportService {
public:
    virtual ~SupportService() = default;
    virtual void Install(const std::string& appId, const std::string& domain) = 0;
    virtual void Show(const std::string& screen, const engine::Json& config) = 0;
};

/// The process's services; the local ones until others are installed.
AttributionService& Attribution();
SocialNetworkService& SocialNetwork();
AnalyticsService& Analytics();
SupportService& Support();

}  // namespace platform
