/*
 * Plans a bonus row as plain data, without touching scene objects. LayOut generates walls one at a
 * time from a running number and step, placing the record marker on the way, and the default
 * variant then goes on to extend the row and add trailing walls. The running number and step carry
 * over between these calls, so a later extension continues the same sequence.
 */
#include "gameplay/bonus/bonus_layout.h"

#include "engine/core/math.h"

#include <algorithm>

namespace gameplay {

BonusLayout::BonusLayout(BonusSettings settings) : _settings(settings) {
    // Sanitising comes first so that the start offset is taken from the corrected spacing.
    _settings.Sanitize();
    _startOffset = _settings.distanceBetweenObjects;
}

int BonusLayout::NextNumber() {
    // The step is checked before it is added. In the default variant 2, 4 … 16 use step 2; then 16
    // / 2 reaches 8, the step becomes 4 and the next wall shows 20.
    const int quotient = _bonusCount / _bonusStartCount;
    if (_settings.isDefault && quotient >= DefaultStepQuotient)
        _bonusStartCount = engine::SaturatingMultiply(_bonusStartCount, 2);
    else if (!_settings.isDefault && quotient >= AlternativeStepQuotient)
        _bonusStartCount = engine::SaturatingMultiply(_bonusStartCount, _settings.wallIncreaseAmount);
    _bonusCount = engine::SaturatingAdd(_bonusCount, _bonusStartCount);
    return _bonusCount;
}

float BonusLayout::ColorTOf(int index) const {
    return static_cast<float>(index % _settings.maxWallCount) / static_cast<float>(_settings.maxWallCount);
}

void BonusLayout::AddWall(int slot, bool isPower, bool isFirst, float colorT) {
    _walls.push_back({NextNumber(), slot, isPower, isFirst, colorT});
}

float BonusLayout::SlotDistance(float slot) const {
    return _startOffset + _settings.distanceBetweenObjects * slot;
}

bool BonusLayout::PlaceHighScore() {
    if (_highScoreSetted) return false;
    const int count = static_cast<int>(_walls.size());
    // Without a record the search is settled at once with no distance, which also stops LayOut
    // from lengthening the row to look for it.
    if (_settings.isDefault ? _highScore <= 0 : _highDistance <= 0) {
        _highScoreSetted = true;
        return false;
    }
    const bool passed = _settings.isDefault ? _walls.back().number > _highScore : SlotDistance(count) > _highDistance;
    if (!passed) return false;
    _highScoreSetted = true;
    // Half a spacing past the newest wall. With a record of 10 in the default variant, wall 12 at
    // slot 5 is the first above it, so the marker waits at slot 5.5.
    _highScoreDistance = SlotDistance(static_cast<float>(count) - 0.5f);
    return true;
}

void BonusLayout::LayOut(int highScore, float highDistance, int finishPowerValue, int ballNumber) {
    _walls.clear();
    _bonusCount = 0;
    _bonusStartCount = StartStep;
    _highScore = highScore;
    _highDistance = highDistance;
    int planned = _settings.maxWallCount;
    for (int i = 0; i < planned && i < BonusSettings::MaxWallCount; ++i) {
        AddWall(i, i < finishPowerValue, i == 0, ColorTOf(i));
        if (PlaceHighScore()) {
            if (_settings.isDefault) planned = engine::SaturatingAdd(planned, RecordExtraWallCount);
        } else if (_settings.isDefault && i == planned - 1 && !_highScoreSetted) {
            // The record is still ahead at the last planned wall, so the row grows by one and
            // tries again, up to MaxWallCount.
            ++planned;
        }
    }
    _rowCount = static_cast<int>(_walls.size());
    if (_settings.isDefault) InstantiateExtraWallsForDefaultBonus(ballNumber);
}

void BonusLayout::AddWallsToNumber(int ballNumber) {
    while (ballNumber > _bonusCount && static_cast<int>(_walls.size()) < BonusSettings::MaxWallCount) {
        const int index = static_cast<int>(_walls.size());
        AddWall(index, false, false, ColorTOf(index));
    }
}

void BonusLayout::AddTrailingWalls() {
    for (int k = 0; k < TrailingWallCount; ++k) {
        const int index = static_cast<int>(_walls.size());
        if (index >= BonusSettings::MaxWallCount + TrailingWallCount) return;
        // Slot `index` is skipped on purpose: a row of 20 fills slots 0 to 19, the end takes 20
        // and the trailing walls start at 21.
        AddWall(index + 1, false, false, ColorTOf(index));
    }
}

void BonusLayout::InstantiateExtraWallsForDefaultBonus(int ballNumber) {
    // Trailing walls from an earlier call sit one slot further out; renumbering closes the gap
    // left for the end and makes them part of the row.
    for (std::size_t k = 0; k < _walls.size(); ++k) _walls[k].slot = static_cast<int>(k);
    AddWallsToNumber(ballNumber);
    _rowCount = static_cast<int>(_walls.size());
    AddTrailingWalls();
}

float BonusLayout::EndDistance() const {
    return SlotDistance(static_cast<float>(_rowCount)) + _settings.podiumAdditionalDistance;
}

float BonusLayout::EndColorT() const {
    const int max = _settings.maxWallCount;
    return std::min(static_cast<float>((1 % max) + _rowCount) / static_cast<float>(max), 1.0f);
}

std::vector<int> BonusLayout::RowNumbers() const {
    std::vector<int> numbers;
    for (const Wall& wall : _walls)
        if (wall.slot < _rowCount) numbers.push_back(wall.number);
    return numbers;
}

int BonusLayout::DecreasePerWall(int entryNumber) const {
    const auto below =
        std::ranges::count_if(_walls, [entryNumber](const Wall& wall) { return wall.number < entryNumber; });
    // Integer division: a ball of 10 has 2, 4, 6 and 8 below it and loses 10 / 4 = 2 per wall.
    // With no wall below, the result is 1 and no division by zero occurs.
    return below == 0 ? 1 : entryNumber / static_cast<int>(below);
}

int BonusLayout::CoinsPerWall(float incomeValue, int moneyPerWallAmount) {
    return engine::RoundToInt(static_cast<double>(incomeValue * static_cast<float>(moneyPerWallAmount)));
}

}  // namespace gameplay
