#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace publisher {

class IAnalyticsTundrelAdapter;

enum class TundrelLogLevel { Debug = 1, Prod = 2 };

/// The SDK's tagged log: "<tag> message" lines, printed only at Debug, and each also a crash-reporter breadcrumb.
/// Never hand it a secret, a push token, a PIN or an ad-network key.
class TundrelLog {
public:
    static TundrelLog& GetInstance(TundrelLogLevel level = TundrelLogLevel::Prod);
    static void UpdateLogLevel(TundrelLogLevel level);

    static void Log(std::string_view filter, std::string_view message);
    static void LogError(std::string_view filter, std::string_view message, bool isCritical = false);
    static void LogCustomKey(std::string_view key, std::string_view value);
    static void AddBreadcrumb(std::string_view level, std::string_view filter, std::string_view message);

    static TundrelLogLevel CurrentLogLevel();
    static bool IsLoggingEnabled();
    static bool IsCrashReporterReady();

    /// Where the crash reporter is found: the core's analytics slot. Asked when the log is created.
    static void SetCrashReporterSource(std::function<IAnalyticsTundrelAdapter*()> source);
    /// Forgets the instance, so that the next use creates it afresh.
    static void Reset();

private:
    explicit TundrelLog(TundrelLogLevel level);
    static IAnalyticsTundrelAdapter* CrashReporter();
};

std::string_view NameOf(TundrelLogLevel level);

}  // namespace publisher
