#pragma once

#include "engine/engine.h"
#include "framework/levels/level_template_base.h"
#include "framework/registry/initializable.h"

#include <deque>
#include <vector>

namespace framework {

/// Owns the designed and the random level templates and the one live level. Designed levels play in order; once the
/// game has switched to the random list it plays that in order, over and over; only without a random list is a
/// designed level past the tutorial drawn at random.
class BaseLevelManager : public engine::Component, public IInitializable {
public:
    using LevelTemplate = engine::Template<LevelTemplateBase>;

    // Set by the content's builder.
    bool playSpecificLevel = false;
    std::vector<LevelTemplate> levelList;
    std::vector<LevelTemplate> randomLevelList;
    int levelToPlay = 0;         ///< Into `levelList`, while `playSpecificLevel` is set.
    int tutorialLevelCount = 0;  ///< The first designed levels, never drawn at random.
    int previousLevelCount = 0;  ///< Capacity of the recent-level queue.

    void Initialize() override { _isInitialized = true; }

    void LoadLevel();
    /// A negative index loads the first level; one past the end of its list the last.
    void LoadLevel(int levelIndex);
    /// Throws `std::invalid_argument` past the last designed level.
    void LoadNextLevel();
    void LoadRandom();
    void SetRandomLevelIndex();
    /// Bounded by the last index of the list in use. -1 makes the next random index the first.
    void SetCurrentLevelIndex(int index);
    void SetPreviousLevelList(std::deque<int> queue) { _previousLevelList = std::move(queue); }

    const std::deque<int>& PreviousLevelList() const { return _previousLevelList; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool PlaySpecificLevel() const { return playSpecificLevel; }
    int LevelToPlay() const { return levelToPlay; }
    void SetLevelToPlay(int value) { levelToPlay = value; }
    bool IsRandom() const { return _isRandom; }
    void SetIsRandom(bool value) { _isRandom = value; }
    LevelTemplateBase* CurrentLevel() const { return _currentLevel.Get(); }

    /// Raised while the old level still exists.
    engine::Event<> OnBeforeLevelLoad;
    /// Raised once the new level is built; the old one is still being destroyed.
    engine::Event<const AfterLevelLoadEventArgs&> OnAfterLevelLoad;

private:
    int RandomizeLevelIndex();
    bool UsesRandomList() const { return _isRandom && !randomLevelList.empty(); }
    void RememberLevel(int levelIndex);

    std::deque<int> _previousLevelList;
    engine::Ref<LevelTemplateBase> _currentLevel;
    int _currentLevelIndex = 0;
    bool _isRandom = false;
    bool _isInitialized = false;
};

class LevelManager : public BaseLevelManager {};

}  // namespace framework
