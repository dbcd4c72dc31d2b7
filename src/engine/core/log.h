#pragma once

#include "engine/core/event.h"

#include <fmt/format.h>

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines on standard error: warnings and errors always, information only while TALLYBALL_VERBOSE is set. Every line
/// is raised on `OnLine`. Main thread only.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);
    static Event<LogLevel, std::string_view>& OnLine();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
