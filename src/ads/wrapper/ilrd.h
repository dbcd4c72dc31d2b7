#pragma once

#include "ads/wrapper/prelude.h"
#include "engine/core/json.h"
#include "platform/mediation.h"

#include <optional>
#include <string>

namespace ads {

/// One step of an ad's life as the backend's ad events carry it. Every field is written, in this order; a text or
/// number that was never set is null.
struct Ilrd {
    std::optional<double> revenue;  ///< Dollars.
    std::optional<double> ecpm;     ///< Dollars per thousand impressions; written as "eCPM".
    std::optional<std::string> adUnitName;
    std::optional<int> consecutiveFailCycles;
    std::optional<int> maxConsecutiveFailCycles;
    std::optional<std::string> networkName;
    std::optional<std::string> adUnitId;
    std::optional<std::string> placement;
    std::optional<std::string> networkPlacement;
    std::optional<std::string> creativeId;
    std::optional<std::string> adFormat;
    int cycleId = 0;
    bool isReadyToShow = false;
    std::optional<std::string> errorMessage;
    std::optional<std::string> adLoadFailInfo;

    /// From an ad's information: its revenue, or with `isUsedEcpm` its eCPM in place of it.
    static Ilrd CreateIlrd(const platform::AdInfo& adInfo, std::string_view adFormat, int adCycleId, bool isUsedEcpm);
    static Ilrd CreateIlrd(const std::string& adUnitId, std::string_view adFormat, int adCycleId);
    static Ilrd CreateError(const platform::AdError& error, const std::string& adUnitId, std::string_view adFormat,
                            int adCycleId);

    Json ToJson() const;
    /// The compact text of any value; its texts may hold bytes that are not UTF-8. A failure is logged and gives "".
    static std::string ConvertToJson(const Json& anyObject);
};

}  // namespace ads
