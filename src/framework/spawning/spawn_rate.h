#pragma once

#include "engine/core/random.h"

#include <map>
#include <vector>

namespace framework {

/// A bag of spawn indices: index i is in it as often as its count, each draw takes one out, and the draw that
/// empties a cycle refills the bag to the counts it was built with. Over one cycle every index is drawn exactly as
/// often as its count, in a random order. Draws come from `random` over [0.01, 1].
class SpawnRate {
public:
    explicit SpawnRate(std::vector<int> counts, engine::Random& random = engine::Random::Shared());

    /// Proportional to what is left in the bag.
    int Get();
    /// Weighted by `percents` among the indices below its length that have items left. When those weights add up to
    /// nothing, each candidate's weight of 0 becomes its count left, written back into `percents`.
    int Get(std::vector<int>& percents);
    void SetNewRatio(std::vector<int> percents) { _currentRatioList = std::move(percents); }
    int GetWithRatio() { return Get(_currentRatioList); }
    void Reset();

    /// Takes at most what is left of the index; false for an index outside the bag.
    bool TryGetSpecificCount(int index, int count, int& specificCount);
    /// Puts `count` items of the index back; false for an index outside the bag.
    bool TryGiveBack(int index, int count);

    /// Whole-number quotients count ÷ total, so 0 for every index holding less than the whole bag.
    const std::vector<float>& GetConstructRatio() const { return _constructRatioList; }
    int CountLeft(int index) const;

private:
    int Draw(const std::vector<std::pair<int, float>>& intervals, float total);
    void Take(int index);
    bool AnyLeft() const;

    engine::Random& _random;
    std::map<int, int> _spawnRateConstDict;
    std::map<int, int> _spawnRateDict;
    int _maxCount = 0;
    int _currentCount = 0;
    std::vector<float> _constructRatioList;
    std::vector<int> _currentRatioList;
};

}  // namespace framework
