/*
 * Sends each tagged message two ways: to the engine's log when the level is Debug, and to the
 * crash reporter as a breadcrumb at either level. The level and the reporter's readiness sit in
 * file-level state built together with the single instance, which the first log call or query
 * creates. Readiness is asked once, at that creation, so the reporter source has to be set before
 * the first use or be followed by a reset.
 */
#include "publisher/core/tundrel_log.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "publisher/adapters/interfaces.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace publisher {
namespace {

struct LogState {
    TundrelLogLevel level = TundrelLogLevel::Prod;
    bool isLoggingEnabled = false;
    bool isCrashReporterReady = false;
};

std::unique_ptr<LogState> state;
std::unique_ptr<TundrelLog> instance;
std::function<IAnalyticsTundrelAdapter*()> crashReporterSource;

// Creating the instance first guarantees that `state` isn't null here, also after a `Reset`.
LogState& State() {
    TundrelLog::GetInstance();
    return *state;
}

/// The reporter is outside code: whatever it throws is printed and dropped.
template <class Call>
void ToReporter(std::string_view what, Call&& call) {
    // Failures go to the engine's log and not to `LogError`, whose own breadcrumb would return to
    // the reporter that has just failed.
    try {
        call();
    } catch (...) {
        engine::Log::Error("<TundrelLog> {} failed: {}", what, engine::MessageOf(std::current_exception()));
    }
}

}  // namespace

std::string_view NameOf(TundrelLogLevel level) {
    return level == TundrelLogLevel::Debug ? "Debug" : "Prod";
}

TundrelLog::TundrelLog(TundrelLogLevel level) {
    // The state is built before the reporter is asked: if that throws, the level still holds and
    // readiness stays false, so logging goes on without breadcrumbs.
    state = std::make_unique<LogState>(LogState{level, level == TundrelLogLevel::Debug, false});
    try {
        IAnalyticsTundrelAdapter* reporter = crashReporterSource ? crashReporterSource() : nullptr;
        state->isCrashReporterReady = reporter && reporter->IsAvailable();
    } catch (...) {
        engine::Log::Error("<TundrelLog> The crash reporter cannot be asked: {}",
                           engine::MessageOf(std::current_exception()));
    }
}

TundrelLog& TundrelLog::GetInstance(TundrelLogLevel level) {
    // The level counts only for the call that creates the log; later calls ignore it, and
    // `UpdateLogLevel` is the way to change it.
    if (!instance) {
        instance.reset(new TundrelLog(level));
        AddBreadcrumb("INIT", "TundrelLog", fmt::format("Initialized with level: {}", NameOf(level)));
    }
    return *instance;
}

void TundrelLog::UpdateLogLevel(TundrelLogLevel level) {
    if (!instance) {
        GetInstance(level);
        return;
    }
    const TundrelLogLevel previous = state->level;
    if (previous == level) return;
    state->level = level;
    state->isLoggingEnabled = level == TundrelLogLevel::Debug;
    AddBreadcrumb("CONFIG", "TundrelLog",
                  fmt::format("Log level updated from {} to: {}", NameOf(previous), NameOf(level)));
    if (state->isLoggingEnabled) engine::Log::Info("<TundrelLog> Logging level changed to: {}", NameOf(level));
}

void TundrelLog::Log(std::string_view filter, std::string_view message) {
    if (State().isLoggingEnabled) engine::Log::Info("<{}> {}", filter, message);
    AddBreadcrumb("INFO", filter, message);
}

void TundrelLog::LogError(std::string_view filter, std::string_view message, bool isCritical) {
    if (State().isLoggingEnabled) engine::Log::Error("<{}> {}", filter, message);
    AddBreadcrumb("ERROR", filter, message);
    if (IAnalyticsTundrelAdapter* reporter = isCritical ? CrashReporter() : nullptr) {
        const auto error = std::make_exception_ptr(std::runtime_error(fmt::format("[{}] {}", filter, message)));
        ToReporter("Recording an exception", [&] { reporter->LogException(error); });
    }
}

void TundrelLog::LogCustomKey(std::string_view key, std::string_view value) {
    if (IAnalyticsTundrelAdapter* reporter = CrashReporter())
        ToReporter("Setting a custom key", [&] { reporter->SetCustomKey(std::string(key), std::string(value)); });
}

void TundrelLog::AddBreadcrumb(std::string_view level, std::string_view filter, std::string_view message) {
    if (IAnalyticsTundrelAdapter* reporter = CrashReporter())
        ToReporter("A breadcrumb", [&] { reporter->LogMessage(fmt::format("{}|{}|{}", level, filter, message)); });
}

TundrelLogLevel TundrelLog::CurrentLogLevel() {
    return State().level;
}

bool TundrelLog::IsLoggingEnabled() {
    return State().isLoggingEnabled;
}

bool TundrelLog::IsCrashReporterReady() {
    return State().isCrashReporterReady;
}

void TundrelLog::SetCrashReporterSource(std::function<IAnalyticsTundrelAdapter*()> source) {
    crashReporterSource = std::move(source);
}

// The reporter source survives a reset, so the next use asks it again for readiness.
void TundrelLog::Reset() {
    instance.reset();
    state.reset();
}

IAnalyticsTundrelAdapter* TundrelLog::CrashReporter() {
    // Tests `state` directly, not through `State()`, so that a breadcrumb or key sent before the
    // log exists is dropped and doesn't create it.
    if (!state || !state->isCrashReporterReady || !crashReporterSource) return nullptr;
    return crashReporterSource();
}

}  // namespace publisher
