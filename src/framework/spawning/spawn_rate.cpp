/*
 * Serves random indices from a map of counts left, while a second map keeps the counts as built
 * for refills. Both Get overloads refill a bag with nothing left, list the weighted candidates and
 * pass them to Draw, which picks one and books it through Take. Take counts the draws and calls
 * Reset once they reach the total.
 */
#include "framework/spawning/spawn_rate.h"

#include "engine/core/log.h"

#include <algorithm>

namespace framework {

using namespace engine;

SpawnRate::SpawnRate(std::vector<int> counts, Random& random) : _random(random) {
    for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
        _spawnRateConstDict[i] = counts[i];
        _spawnRateDict[i] = counts[i];
        _maxCount += counts[i];
    }
    if (_maxCount <= 0) Log::Error("Rate max count must be bigger than 0");
    // Whole-number ratios on purpose: a kind gets 1 only when it holds the whole count.
    for (const auto& [index, count] : _spawnRateConstDict)
        // NOLINTNEXTLINE(bugprone-integer-division)
        _constructRatioList.push_back(_maxCount > 0 ? static_cast<float>(count / _maxCount) : 0.0f);
}

void SpawnRate::Reset() {
    _spawnRateDict = _spawnRateConstDict;
    // The sum starts from 0 again; added onto the old total, counts {2, 1} would give 6 instead of
    // 3.
    _maxCount = 0;
    for (const auto& [index, count] : _spawnRateConstDict) _maxCount += count;
    _currentCount = 0;
}

int SpawnRate::CountLeft(int index) const {
    const auto found = _spawnRateDict.find(index);
    return found == _spawnRateDict.end() ? 0 : found->second;
}

bool SpawnRate::AnyLeft() const {
    for (const auto& [index, left] : _spawnRateDict)
        if (left > 0) return true;
    return false;
}

// Lays the weights end to end as shares of the total and picks the share that a random number
// falls in. Weights 1 and 3 with total 4 give [0, 0.25) and [0.25, 1), so 0.6 picks the second,
// while 1.0 hits neither and keeps the fallback.
int SpawnRate::Draw(const std::vector<std::pair<int, float>>& intervals, float total) {
    // A draw at the top of the range falls past every bound; it goes to the last index that still has items, so
    // an exhausted index is never handed out.
    int chosen = -1;
    for (const auto& [index, weight] : intervals)
        if (weight > 0) chosen = index;
    if (chosen < 0)
        for (const auto& [index, left] : _spawnRateDict)
            if (left > 0 && chosen < 0) chosen = index;
    if (chosen < 0) chosen = 0;
    if (total > 0) {
        const float r = _random.Range(0.01f, 1.0f);
        float lower = 0;
        for (const auto& [index, weight] : intervals) {
            const float upper = lower + weight / total;
            if (r >= lower && r < upper) {
                chosen = index;
                break;
            }
            lower = upper;
        }
    }
    Take(chosen);
    return chosen;
}

void SpawnRate::Take(int index) {
    _currentCount += 1;
    _spawnRateDict[index] -= 1;
    // Counts {2, 1} refill on the third draw, so CountLeft shows the full bag again as soon as
    // that draw returns.
    if (_maxCount - _currentCount <= 0) Reset();
}

int SpawnRate::Get() {
    if (!AnyLeft()) Reset();
    std::vector<std::pair<int, float>> intervals;
    for (const auto& [index, left] : _spawnRateDict)
        if (left > 0) intervals.emplace_back(index, static_cast<float>(left));
    return Draw(intervals, static_cast<float>(_maxCount - _currentCount));
}

int SpawnRate::Get(std::vector<int>& percents) {
    if (!AnyLeft()) Reset();
    const auto candidates = [&](bool fillZeros) {
        std::vector<std::pair<int, float>> intervals;
        for (int i = 0; i < static_cast<int>(percents.size()); ++i) {
            const int left = CountLeft(i);
            if (left <= 0) continue;
            // The write lasts beyond this draw: GetWithRatio passes its stored list, so later
            // draws use the filled weights.
            if (fillZeros && percents[i] == 0) percents[i] = left;
            intervals.emplace_back(i, static_cast<float>(percents[i]));
        }
        return intervals;
    };
    const auto totalOf = [](const std::vector<std::pair<int, float>>& intervals) {
        float total = 0;
        for (const auto& [index, weight] : intervals) total += weight;
        return total;
    };
    auto intervals = candidates(false);
    float total = totalOf(intervals);
    // Percents {0, 0} with 2 and 1 left add up to 0, so the second pass fills in {2, 1} with total
    // 3. Without candidates the total stays 0 and Draw uses its fallback.
    if (total <= 0) {
        intervals = candidates(true);
        total = totalOf(intervals);
    }
    return Draw(intervals, total);
}

bool SpawnRate::TryGetSpecificCount(int index, int count, int& specificCount) {
    specificCount = 0;
    const auto found = _spawnRateDict.find(index);
    if (found == _spawnRateDict.end()) return false;
    // The inner max keeps the upper bound at 0 or more, as clamp requires. With 2 left, asking for
    // 5 takes 2 and asking for -3 takes 0.
    specificCount = std::clamp(count, 0, std::max(found->second, 0));
    found->second -= specificCount;
    return true;
}

bool SpawnRate::TryGiveBack(int index, int count) {
    const auto found = _spawnRateDict.find(index);
    if (found == _spawnRateDict.end()) return false;
    found->second += count;
    return true;
}

}  // namespace framework
