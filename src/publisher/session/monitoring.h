#pragma once

#include "engine/core/json.h"
#include "publisher/requests/base_data.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace publisher {

/// The level being played, kept in the stored settings.
struct TundrelLevel {
    int level = -1;
    std::string original_level;
    std::int64_t level_time = 0;  ///< Milliseconds since 1970 UTC of its start.

    void Fields(JsonFields& field) {
        field("level", level)("original_level", original_level)("level_time", level_time);
    }
};

/// Frame rates, levels, memory and battery of a session, for its monitoring record.
class MonitoringUtils {
public:
    static MonitoringUtils& GetInstance();

    void SetCurrentLevel(int level, std::string originalLevel);
    const TundrelLevel& GetCurrentLevel() const { return _currentLevel; }
    void LogFps(double value) { _fpsSessionLog.push_back(value); }
    void LogCurrentLevel() { _currentLevelLog.push_back(_currentLevel.level); }
    /// "sessionStart" or "sessionEnd"; anything else does nothing.
    void LogBatteryLevel(std::string_view kind);
    void SetMemoryUsage(int megabytes) { _memoryUsage = megabytes; }
    void SetMemoryUsagePercentage(int percent) { _memoryUsagePercentage = percent; }
    int GetMemoryUsage() const { return _memoryUsage; }
    int GetMemoryUsagePercentage() const { return _memoryUsagePercentage; }
    const std::vector<double>& GetFpsSessionLog() const { return _fpsSessionLog; }
    const std::vector<int>& GetCurrentLevelLog() const { return _currentLevelLog; }
    void Flush();

    float sessionStartBatteryLevel = 0;
    float sessionEndBatteryLevel = 0;

private:
    static constexpr std::size_t LogSamplesReserved = 3600;

    MonitoringUtils();

    std::vector<double> _fpsSessionLog;
    std::vector<int> _currentLevelLog;
    TundrelLevel _currentLevel;
    int _memoryUsage = 0;
    int _memoryUsagePercentage = 0;
};

/// The body of a monitoring report.
struct MonitoringData : BaseData {
    std::vector<double> fpsLogs;
    std::vector<int> currentLevelLog;
    int systemMemory = 0;  ///< Megabytes.
    int memoryUsage = 0;
    int memoryUsagePercentage = 0;
    float sessionStartBatteryLevel = 0;
    float sessionEndBatteryLevel = 0;

    /// Takes the logs, which start again empty.
    static MonitoringData CreateMonitoringData();
    void Fields(JsonFields& field);
};

}  // namespace publisher
