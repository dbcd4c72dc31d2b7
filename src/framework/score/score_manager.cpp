/*
 * Moves both totals together, then raises the events, so listeners already read the new values.
 */
#include "framework/score/score_manager.h"

namespace framework {

void ScoreManager::IncreaseScore(int valueToIncrease) {
    _gameScore = engine::SaturatingAdd(_gameScore, valueToIncrease);
    _levelScore = engine::SaturatingAdd(_levelScore, valueToIncrease);
    OnScoreIncreased.Raise();
    OnScoreIncreasedAction.Raise();
}

void ScoreManager::DecreaseScore(int valueToDecrease) {
    _gameScore = engine::SaturatingSubtract(_gameScore, valueToDecrease);
    // With a balance of 30 and a level score of 10, spending 25 leaves 5 and 0.
    _levelScore = std::max(0, engine::SaturatingSubtract(_levelScore, valueToDecrease));
    OnScoreDecreased.Raise();
    OnScoreDecreasedAction.Raise();
}

}  // namespace framework
