#pragma once

#include "gameplay/bonus/bonus_settings.h"

#include <optional>
#include <vector>

namespace gameplay {

/// Where the walls of a bonus row stand and which numbers they show: each wall adds a step to the last number, and
/// the step grows once the number reaches a multiple of it. The default row reaches past the stored record and the
/// ball's number, with five more walls waiting beyond its end; the alternative row has a fixed count.
///
/// Slots count wall spacings along the bonus path: slot k lies `SlotDistance(k)` metres in, the first one spacing
/// in (`startOffset`).
class BonusLayout {
public:
    static constexpr int StartStep = 2;
    static constexpr int TrailingWallCount = 5;
    static constexpr int RecordExtraWallCount = 5;
    /// Default variant: the step doubles once the number is this many steps.
    static constexpr int DefaultStepQuotient = 8;
    /// Alternative variant: the step is multiplied once the number is this many steps.
    static constexpr int AlternativeStepQuotient = 10;

    struct Wall {
        int number = 0;
        int slot = 0;
        bool isPower = false;
        bool isFirst = false;
        float colorT = 0;  ///< Place on the finish gradient, 0 … 1.
    };

    explicit BonusLayout(BonusSettings settings);

    /// The row at the level's start. The default row is then extended to the ball's number.
    void LayOut(int highScore, float highDistance, int finishPowerValue, int ballNumber);
    /// Default variant, at entry with a ball whose number exceeds the last wall's: the trailing walls join the row,
    /// the row grows to the number, the end moves after it and five new walls trail it.
    void InstantiateExtraWallsForDefaultBonus(int ballNumber);
    /// The number the ball loses at each default wall it passes.
    int DecreasePerWall(int entryNumber) const;
    /// Coins for a wall passed, at the income multiplier; halves round to even.
    static int CoinsPerWall(float incomeValue, int moneyPerWallAmount);

    const BonusSettings& Settings() const { return _settings; }
    const std::vector<Wall>& Walls() const { return _walls; }
    int LastNumber() const { return _bonusCount; }
    float SlotDistance(float slot) const;
    /// Metres along the bonus path to the end object.
    float EndDistance() const;
    float EndColorT() const;
    /// Where the record indicator waits, or none when it is hidden.
    std::optional<float> HighScoreDistance() const { return _highScoreDistance; }
    /// Wall numbers of the row in front of the end, without the trailing ones.
    std::vector<int> RowNumbers() const;

private:
    int NextNumber();
    void AddWall(int slot, bool isPower, bool isFirst, float colorT);
    /// Places the record indicator after a new wall; true when it was placed now.
    bool PlaceHighScore();
    void AddWallsToNumber(int ballNumber);
    void AddTrailingWalls();
    float ColorTOf(int index) const;

    BonusSettings _settings;
    float _startOffset = 0;  ///< Metres to slot 0.
    std::vector<Wall> _walls;
    int _bonusStartCount = StartStep;
    int _bonusCount = 0;
    int _rowCount = 0;  ///< Walls in front of the end.
    int _highScore = 0;
    float _highDistance = 0;
    bool _highScoreSetted = false;
    std::optional<float> _highScoreDistance;
};

}  // namespace gameplay
