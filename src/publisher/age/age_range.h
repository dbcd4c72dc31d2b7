#pragma once

#include "engine/core/json.h"
#include "publisher/requests/base_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

using engine::JsonFields;

/// The phone's age signal, as its native side sends it.
struct AgeRangeAndroidResult {
    std::string userStatus;
    std::optional<int> ageLower;
    std::optional<int> ageUpper;
    std::string installId;
    std::optional<std::int64_t> mostRecentApprovalDate;

    void Fields(JsonFields& field) {
        field("userStatus", userStatus)("ageLower", ageLower)("ageUpper", ageUpper)("installId", installId)(
            "mostRecentApprovalDate", mostRecentApprovalDate);
    }
};

struct AgeRangeData {
    std::optional<int> lowerBound;
    std::optional<int> upperBound;
    std::string ageRangeDeclaration;
    std::vector<std::string> activeParentalControls;
    int parentalControlsRawValue = 0;

    void Fields(JsonFields& field) {
        field("lowerBound", lowerBound)("upperBound", upperBound)("ageRangeDeclaration", ageRangeDeclaration)(
            "activeParentalControls", activeParentalControls)("parentalControlsRawValue", parentalControlsRawValue);
    }
};

struct AgeRangeIOSResult {
    std::string response;
    AgeRangeData range;

    void Fields(JsonFields& field) { field("response", response)("range", range); }
};

/// On the publisher's API base.
constexpr std::string_view AGE_RANGE_CHECK_DISPLAY_EP = "/v3/age_range/check_display";

/// Asks the backend whether the age question is to be shown.
struct AgeRangeCheckDisplayRequest : BaseData {
    static AgeRangeCheckDisplayRequest Create(std::int64_t sessionId);
};

struct AgeRangeCheckDisplayResponse {
    bool display = false;

    void Fields(JsonFields& field) { field("display", display); }
};

/// The platform's age query, which this phone does not offer.
class AgeRangeManager {
public:
    static bool IsApiAvailable() { return false; }
    static void RequestAgeRange();
};

}  // namespace publisher
