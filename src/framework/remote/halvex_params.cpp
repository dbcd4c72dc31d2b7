/*
 * The three setters each pass their own list to one shared routine, which checks the limit first
 * and then updates or appends, and they return the object so that calls can be chained.
 */
#include "framework/remote/halvex_params.h"

#include "engine/core/log.h"

#include <algorithm>

namespace framework {
namespace {

template <class T>
void Store(std::vector<std::pair<std::string, T>>& values, const std::string& key, T value) {
    if (values.size() >= HalvexParams::MaxValuesPerType) {
        engine::Log::Error("You cannot set more than 4 string values for event parameters.");
        return;
    }
    // At most three pairs get this far. A key that is set again changes its value in place and so
    // keeps its position.
    const auto found = std::ranges::find(values, key, &std::pair<std::string, T>::first);
    if (found != values.end())
        found->second = std::move(value);
    else
        values.emplace_back(key, std::move(value));
}

}  // namespace

HalvexParams& HalvexParams::Set(const std::string& key, std::string value) {
    Store(stringVals, key, std::move(value));
    return *this;
}

HalvexParams& HalvexParams::Set(const std::string& key, int value) {
    Store(intVals, key, value);
    return *this;
}

HalvexParams& HalvexParams::Set(const std::string& key, double value) {
    Store(doubleVals, key, value);
    return *this;
}

}  // namespace framework
