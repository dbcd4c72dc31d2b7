/*
 * Answers the attribution, social network, analytics and support interfaces by writing each
 * request down. The methods go through `Record`, which appends the service, the operation and its
 * arguments to the list behind `LocalServiceCalls`. Callbacks get fixed or preset answers:
 * `GetAdid` and `CheckDependencies` give theirs later on the main thread, while `Initialize` calls
 * back before it returns. The accessors at the end choose the local classes as the services that
 * the rest of the program gets.
 */
#include "platform/local/local_services.h"

#include "engine/core/immortal.h"
#include "engine/core/scheduler.h"

namespace platform {
namespace {

using engine::Json;

// An operation without arguments is kept with an empty object, not null, so a reader can look up
// keys in the same way for each call.
void Record(std::string service, std::string operation, Json arguments = Json::object()) {
    LocalServiceCalls().push_back({std::move(service), std::move(operation), std::move(arguments)});
}

}  // namespace

std::vector<ServiceCall>& LocalServiceCalls() {
    return engine::Immortal<std::vector<ServiceCall>>();
}

// The deferred deep link callback is neither kept nor called, so no link ever arrives through it.
void LocalAttributionService::Start(const std::string& appToken, bool isStoreAttributionOff,
                                    std::function<void(std::string)>) {
    Record("attribution", "Start", {{"appToken", appToken}, {"storeAttributionOff", isStoreAttributionOff}});
}

void LocalAttributionService::TrackEvent(const std::string& token) {
    Record("attribution", "TrackEvent", {{"token", token}});
}

void LocalAttributionService::TrackThirdPartySharing(std::optional<bool> isEnabled,
                                                     const std::map<std::string, std::string>& options) {
    Json arguments = {{"options", options}};
    // Three states are kept apart: true, false, and null when the caller made no choice.
    arguments["enabled"] = isEnabled ? Json(*isEnabled) : Json();
    Record("attribution", "TrackThirdPartySharing", std::move(arguments));
}

void LocalAttributionService::TrackAdRevenue(const Json& revenue) {
    Record("attribution", "TrackAdRevenue", revenue);
}

void LocalAttributionService::GetAdid(std::function<void(std::string)> callback) {
    Record("attribution", "GetAdid");
    // Posted under the process's lifetime, as the service is no owner itself. Without a callback
    // the call is still recorded.
    if (callback) engine::PostToMainThread(engine::Lifetime::Process(), [callback] { callback("local-adid"); });
}

void LocalAttributionService::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    Record("attribution", "AddGlobalCallbackParameter", {{"key", key}, {"value", value}});
}

void LocalSocialNetworkService::Initialize(const std::string& appId, const std::string&, std::function<void()> done) {
    Record("social_network", "Initialize", {{"appId", appId}});
    // Set before `done` runs, so a callback that asks `IsInitialized` already gets true. The
    // client token is left out of the record.
    _isInitialized = true;
    if (done) done();
}

void LocalSocialNetworkService::ActivateApp() {
    Record("social_network", "ActivateApp");
}

void LocalSocialNetworkService::SetAdvertiserTracking(bool isEnabled) {
    Record("social_network", "SetAdvertiserTracking", {{"enabled", isEnabled}});
}

void LocalSocialNetworkService::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                            const Json& parameters) {
    // A missing sum is recorded as null, which keeps it distinct from a sum of 0.
    Record("social_network", "LogAppEvent",
           {{"name", name}, {"valueToSum", valueToSum ? Json(*valueToSum) : Json()}, {"parameters", parameters}});
}

void LocalAnalyticsService::CheckDependencies(std::function<void(std::string)> done) {
    Record("analytics", "CheckDependencies");
    // `status` is copied when the check is asked for, so changing it afterwards affects later
    // checks only. `done` must hold a function, since it is called untested.
    engine::PostToMainThread(engine::Lifetime::Process(), [done, answer = status] { done(answer); });
}

// The caller's operation name is recorded as it is, so "analytics" entries are not limited to
// names listed here.
void LocalAnalyticsService::Call(const std::string& operation, const Json& arguments) {
    Record("analytics", operation, arguments);
}

void LocalSupportService::Install(const std::string& appId, const std::string& domain) {
    Record("support", "Install", {{"appId", appId}, {"domain", domain}});
}

void LocalSupportService::Show(const std::string& screen, const Json& config) {
    Record("support", "Show", {{"screen", screen}, {"config", config}});
}

// Gives the concrete type, through which `status` can be set; `Analytics` returns the same object
// as its interface.
LocalAnalyticsService& LocalAnalytics() {
    return engine::Immortal<LocalAnalyticsService>();
}

AttributionService& Attribution() {
    return engine::Immortal<LocalAttributionService>();
}

SocialNetworkService& SocialNetwork() {
    return engine::Immortal<LocalSocialNetworkService>();
}

AnalyticsService& Analytics() {
    return LocalAnalytics();
}

SupportService& Support() {
    return engine::Immortal<LocalSupportService>();
}

}  // namespace platform
