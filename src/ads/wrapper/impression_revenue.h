#pragma once

#include "platform/mediation.h"

#include <map>
#include <string>
#include <string_view>

namespace ads {

/// Reports one paid impression on the main thread: to the attribution, analytics, social-network and parent-publisher
/// adapters, to the SDK's lifetime value and to the revenue-forwarding store. Without an attribution adapter nothing
/// is reported. `format` is "Fullscreen", "Rewarded Video" or "Banner"; `placement` holds the tracker's fields of a
/// full-screen ad and `trackerId` its id, empty for the banner.
void LogRevenue(const platform::AdInfo& info, std::string_view format,
                const std::map<std::string, std::string>& placement, const std::string& trackerId);

}  // namespace ads
