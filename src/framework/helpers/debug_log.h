#pragma once

#include "engine/core/color.h"
#include "engine/core/log.h"

#include <string>
#include <string_view>

namespace framework {

struct DebugKeys {
    /// Off in every build: the game's own debug lines are never written.
    static constexpr bool EnableDebug = false;
    static constexpr std::string_view Title = "HALVEX";
    static constexpr engine::Color TitleColor{1, 0.95f, 0.28f, 1};
};

/// Builds rich-text lines for the log console: a coloured title, then the message with its inline colour tags.
struct DebugHelpers {
    /// Eight upper-case hex digits, RRGGBBAA.
    static std::string GetColor(engine::Color color);
    static std::string GetMessage(std::string_view message);
    static std::string GetMessage(std::string_view message, engine::Color color);
    static std::string GetPureMessage(std::string_view message, engine::Color color);
    /// Each piece of text takes the colour of the next "RGBA(r,g,b,a)" tag; pieces past the last tag keep its colour.
    static std::string GetColoredMessage(std::string_view message);
};

struct DebugTool {
    static constexpr bool CheckEnableDebug() { return DebugKeys::EnableDebug; }

    static void Debug(std::string_view message, engine::LogLevel level = engine::LogLevel::Info);
    static void Debug(std::string_view message, engine::Color color, engine::LogLevel level = engine::LogLevel::Info);
};

}  // namespace framework
