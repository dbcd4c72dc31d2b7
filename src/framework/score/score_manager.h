#pragma once

#include "engine/engine.h"
#include "framework/registry/initializable.h"

namespace framework {

/// The coin balance (game score) and the coins earned since the last level load (level score). Sums saturate at the
/// limits of an int; the balance may go below 0, the level score never does.
class ScoreManager : public engine::Component, public IInitializable {
public:
    int GameScore() const { return _gameScore; }
    int LevelScore() const { return _levelScore; }

    void Initialize() override { _isInitialized = true; }
    /// Tells nobody.
    void SetScore(int valueToSet) { _gameScore = valueToSet; }
    void ResetLevelScore() { _levelScore = 0; }
    void IncreaseScore(int valueToIncrease);
    /// Callers check the price first.
    void DecreaseScore(int valueToDecrease);

    engine::Event<> OnScoreIncreased;
    engine::Event<> OnScoreDecreased;
    /// Raised after the events above.
    engine::Event<> OnScoreIncreasedAction;
    engine::Event<> OnScoreDecreasedAction;

private:
    int _gameScore = 0;
    int _levelScore = 0;
    bool _isInitialized = false;
};

}  // namespace framework
