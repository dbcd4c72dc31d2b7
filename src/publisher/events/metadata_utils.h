/*
 * Names the stored keys of the player's history and gives one shared object to read and change
 * them. The keys are public because other code passes them in: the view events, for example, hand
 * InterstitialCount and SessionInterstitialCount to IncrementByOne. Total and session counters are
 * separate keys, so an event that counts towards both must raise both. The object holds no data
 * members; its state is the stored settings.
 */
#pragma once

#include <string>
#include <string_view>

namespace publisher {

/// The player's history that the SDK reports and decides on, kept in the stored settings.
class MetaDataUtils {
public:
    // The first call in a run counts as a new session, so when it happens matters: session
    // counters raised in the store before it are lost.
    static MetaDataUtils& GetInstance();

    // These strings are the storage keys themselves. Changing one makes values saved under the old
    // name read as 0 or empty.
    static constexpr std::string_view CurrentLevel = "tundrel_current_level";
    static constexpr std::string_view CurrentLevelId = "tundrel_current_level_id";
    static constexpr std::string_view LastLevel = "tundrel_last_level";
    static constexpr std::string_view LastLevelState = "tundrel_last_level_state";
    static constexpr std::string_view LastLevelId = "tundrel_last_level_id";
    static constexpr std::string_view LevelStartCount = "tundrel_level_start_count";
    static constexpr std::string_view SessionLevelStartCount = "tundrel_session_level_start_count";
    static constexpr std::string_view LevelCompleteCount = "tundrel_level_complete_count";
    static constexpr std::string_view SessionLevelCompleteCount = "tundrel_session_level_complete_count";
    static constexpr std::string_view SessionLevelFailCount = "tundrel_session_level_fail_count";
    static constexpr std::string_view SessionLevelRecurringFailCount = "tundrel_session_level_recurring_fail_count";
    // Holds text, not a number, with one character per level and the newest last, so it must be
    // read and written as a string.
    static constexpr std::string_view LastXLevelsFailCount = "tundrel_last_X_levels_fail_count";
    static constexpr std::string_view InterstitialCount = "tundrel_PX_Interstitial_watch_Counter";
    static constexpr std::string_view SessionInterstitialCount = "tundrel_session_PX_Interstitial_watch_Counter";
    static constexpr std::string_view RewardedCount = "tundrel_PX_rewarded_watch_Counter";
    static constexpr std::string_view SessionRewardedCount = "tundrel_session_PX_rewarded_watch_Counter";
    static constexpr std::string_view TotalSessionCount = "tundrel_total_session_count";
    static constexpr std::string_view DailySessionCount = "tundrel_daily_session_count";
    // Decides whether DailySessionCount goes on or restarts, so the two must be changed together.
    static constexpr std::string_view LastRecordedDate = "tundrel_last_recorded_date";
    static constexpr std::string_view LtvKey = "ltv_storage_key";
    static constexpr std::string_view SessionStartLtvKey = "tundrel_session_start_ltv_storage_key";
    static constexpr std::string_view SessionLastXOffers = "tundrel_session_last_X_offers";

    void SetInt(std::string_view key, int value);
    // Like SetInt, flushes on each call, so a change is handed to storage at once, at the cost of
    // one flush per key.
    void SetText(std::string_view key, std::string value);
    void IncrementByOne(std::string_view key);
    void IncrementDailySessionCount();
    /// Appends 'W' or 'F', keeping the last ten.
    void UpdateLastXLevelsFailCount(char lastState);
    /// Starts the session-scoped counters again.
    void FlushSession();

    int GetCurrentLevel() const;
    std::string GetCurrentLevelId() const;
    int GetLastLevel() const;
    std::string GetLastLevelState() const;
    std::string GetLastLevelId() const;
    int GetLevelStartCount() const;
    int GetLevelCompleteCount() const;
    int GetTotalInterstitialCount() const;
    int GetTotalRewardedCount() const;
    int GetTotalSessionCount() const;
    int GetDailySessionCount() const;
    std::string GetLastRecordedDate() const;
    std::string GetLastXLevelsFailCount() const;
    int GetSessionInterstitialCount() const;
    int GetSessionRewardedCount() const;
    int GetSessionLevelStartCount() const;
    int GetSessionLevelCompleteCount() const;
    int GetSessionLevelFailCount() const;
    int GetSessionLevelRecurringFailCount() const;
    float GetTotalAdLtv() const;
    float GetSessionAdLtv() const;

private:
    // Private, so that GetInstance() stays the one way to create the object; a second one would
    // clear the session counters and count another session.
    MetaDataUtils();
};

/// The local date as "yyyyMMdd".
std::string LocalDateText();

}  // namespace publisher
