#include "social/core/sdk_link.h"

#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/utils.h"

namespace social::sdk {

SocialHosts Hosts(bool isDevelopment) {
    const platform::Hosts& hosts = platform::Settings::Current().hosts;
    return isDevelopment ? SocialHosts{hosts.social_dev, hosts.chat_dev} : SocialHosts{hosts.social, hosts.chat};
}

engine::Task<engine::HttpResponse> PostSigned(std::string url, std::string body, int timeoutSeconds) {
    const platform::Settings& settings = platform::Settings::Current();
    const std::string signature = publisher::Utils::SignString(body, settings.game_secret);
    engine::HttpRequest request{
        .method = "POST",
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}, {"Authorization", signature}, {"GameID", settings.game_id}},
        .body = std::move(body),
        .timeoutSeconds = static_cast<double>(timeoutSeconds),
    };
    return engine::Http::Send(std::move(request));
}

engine::Task<engine::HttpResponse> GetPlain(std::string url, int timeoutSeconds) {
    return engine::Http::Send({.url = std::move(url), .timeoutSeconds = static_cast<double>(timeoutSeconds)});
}

engine::Json CommonFields() {
    return engine::Json::object();
}

std::string UserId() {
    return "";
}

int CurrentLevel() {
    return 0;
}

int RemoteInt(std::string_view key, int fallback) {
    return publisher::RemoteConfig::GetInstance().GetInt(key, fallback);
}

bool RemoteBool(std::string_view key, bool fallback) {
    return publisher::RemoteConfig::GetInstance().GetBool(key, fallback);
}

float RemoteFloat(std::string_view key, float fallback) {
    return publisher::RemoteConfig::GetInstance().GetFloat(key, fallback);
}

}  // namespace social::sdk
