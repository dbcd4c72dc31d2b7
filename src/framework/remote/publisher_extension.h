#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

/// Remote values for the game's own code. The first read of a key of each type asks the remote configuration, with
/// that caller's default; every later read of it gives the same answer for the life of the process. Numbers that are
/// not finite are refused in favour of the default. An empty key gives the default and is not kept. Main thread.
class PublisherExtension {
public:
    static std::string GetRemoteString(std::string_view key, std::string_view defaultValue);
    static float GetRemoteFloat(std::string_view key, float defaultValue);
    static int GetRemoteInt(std::string_view key, int defaultValue);
    static bool GetRemoteBool(std::string_view key, bool defaultValue);
    static std::int64_t GetRemoteLong(std::string_view key, std::int64_t defaultValue);
};

/// Reads a remote value of the type of `value`.
struct Remote {
    template <class T>
    static T GetRemoteValue(const T& /*value*/, std::string_view keyName, const T& defaultValue) {
        if constexpr (std::is_same_v<T, std::string>)
            return PublisherExtension::GetRemoteString(keyName, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return PublisherExtension::GetRemoteFloat(keyName, defaultValue);
        else if constexpr (std::is_same_v<T, int>)
            return PublisherExtension::GetRemoteInt(keyName, defaultValue);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return PublisherExtension::GetRemoteLong(keyName, defaultValue);
        else
            return T{};
    }
};

}  // namespace framework
