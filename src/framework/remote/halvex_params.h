#pragma once

#include <string>
#include <utility>
#include <vector>

namespace framework {

/// The typed parameters of one custom analytics event, at most four of each type, in the order they were set.
class HalvexParams {
public:
    static constexpr std::size_t MaxValuesPerType = 4;

    static HalvexParams New() { return {}; }

    /// A new key beyond the fourth of its type is refused with an error line; so is any change once the type is full.
    HalvexParams& Set(const std::string& key, std::string value);
    HalvexParams& Set(const std::string& key, const char* value) { return Set(key, std::string(value)); }
    HalvexParams& Set(const std::string& key, int value);
    HalvexParams& Set(const std::string& key, double value);
    HalvexParams& CustomString(std::string data) {
        customData = std::move(data);
        return *this;
    }

    std::vector<std::pair<std::string, std::string>> stringVals;
    std::vector<std::pair<std::string, int>> intVals;
    std::vector<std::pair<std::string, double>> doubleVals;
    std::string customData;  ///< Not sent.
};

}  // namespace framework
