#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

/// Small helpers over growable lists and the shared generator of play.
namespace framework {

template <class T>
void HxAddToFront(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
}

/// Throws when `item` is not in the list.
template <class T>
void HxAddBeforeOf(std::vector<T>& list, const T& item, T newItem) {
    const auto place = std::ranges::find(list, item);
    if (place == list.end()) throw std::invalid_argument("The item to insert before is not in the list.");
    list.insert(place, std::move(newItem));
}

/// Just after the first `item`, or at the front when there is none.
template <class T>
void HxAddAfterOf(std::vector<T>& list, const T& item, T newItem) {
    const auto place = std::ranges::find(list, item);
    list.insert(place == list.end() ? list.begin() : std::next(place), std::move(newItem));
}

namespace detail {
template <class T>
std::size_t RandomIndex(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("Cannot draw from an empty list.");
    return static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(list.size())));
}
}  // namespace detail

/// Throws on an empty list.
template <class T>
const T& HxRandomItem(const std::vector<T>& list) {
    return list[detail::RandomIndex(list)];
}

/// Draws like `HxRandomItem`, then removes the first element equal to the one drawn.
template <class T>
T HxRandomItemRemove(std::vector<T>& list) {
    T drawn = list[detail::RandomIndex(list)];
    list.erase(std::ranges::find(list, drawn));
    return drawn;
}

template <class T>
void HxShuffle(std::vector<T>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const auto j = engine::Random::Shared().Range(0, static_cast<int>(list.size() - i));
        std::swap(list[i], list[i + static_cast<std::size_t>(j)]);
    }
}

/// From `lower` up to `upper`, which is included only when `isIncludeV2` is set.
inline void HxGetRandomInt(int& variable, int lower, int upper, bool isIncludeV2) {
    variable = engine::Random::Shared().Range(lower, isIncludeV2 ? upper + 1 : upper);
}

/// Both bounds included.
inline void HxGetRandomFloat(float& variable, float lower, float upper) {
    variable = engine::Random::Shared().Range(lower, upper);
}

/// One of the first `valueCount` values of an enumeration numbered from 0.
template <class T>
T HxGetRandomEnum(int valueCount) {
    return static_cast<T>(engine::Random::Shared().Range(0, valueCount));
}

}  // namespace framework
