/*
 * Builds the SDK's addresses from the hosts in the current settings, which are read again at each
 * call, so nothing here keeps an old host.
 */
#include "publisher/core/constants.h"

#include "platform/settings.h"

namespace publisher {

using platform::Settings;

std::string TundrelConstants::ApiBase() {
    return Settings::Current().hosts.api;
}

std::string TundrelConstants::DevelopmentApiBase() {
    return Settings::Current().hosts.api_dev;
}

std::string TundrelConstants::LiveOpsApiBase() {
    return Settings::Current().hosts.live_ops;
}

std::string TundrelConstants::NotificationApiBase() {
    return Settings::Current().hosts.push;
}

std::string TundrelConstants::DirectStoreBaseUrl() {
    return Settings::Url(IsDevUrlEnabled ? DevelopmentApiBase() : ApiBase(), "/v3");
}

std::string TundrelConstants::ApiUrl(std::string_view path) {
    return Settings::Url(ApiBase(), path);
}

// The id goes in as it stands, without escaping: "42" gives "/api/v2/collectibles/42/claim".
std::string TundrelConstants::CollectibleClaimPath(std::string_view id) {
    return std::string(CollectiblesPath) + "/" + std::string(id) + "/claim";
}

}  // namespace publisher
