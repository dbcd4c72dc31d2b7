#include "engine/core/log.h"

#include "engine/core/immortal.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    OnLine().Raise(level, line);
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    return Immortal<Event<LogLevel, std::string_view>>();
}

}  // namespace engine
