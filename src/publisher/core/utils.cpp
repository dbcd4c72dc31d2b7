/*
 * Gathers the SDK's helpers for files, signing, country, language and processor codes, URL
 * escaping, game time and version comparison. The file methods come down to one private read, one
 * save and one existence test, which take the folder as an argument: the data folder itself or its
 * offer-assets subfolder. Those three accept plain names only, and report failure through their
 * result and the log, not by throwing standard exceptions. The version holder starts with an empty
 * SDK version until it is prepared.
 */
#include "publisher/core/utils.h"

#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_log.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <array>
#include <filesystem>
#include <set>

namespace publisher {
namespace {

using namespace engine;

// Wider than the EEA proper: Switzerland is in, and the United Kingdom under both "GB" and "UK".
// Entries are upper case, so a code must be raised before the lookup.
const std::set<std::string, std::less<>> EeaCountryCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "CH", "UK", "GB",
};

/// In the order of `SystemLanguage`.
constexpr std::array<std::string_view, 40> LanguageCodes = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI",
};

/// ISO 639-1, in the order of `SystemLanguage`.
constexpr std::array<std::string_view, 40> IsoLanguages = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
};

/// A plain name in one folder: no separator, no way up.
bool IsPlainName(std::string_view name) {
    // A '/' could lead out of the folder, and a NUL would end the path early once it reaches the
    // system as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// A refused name, a missing file and a read error all give nullopt; only the log tells them apart.
// An empty file gives an empty string.
std::optional<std::string> ReadIn(const Path& folder, std::string_view name) {
    if (!IsPlainName(name)) {
        TundrelLog::LogError("ReadFromFile", fmt::format("Refused file name: {}", name));
        return std::nullopt;
    }
    const Path path = folder / name;
    TundrelLog::Log("ReadFromFile", fmt::format("filename: {} path: {}", name, path.string()));
    try {
        auto text = ReadFile(path);
        if (!text) {
            TundrelLog::Log("ReadFromFile", fmt::format("File not found: {}", name));
            return std::nullopt;
        }
        // The files hold ad-network keys and ids, so only their size reaches the log.
        TundrelLog::Log("ReadFromFile", fmt::format("Read file '{}': {} bytes", name, text->size()));
        return text;
    } catch (const std::exception& error) {
        TundrelLog::LogError("ReadFromFile", error.what());
        return std::nullopt;
    }
}

bool SaveIn(const Path& folder, std::string_view name, std::string_view content) {
    if (!IsPlainName(name)) {
        TundrelLog::LogError("SaveToFile", fmt::format("Refused file name: {}", name));
        return false;
    }
    const Path path = folder / name;
    TundrelLog::Log("SaveToFile", fmt::format("filename: {} size: {} path: {}", name, content.size(), path.string()));
    try {
        ReplaceFile(path, content);
        return true;
    } catch (const std::exception& error) {
        TundrelLog::LogError("SaveToFile", error.what());
        return false;
    }
}

bool ExistsIn(const Path& folder, std::string_view name) {
    // The error-code overload keeps a file-system error from throwing; it then counts as "not
    // there", as does a folder of that name.
    std::error_code ignored;
    return IsPlainName(name) && std::filesystem::is_regular_file(folder / name, ignored);
}

}  // namespace

std::int64_t Utils::Timestamp() {
    return Time::UtcMilliseconds();
}

std::optional<std::string> Utils::ReadFromFile(std::string_view filename) {
    return ReadIn(DataFolder(), filename);
}

bool Utils::SaveToFile(std::string_view filename, std::string_view text) {
    return SaveIn(DataFolder(), filename, text);
}

std::int64_t Utils::ReadLongFromFile(std::string_view filename, std::int64_t defaultValue) {
    const auto raw = ReadFromFile(filename);
    // A missing file and a blank one are treated alike: both give the default.
    if (!raw || IsBlank(*raw)) {
        TundrelLog::LogError("ReadLongFromFile",
                             fmt::format("File '{}' is null/empty/whitespace. Raw: '{}'", filename, raw.value_or("")));
        return defaultValue;
    }
    const auto value = ParseLong(*raw);
    if (!value) {
        TundrelLog::LogError("ReadLongFromFile", fmt::format("File '{}' contains invalid long. Raw: '{}'", filename,
                                                             FirstCharacters(*raw, 64)));
        return defaultValue;
    }
    return *value;
}

bool Utils::IsFileExists(std::string_view filename) {
    return ExistsIn(DataFolder(), filename);
}

Path Utils::GetFullPath(std::string_view filename) {
    return DataFolder() / filename;
}

bool Utils::SaveImageToFile(std::string_view filename, std::string_view imageData) {
    return SaveIn(DataFolder(), filename, imageData);
}

Path Utils::GetSubdirectoryPath() {
    const Path folder = DataFolder() / TundrelConstants::OfferAssetsFolder;
    std::error_code ignored;
    // Runs at each call, so even an existence test creates the folder. An existing folder is no
    // error, and a failure here is left to the read or save that follows.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool Utils::IsFileExistsInSubdirectory(std::string_view filename) {
    return ExistsIn(GetSubdirectoryPath(), filename);
}

bool Utils::SaveToFileInSubdirectory(std::string_view filename, std::string_view content) {
    return SaveIn(GetSubdirectoryPath(), filename, content);
}

bool Utils::SaveImageToFileInSubdirectory(std::string_view filename, std::string_view imageData) {
    return SaveIn(GetSubdirectoryPath(), filename, imageData);
}

std::optional<std::string> Utils::ReadFromFileInSubdirectory(std::string_view filename) {
    return ReadIn(GetSubdirectoryPath(), filename);
}

std::string Utils::GetFileNameFromUrl(std::string_view url) {
    std::string name = ToBase64(url);
    // Base64 may contain '/', which the plain-name check refuses, so the URL-friendly letters
    // replace it and '+'. The text "a/?" encodes to "YS8/" and becomes "YS8_". Different URLs keep
    // different names.
    for (char& letter : name) letter = letter == '/' ? '_' : letter == '+' ? '-' : letter;
    return name;
}

std::string Utils::SignString(std::string_view data, std::string_view secretKey) {
    // The key goes first here, the reverse of this method's own parameters. The 32-byte digest
    // becomes 64 hex digits.
    return ToHex(HmacSha256(secretKey, data));
}

bool Utils::IsConnected() {
    return TundrelAndroid::IsNetworkReachable();
}

bool Utils::IsEeaCountry(std::string_view countryCode) {
    return !countryCode.empty() && EeaCountryCodes.contains(ToUpper(countryCode));
}

std::string Utils::GetISOCODE(SystemLanguage language) {
    // The cast turns a negative value into a huge index, so one bound check covers both ends;
    // whatever falls outside the 40 entries gives "EN".
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageCodes.size() ? std::string(LanguageCodes[index]) : "EN";
}

std::string Utils::GetDeviceCpuArch() {
    utsname system{};
    const std::string description = ::uname(&system) == 0 ? system.machine : "n/a";
    // The pointer size describes the running process, not the kernel: a 32-bit process on an
    // "aarch64" kernel yields "ARM". A failed `uname` passes "n/a" and ends as
    // "unsupported_identifier".
    return CpuArchitectureOf(description, sizeof(void*) == 8);
}

SystemLanguage SystemLanguageOf(std::string_view locale) {
    // Keeps the language part alone: "pt_BR.UTF-8" becomes "pt", found at index 28, which is cast
    // to the enum. Both tables must therefore stay in the enum's order. An empty or unlisted code
    // gives Unknown.
    std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@")));
    if (code == "nb" || code == "nn") code = "no";
    // The old codes are mapped to the ones in `IsoLanguages`. `GetISOCODE` still answers with the
    // old ones: "iw_IL" is found here as "he" at index 17, where its table has "IW".
    if (code == "iw") code = "he";
    if (code == "in") code = "id";
    for (std::size_t i = 0; i < IsoLanguages.size(); ++i)
        if (IsoLanguages[i] == code) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

std::string CpuArchitectureOf(std::string_view description, bool is64Bit) {
    if (description == "n/a") return "unsupported_identifier";
    const std::string lower = ToLower(description);
    if (lower.find("arm") != std::string::npos || lower.find("aarch64") != std::string::npos)
        return is64Bit ? "ARM64" : "ARM";
    return is64Bit ? "x86_64" : "x86";
}

std::string Utils::ReplaceEscapeCharsForUrl(std::string_view text) {
    std::string escaped;
    // Works on bytes, so "é" in UTF-8 becomes "%C3%A9". They must be unsigned, since `isalnum` is
    // undefined for negative values. A '%' is escaped too, so a second pass would turn "%20" into
    // "%2520".
    for (const unsigned char letter : text) {
        if (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.' || letter == '~')
            escaped += static_cast<char>(letter);
        else
            escaped += fmt::format("%{:02X}", letter);
    }
    return escaped;
}

void Utils::PauseGame() {
    Time::SetScale(0);
}

void Utils::ResumeGame() {
    // Pauses aren't counted: one resume ends them all, and the scale becomes 1 whatever it was
    // before.
    Time::SetScale(1);
}

VersionCheckUtils& VersionCheckUtils::GetInstance() {
    static VersionCheckUtils instance{.VornethVersion = "", .EngineVersion = "tallyball-engine-1"};
    return instance;
}

void VersionCheckUtils::PrepareVersions() {
    VornethVersion = std::string(TundrelVersion::SDK_VERSION);
}

int VersionCheckUtils::CompareVersions(std::string_view a, std::string_view b) {
    // An empty version, such as `VornethVersion` before `PrepareVersions`, counts as equal to
    // everything.
    if (a.empty() || b.empty()) return 0;
    const auto pieces = [](std::string_view text) {
        std::vector<int> numbers;
        // Pieces are compared as numbers, so "1.10" is above "1.9", which a text comparison would
        // reverse. A piece that doesn't parse counts as 0.
        for (const auto& piece : Split(ReplaceAll(text, "_internal", ""), '.'))
            numbers.push_back(ParseInt(piece).value_or(0));
        return numbers;
    };
    const auto left = pieces(a);
    const auto right = pieces(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // The shorter version is padded with zeros: "1.2" equals "1.2.0" and is below "1.2.1".
        const int l = i < left.size() ? left[i] : 0;
        const int r = i < right.size() ? right[i] : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

}  // namespace publisher
