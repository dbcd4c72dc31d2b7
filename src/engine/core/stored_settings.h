#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process, kept as one flat JSON object in the data folder. They reach the disk at
/// `Flush`, on focus loss and on quitting. A value of another type reads as the fallback.
class StoredSettings {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    /// Writes them if any has changed. A failure is logged, and the next flush tries again.
    static void Flush();
};

}  // namespace engine
