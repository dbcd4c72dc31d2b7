/*
 * Gathers the addresses, request paths and storage names that the SDK shares, so that code on both
 * ends of a request or a saved value uses one spelling. Hosts are functions because they depend on
 * the settings, while paths and keys are compile-time texts. A full address is made by passing a
 * path to ApiUrl.
 */
#pragma once

#include <string>
#include <string_view>

namespace publisher {

/// Paths, file names and stored keys of the SDK. The hosts come from the settings file.
struct TundrelConstants {
    static std::string ApiBase();
    static std::string DevelopmentApiBase();
    static std::string LiveOpsApiBase();
    static std::string NotificationApiBase();

    // Switches DirectStoreBaseUrl to the development host. ApiUrl does not look at it and stays on
    // the ApiBase host.
    static inline bool IsDevUrlEnabled = false;
    /// Empty while the host in use is unset.
    static std::string DirectStoreBaseUrl();
    /// The publisher host followed by the path; empty while the host is unset.
    static std::string ApiUrl(std::string_view path);

    // The paths start with a slash and carry their own version, as ApiUrl puts them straight after
    // the host. DirectStoreBaseUrl already ends in "/v3", so joining it with this one would give
    // "/v3/v3/open".
    static constexpr std::string_view OpenPath = "/v3/open";
    static constexpr std::string_view UserPath = "/v4/user";
    static constexpr std::string_view EventPath = "/v3/event";
    static constexpr std::string_view AdEventPath = "/v3/ad_event";
    static constexpr std::string_view TransactionPath = "/v3/transaction";
    static constexpr std::string_view SessionPath = "/v3/session";
    static constexpr std::string_view MonitoringPath = "/v3/monitoring";
    static constexpr std::string_view HealthCheckPath = "/health_check";
    static constexpr std::string_view TosAcceptPath = "/v3/tos/accept";
    static constexpr std::string_view VppaAcceptPath = "/v3/vppa/accept";
    static constexpr std::string_view CcpaStatusPath = "/v3/ccpa/status";
    static constexpr std::string_view GdprStatusPath = "/v3/gdpr/status";
    static constexpr std::string_view GdprPinPath = "/v3/gdpr/pin";
    static constexpr std::string_view SettingsPath = "/v3/settings";
    static constexpr std::string_view EventRetrievePath = "/v3/event/retrieve";
    static constexpr std::string_view StorageDownloadPath = "/v3/storage/download";
    static constexpr std::string_view StorageSyncPath = "/v3/storage/sync";
    static constexpr std::string_view OffersPath = "/api/v2/offers";
    static constexpr std::string_view OfferAssetsPath = "/api/v2/offers/assets";
    // Also the stem of CollectibleClaimPath, so a change here moves the claim requests too.
    static constexpr std::string_view CollectiblesPath = "/api/v2/collectibles";
    static constexpr std::string_view PushRegisterPath = "/api/v1/register";
    static std::string CollectibleClaimPath(std::string_view id);

    // These names identify data already saved on players' devices. Changing a text makes the
    // earlier data unreachable under the new name.
    static constexpr std::string_view REMOTE_CONFIG_FILE = "TUNDREL_REMOTE_CONFIG_DATA";
    static constexpr std::string_view FIRST_OPEN_TIME = "TUNDREL_FIRST_OPEN_TIME";
    static constexpr std::string_view USER_DB_ID = "USER_DB_ID";
    static constexpr std::string_view CACHED_OPEN_RESPONSE = "CACHED_OPEN_RESPONSE";
    static constexpr std::string_view OFFLINE_FLAG = "OFFLINE_FLAG";
    // A different key from FIRST_OPEN_TIME: a value saved under one is not found under the other.
    static constexpr std::string_view FIRST_OPEN_TS = "FIRST_OPEN_TS";
    static constexpr std::string_view INSTALL_TIME_FOR_CV = "INSTALL_TIME_FOR_CV";
    static constexpr std::string_view TimeSpend = "Time_Spend";
    static constexpr std::string_view TC_STRING = "TUNDREL_TC_STRING";
    static constexpr std::string_view AGE_RANGE_CHECK_DISPLAY_CACHE = "AGE_RANGE_CHECK_DISPLAY_CACHE";
    static constexpr std::string_view OfferAssetsFolder = "OfferAssets";

    // The spelling and letter case differ from key to key and are part of the stored name, so they
    // cannot be made uniform without losing saved values.
    static constexpr std::string_view CurrentLevelKey = "TundrelSDK_CurrentLevel";
    static constexpr std::string_view VibrationEnabledKey = "tundrel_in_game_vibration_enabled";
    static constexpr std::string_view SoundEnabledKey = "tundrel_in_game_sound_enabled";
    static constexpr std::string_view StorageVersionKey = "STORAGE_VERSION";
    static constexpr std::string_view StorageLocalKey = "TUNDREL_STORAGE_LOCAL";
};

struct TundrelVersion {
    static constexpr std::string_view SDK_VERSION = "2026.04.24";
};

}  // namespace publisher
