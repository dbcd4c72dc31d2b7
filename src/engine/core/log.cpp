#include "engine/core/log.h"

#include "engine/core/immortal.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

/// Information lines reach the terminal only when asked for, so that a normal start prints nothing.
bool EchoesInformation() {
    static const bool echoes = std::getenv("TALLYBALL_VERBOSE") != nullptr;
    return echoes;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !EchoesInformation()) {
        OnLine().Raise(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    OnLine().Raise(level, line);
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    return Immortal<Event<LogLevel, std::string_view>>();
}

}  // namespace engine
