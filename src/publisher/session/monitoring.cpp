/*
 * Collects the figures of a running session and turns them into its monitoring report. The single
 * `MonitoringUtils` gathers samples between reports, and `CreateMonitoringData` copies them into a
 * body and then empties the logs. The current level is separate from the logs: it survives a
 * flush, and a restart through the stored settings.
 */
#include "publisher/session/monitoring.h"

#include "engine/core/stored_settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/events/ltv_manager.h"

#include <unistd.h>

namespace publisher {
namespace {

// `sysconf` gives -1 for a value it cannot tell, which ends as 0 here. The product is formed in 64
// bits, since a 32-bit `long` would overflow: 2097152 pages of 4096 bytes make 8192 megabytes.
int SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? Saturate<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024)) : 0;
}

}  // namespace

// Constructed on the first call, which is also when the stored level is read back.
MonitoringUtils& MonitoringUtils::GetInstance() {
    static MonitoringUtils instance;
    return instance;
}

MonitoringUtils::MonitoringUtils() {
    // One sample of each a second: room for an hour, so that a steady frame does not grow them on the heap.
    _fpsSessionLog.reserve(LogSamplesReserved);
    _currentLevelLog.reserve(LogSamplesReserved);
    const std::string stored = StoredSettings::GetString(TundrelConstants::CurrentLevelKey);
    if (stored.empty()) return;
    try {
        _currentLevel = FromJsonText<TundrelLevel>(stored);
    } catch (const std::exception&) {
        _currentLevel = {};  // a damaged record counts as none
    }
}

// Setting the same level again restarts its time. The record is stored before the level events are
// sent.
void MonitoringUtils::SetCurrentLevel(int level, std::string originalLevel) {
    _currentLevel = {level, std::move(originalLevel), Utils::Timestamp()};
    StoredSettings::SetString(TundrelConstants::CurrentLevelKey, ToJsonText(_currentLevel));
    PentraxEventUtils::GetInstance().SendLevelEvents(level);
}

void MonitoringUtils::LogBatteryLevel(std::string_view kind) {
    if (!TundrelCore::Instance()) return;
    if (kind == "sessionStart") sessionStartBatteryLevel = TundrelAndroid::GetBatteryLevel();
    if (kind == "sessionEnd") sessionEndBatteryLevel = TundrelAndroid::GetBatteryLevel();
}

// `clear` keeps a vector's capacity, so the room reserved by the constructor serves the next
// session too.
void MonitoringUtils::Flush() {
    _fpsSessionLog.clear();
    _currentLevelLog.clear();
}

// The end battery level must be logged beforehand, as `EndSession` does; here it is merely copied.
// The logs have to be copied before `Flush`, and a second call straight afterwards reports them
// empty.
MonitoringData MonitoringData::CreateMonitoringData() {
    MonitoringUtils& monitoring = MonitoringUtils::GetInstance();
    MonitoringData data;
    const std::int64_t session = TundrelCore::Instance()->GetCurrentSession().GetSessionID();
    data.fpsLogs = monitoring.GetFpsSessionLog();
    data.currentLevelLog = monitoring.GetCurrentLevelLog();
    data.systemMemory = SystemMemoryMegabytes();
    data.memoryUsage = monitoring.GetMemoryUsage();
    data.memoryUsagePercentage = monitoring.GetMemoryUsagePercentage();
    data.sessionStartBatteryLevel = monitoring.sessionStartBatteryLevel;
    data.sessionEndBatteryLevel = monitoring.sessionEndBatteryLevel;
    data.FillBaseData(session);
    monitoring.Flush();
    return data;
}

void MonitoringData::Fields(JsonFields& field) {
    BaseData::Fields(field);
    field("fpsLogs", fpsLogs)("currentLevelLog", currentLevelLog)("systemMemory", systemMemory);
    field("memoryUsage", memoryUsage)("memoryUsagePercentage", memoryUsagePercentage);
    field("sessionStartBatteryLevel", sessionStartBatteryLevel)("sessionEndBatteryLevel", sessionEndBatteryLevel);
}

}  // namespace publisher
