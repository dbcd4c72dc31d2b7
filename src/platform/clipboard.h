#pragma once

#include <string>

namespace platform {

/// Puts the text on the system clipboard; false when there is none to put it on.
bool CopyToClipboard(const std::string& text);

}  // namespace platform
