#pragma once

#include <functional>
#include <string>

namespace playtest {

/// Runs `measure` in a process of its own and gives the text it returned, or "error: …" when it threw or crashed. The
/// game's state is process-wide and a display is one at a time, so each run or measurement gets a fresh process.
std::string InChild(const std::function<std::string()>& measure);

}  // namespace playtest
