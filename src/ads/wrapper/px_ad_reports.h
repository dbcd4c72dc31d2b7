#pragma once

// What the wrapper's interstitial, rewarded and banner steps share: their log tags and their reports to the
// parent publisher's analytics, which do nothing while no integration registered it.
#include "platform/mediation.h"
#include "publisher/adapters/interfaces.h"

#include <string>
#include <string_view>

namespace ads::px {

inline constexpr std::string_view Tag = "PXADS-EVENTS";
inline constexpr std::string_view BidTag = "PXADS-BID";
inline constexpr std::string_view BidFloorTag = "Bidfloor test: ";

/// The names under which a full-screen format's callbacks are logged.
struct CallbackNames {
    std::string_view loaded, loadFailed, displayed, displayFailed, hidden;
};
const CallbackNames& NamesOf(platform::AdFormat format);

void ReportRequest(const std::string& unitId);
void ReportLoaded(const std::string& unitId, const std::string& trackerId, const platform::AdInfo& info,
                  publisher::QVAdFormat format);
void ReportLoadFailed(const std::string& trackerId, const platform::AdError& error);
void ReportDisplayFailed(const std::string& trackerId, const platform::AdInfo& info, const platform::AdError& error);
void ReportClick(const std::string& trackerId, const platform::AdInfo& info);
/// Logs that a call came before mediation was initialised.
void NotInitialized();

}  // namespace ads::px
