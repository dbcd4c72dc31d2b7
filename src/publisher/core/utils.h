#pragma once

#include "engine/core/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace publisher {

using engine::Path;

/// The device's language, as the platform names it.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// The SDK's helpers. Files live in the data folder, under plain names: a name that would reach outside it is refused.
/// The file helpers never throw; what fails is logged.
class Utils {
public:
    /// Milliseconds since 1970 UTC.
    static std::int64_t Timestamp();

    static std::optional<std::string> ReadFromFile(std::string_view filename);
    static bool SaveToFile(std::string_view filename, std::string_view text);
    static std::int64_t ReadLongFromFile(std::string_view filename, std::int64_t defaultValue);
    static bool IsFileExists(std::string_view filename);
    static Path GetFullPath(std::string_view filename);
    static bool SaveImageToFile(std::string_view filename, std::string_view imageData);

    /// The offer-asset folder, made when missing.
    static Path GetSubdirectoryPath();
    static bool IsFileExistsInSubdirectory(std::string_view filename);
    static bool SaveToFileInSubdirectory(std::string_view filename, std::string_view content);
    static bool SaveImageToFileInSubdirectory(std::string_view filename, std::string_view imageData);
    static std::optional<std::string> ReadFromFileInSubdirectory(std::string_view filename);
    /// A file name for a downloaded asset: Base64 of the address, with "-" and "_" for the two signs that file names
    /// cannot hold.
    static std::string GetFileNameFromUrl(std::string_view url);

    /// HMAC-SHA256 in 64 lower-case hex digits.
    static std::string SignString(std::string_view data, std::string_view secretKey);
    static bool IsConnected();
    static bool IsEeaCountry(std::string_view countryCode);
    static std::string GetISOCODE(SystemLanguage language);
    static std::string GetDeviceCpuArch();
    /// Percent-encodes all but letters, digits and "-_.~"; blanks become "%20".
    static std::string ReplaceEscapeCharsForUrl(std::string_view text);

    static void PauseGame();
    static void ResumeGame();
};

/// The language of a locale such as "de_DE".
SystemLanguage SystemLanguageOf(std::string_view locale);

/// From the processor description and the width of the process.
std::string CpuArchitectureOf(std::string_view description, bool is64Bit);

class VersionCheckUtils {
public:
    static VersionCheckUtils& GetInstance();

    std::string VornethVersion;
    std::string EngineVersion;

    /// Copies the integration kit's version; nothing calls it.
    void PrepareVersions();
    const std::string& GetEngineVersion() const { return EngineVersion; }
    /// -1 when `a` is lower, 1 when higher, 0 when equal or when either is empty.
    static int CompareVersions(std::string_view a, std::string_view b);
};

}  // namespace publisher
