/*
 * Passes the social client's questions on to the settings and the publisher's SDK, so that its
 * other code need not name those types. Nothing is cached here: each call asks the current source
 * again. The functions that read the core's data check for a null core and then return an empty
 * value.
 */
#include "social/core/sdk_link.h"

#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/metadata_utils.h"

namespace social::sdk {
namespace {

/// The one plain request is the health check, whose answer is a word or a short JSON text that the log shows.
constexpr std::size_t MostPlainReplyBytes = 4 * 1024;

}  // namespace

SocialHosts Hosts(bool isDevelopment) {
    const platform::Hosts& hosts = platform::Settings::Current().hosts;
    return isDevelopment ? SocialHosts{hosts.social_dev, hosts.chat_dev} : SocialHosts{hosts.social, hosts.chat};
}

bool HasCore() {
    return publisher::TundrelCore::Instance() != nullptr;
}

// Callers check HasCore first, as PostWithResponseSocial does, since the instance may be null.
engine::Lifetime RequestOwner() {
    return publisher::TundrelCore::Instance();
}

engine::Task<engine::HttpResponse> GetPlain(std::string url, int timeoutSeconds) {
    // The cast is required, because int to double counts as narrowing inside braces. The limit
    // works out at 4096 bytes.
    return engine::Http::Send({.url = std::move(url),
                               .timeoutSeconds = static_cast<double>(timeoutSeconds),
                               .maxBodyBytes = MostPlainReplyBytes});
}

engine::Json CommonFields() {
    publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    // An empty object, unlike a null value, still has the object shape that SocialBaseData walks
    // through, so a body built without a core holds just its request_id.
    if (!core) return engine::Json::object();
    publisher::BaseData data;
    data.FillBaseData(core->GetCurrentSession().GetSessionID());
    return engine::ToJson(data);
}

std::string UserId() {
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    return core ? core->userId : "";
}

int CurrentLevel() {
    return publisher::MetaDataUtils::GetInstance().GetCurrentLevel();
}

// The fallback goes along to the remote configuration, which makes the choice; the bool and float
// readers work the same way.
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
