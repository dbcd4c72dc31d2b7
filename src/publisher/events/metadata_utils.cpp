/*
 * Reads and writes play counters in the stored settings, with no copies held in memory. Creating
 * the singleton marks the start of a session: it clears the session counters, then raises the
 * total and daily session counts. Later changes go through SetInt and SetText, which log and flush
 * at once, and the getters read the store afresh on each call.
 */
#include "publisher/events/metadata_utils.h"

#include "engine/core/math.h"
#include "engine/core/stored_settings.h"
#include "engine/core/time.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/offer_history.h"

#include <fmt/format.h>

#include <ctime>

namespace publisher {
namespace {

using engine::StoredSettings;

constexpr std::size_t HistoryLength = 10;

// A key deleted by FlushSession also reads as 0, so clearing a counter takes no write of its own.
int Int(std::string_view key) {
    return StoredSettings::GetInt(key, 0);
}

std::string Text(std::string_view key) {
    return StoredSettings::GetString(key, "");
}

}  // namespace

// Uses the device's time zone, so the day turns at local midnight. tm_year counts from 1900 and
// tm_mon from 0: 124, 2 and 5 give "20240305".
std::string LocalDateText() {
    const auto now = static_cast<std::time_t>(engine::Time::UtcMilliseconds() / 1000);
    std::tm local{};
    ::localtime_r(&now, &local);
    return fmt::format("{:04}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

MetaDataUtils& MetaDataUtils::GetInstance() {
    static MetaDataUtils instance;
    return instance;
}

// Runs inside the first GetInstance() call, so nothing called from here may call GetInstance()
// again: re-entering the initialisation of a function static is undefined behaviour.
MetaDataUtils::MetaDataUtils() {
    FlushSession();
    OfferHistory::GetInstance();
    IncrementByOne(TotalSessionCount);
    IncrementDailySessionCount();
}

void MetaDataUtils::SetInt(std::string_view key, int value) {
    TundrelLog::Log("OFFER", fmt::format("SetInt32with key: {} and value: {}", key, value));
    StoredSettings::SetInt(key, value);
    StoredSettings::Flush();
}

void MetaDataUtils::SetText(std::string_view key, std::string value) {
    // Logged before the store call, because `value` is moved from there.
    TundrelLog::Log("OFFER", fmt::format("SetStringwith key: {} and value: {}", key, value));
    StoredSettings::SetString(key, std::move(value));
    StoredSettings::Flush();
}

void MetaDataUtils::IncrementByOne(std::string_view key) {
    // Saturating, so a counter at the largest int stays there instead of overflowing.
    SetInt(key, engine::SaturatingAdd(Int(key), 1));
}

void MetaDataUtils::IncrementDailySessionCount() {
    const std::string today = LocalDateText();
    const std::string last = Text(LastRecordedDate);
    // A different date restarts the count at 1, whether the clock went forward or back; so does a
    // first run, which has no date stored.
    if (!last.empty() && last == today) {
        IncrementByOne(DailySessionCount);
    } else {
        SetInt(DailySessionCount, 1);
        SetText(LastRecordedDate, today);
    }
}

void MetaDataUtils::UpdateLastXLevelsFailCount(char lastState) {
    std::string history = Text(LastXLevelsFailCount) + lastState;
    // Cuts from the front, where the oldest results are: an eleventh character pushes out the
    // first.
    if (history.size() > HistoryLength) history.erase(0, history.size() - HistoryLength);
    SetText(LastXLevelsFailCount, std::move(history));
}

void MetaDataUtils::FlushSession() {
    TundrelLog::Log("OFFER", "Flush Session");
    StoredSettings::SetFloat(SessionStartLtvKey, StoredSettings::GetFloat(LtvKey, 0));
    // A new session-scoped key must be added to this list, or its value carries over into the next
    // session. Totals and the current and last level are left alone.
    for (const std::string_view key :
         {SessionInterstitialCount, SessionRewardedCount, SessionLevelCompleteCount, SessionLevelFailCount,
          SessionLevelRecurringFailCount, SessionLevelStartCount, SessionLastXOffers})
        StoredSettings::DeleteKey(key);
    StoredSettings::Flush();
}

int MetaDataUtils::GetCurrentLevel() const {
    return Int(CurrentLevel);
}
std::string MetaDataUtils::GetCurrentLevelId() const {
    return Text(CurrentLevelId);
}
int MetaDataUtils::GetLastLevel() const {
    return Int(LastLevel);
}
std::string MetaDataUtils::GetLastLevelState() const {
    return Text(LastLevelState);
}
std::string MetaDataUtils::GetLastLevelId() const {
    return Text(LastLevelId);
}
int MetaDataUtils::GetLevelStartCount() const {
    return Int(LevelStartCount);
}
int MetaDataUtils::GetLevelCompleteCount() const {
    return Int(LevelCompleteCount);
}
int MetaDataUtils::GetTotalInterstitialCount() const {
    return Int(InterstitialCount);
}
int MetaDataUtils::GetTotalRewardedCount() const {
    return Int(RewardedCount);
}
int MetaDataUtils::GetTotalSessionCount() const {
    return Int(TotalSessionCount);
}
// Counts sessions on the last recorded date. The date is checked when a session starts, so a run
// that passes midnight still reports the previous day's count.
int MetaDataUtils::GetDailySessionCount() const {
    return Int(DailySessionCount);
}
std::string MetaDataUtils::GetLastRecordedDate() const {
    return Text(LastRecordedDate);
}
std::string MetaDataUtils::GetLastXLevelsFailCount() const {
    return Text(LastXLevelsFailCount);
}
int MetaDataUtils::GetSessionInterstitialCount() const {
    return Int(SessionInterstitialCount);
}
int MetaDataUtils::GetSessionRewardedCount() const {
    return Int(SessionRewardedCount);
}
int MetaDataUtils::GetSessionLevelStartCount() const {
    return Int(SessionLevelStartCount);
}
int MetaDataUtils::GetSessionLevelCompleteCount() const {
    return Int(SessionLevelCompleteCount);
}
int MetaDataUtils::GetSessionLevelFailCount() const {
    return Int(SessionLevelFailCount);
}
int MetaDataUtils::GetSessionLevelRecurringFailCount() const {
    return Int(SessionLevelRecurringFailCount);
}
float MetaDataUtils::GetTotalAdLtv() const {
    return StoredSettings::GetFloat(LtvKey, 0);
}

float MetaDataUtils::GetSessionAdLtv() const {
    return StoredSettings::GetFloat(LtvKey, 0) - StoredSettings::GetFloat(SessionStartLtvKey, 0);
}

}  // namespace publisher
