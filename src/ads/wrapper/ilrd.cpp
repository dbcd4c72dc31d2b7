/*
 * Builds the records that describe an ad's load, display or failure and turns them into JSON text.
 * The basic factory fills the unit, format and cycle; the other two start from it and add either
 * the ad's details or the error. ToJson then writes the whole record, and ConvertToJson makes the
 * text without letting a failure reach the caller.
 */
#include "ads/wrapper/ilrd.h"

namespace ads {
namespace {

// Keeps "never set" apart from "set but empty": an optional without a value becomes null, while
// one holding an empty text stays "".
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

Ilrd Ilrd::CreateIlrd(const platform::AdInfo& adInfo, std::string_view adFormat, int adCycleId, bool isUsedEcpm) {
    Ilrd record = CreateIlrd(adInfo.adUnitId, adFormat, adCycleId);
    record.networkName = adInfo.networkName;
    record.placement = adInfo.placement;
    record.networkPlacement = adInfo.networkPlacement;
    record.creativeId = adInfo.creativeId;
    // Only one of the two amounts is filled and the other is written as null. A revenue of 0.012
    // dollars becomes an eCPM of 12.
    if (isUsedEcpm)
        record.ecpm = adInfo.revenue * 1000;
    else
        record.revenue = adInfo.revenue;
    return record;
}

Ilrd Ilrd::CreateIlrd(const std::string& adUnitId, std::string_view adFormat, int adCycleId) {
    Ilrd record;
    record.adUnitId = adUnitId;
    record.adFormat = std::string(adFormat);
    record.cycleId = adCycleId;
    return record;
}

// The network, placement and both amounts stay unset here, so a failure record writes them as
// null.
Ilrd Ilrd::CreateError(const platform::AdError& error, const std::string& adUnitId, std::string_view adFormat,
                       int adCycleId) {
    Ilrd record = CreateIlrd(adUnitId, adFormat, adCycleId);
    record.errorMessage = error.message;
    record.adLoadFailInfo = error.loadFailureInfo;
    return record;
}

Json Ilrd::ToJson() const {
    return {{"revenue", OrNull(revenue)},
            {"eCPM", OrNull(ecpm)},
            {"adUnitName", OrNull(adUnitName)},
            {"consecutiveFailCycles", OrNull(consecutiveFailCycles)},
            {"maxConsecutiveFailCycles", OrNull(maxConsecutiveFailCycles)},
            {"networkName", OrNull(networkName)},
            {"adUnitId", OrNull(adUnitId)},
            {"placement", OrNull(placement)},
            {"networkPlacement", OrNull(networkPlacement)},
            {"creativeId", OrNull(creativeId)},
            {"adFormat", OrNull(adFormat)},
            {"cycleId", cycleId},
            {"isReadyToShow", isReadyToShow},
            {"errorMessage", OrNull(errorMessage)},
            {"adLoadFailInfo", OrNull(adLoadFailInfo)}};
}

// An empty result means failure, as even an empty object has the text "{}".
std::string Ilrd::ConvertToJson(const Json& anyObject) {
    try {
        return DumpJson(anyObject);
    } catch (const std::exception& error) {
        Log::Error("An ad record could not be written: {}", error.what());
        return {};
    }
}

}  // namespace ads
