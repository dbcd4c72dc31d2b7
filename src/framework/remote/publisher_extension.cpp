/*
 * Answers remote look-ups from one map per value type, asking the remote configuration only when a
 * key is new to that map. The getters differ in the map and the fetch function they pass to Read,
 * which handles the empty key and the caching in one place.
 */
#include "framework/remote/publisher_extension.h"

#include "engine/core/immortal.h"
#include "publisher/core/remote_config.h"

#include <cmath>
#include <map>

namespace framework {
namespace {

// The transparent std::less<> lets find take a string_view without building a string; one is made
// only when an entry is added.
template <class T>
using Cache = std::map<std::string, T, std::less<>>;

struct Caches {
    Cache<std::string> remoteStringDict;
    Cache<float> remoteFloatDict;
    Cache<int> remoteIntDict;
    Cache<bool> remoteBoolDict;
    Cache<std::int64_t> remoteLongDict;
};

Caches& Cached() {
    return engine::Immortal<Caches>();
}

// If fetch throws, nothing has been stored and the next read tries again. One key read both as int
// and as float makes two entries and two fetches.
template <class T, class Fetch>
T Read(Cache<T>& cache, std::string_view key, const T& defaultValue, Fetch fetch) {
    if (key.empty()) return defaultValue;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    return cache.emplace(std::string(key), fetch(publisher::RemoteConfig::GetInstance())).first->second;
}

}  // namespace

std::string PublisherExtension::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(Cached().remoteStringDict, key, std::string(defaultValue),
                             [&](const publisher::RemoteConfig& config) { return config.Get(key, defaultValue); });
}

float PublisherExtension::GetRemoteFloat(std::string_view key, float defaultValue) {
    return Read<float>(Cached().remoteFloatDict, key, defaultValue, [&](const publisher::RemoteConfig& config) {
        // The check comes before caching, so a NaN or an infinity is not kept unless the caller's
        // own default is one.
        const float value = config.GetFloat(key, defaultValue);
        return std::isfinite(value) ? value : defaultValue;
    });
}

int PublisherExtension::GetRemoteInt(std::string_view key, int defaultValue) {
    return Read<int>(Cached().remoteIntDict, key, defaultValue,
                     [&](const publisher::RemoteConfig& config) { return config.GetInt(key, defaultValue); });
}

bool PublisherExtension::GetRemoteBool(std::string_view key, bool defaultValue) {
    return Read<bool>(Cached().remoteBoolDict, key, defaultValue,
                      [&](const publisher::RemoteConfig& config) { return config.GetBool(key, defaultValue); });
}

std::int64_t PublisherExtension::GetRemoteLong(std::string_view key, std::int64_t defaultValue) {
    return Read<std::int64_t>(Cached().remoteLongDict, key, defaultValue,
                              [&](const publisher::RemoteConfig& config) { return config.GetLong(key, defaultValue); });
}

}  // namespace framework
