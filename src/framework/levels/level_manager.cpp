/*
 * Chooses a level template, replaces the live level with a new copy and raises an event before and
 * after the swap. The public load methods settle on an index and pass it to LoadLevel(int), which
 * does the swap. The current index is shared by both lists: it points into the random list while
 * that is in use, and into the designed list otherwise.
 */
#include "framework/levels/level_manager.h"

#include "engine/core/random.h"
#include "engine/scene/required_fields.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {

// Signed, so an empty list gives -1. Callers that clamp to it must rule out an empty list first,
// since std::clamp needs its upper bound to be no lower than 0.
int LastIndexOf(std::size_t count) {
    return static_cast<int>(count) - 1;
}

}  // namespace

void BaseLevelManager::LoadLevel() {
    LoadLevel(playSpecificLevel ? levelToPlay : _currentLevelIndex);
}

void BaseLevelManager::RememberLevel(int levelIndex) {
    const auto count = static_cast<std::size_t>(std::max(previousLevelCount, 0));
    const bool isKnown = std::ranges::find(_previousLevelList, levelIndex) != _previousLevelList.end();
    // With a capacity of 3, a queue of 1, 2, 3 that meets level 4 drops 1 and becomes 2, 3, 4. A
    // level already queued changes nothing, not even its place.
    if (_previousLevelList.size() >= count && !isKnown && !_previousLevelList.empty()) _previousLevelList.pop_front();
    if (_previousLevelList.size() <= count && !isKnown && count != 0) _previousLevelList.push_back(levelIndex);
}

void BaseLevelManager::LoadLevel(int levelIndex) {
    RememberLevel(levelIndex);
    OnBeforeLevelLoad.Raise();
    if (_currentLevel) _currentLevel->Object().Destroy();
    // Cleared at once, so CurrentLevel() gives null rather than the dying level while the new one
    // is being built.
    _currentLevel = nullptr;

    const LevelTemplate* chosen = nullptr;
    if (UsesRandomList()) {
        // While the random list is in use the current index decides, and the levelIndex argument
        // only reaches the recent-level queue.
        _currentLevelIndex = std::clamp(_currentLevelIndex, 0, LastIndexOf(randomLevelList.size()));
        chosen = &randomLevelList[static_cast<std::size_t>(_currentLevelIndex)];
    } else {
        if (levelList.empty()) throw std::logic_error("The level manager has no designed levels.");
        chosen = &levelList[static_cast<std::size_t>(std::clamp(levelIndex, 0, LastIndexOf(levelList.size())))];
    }
    LevelTemplateBase& level = engine::Instantiate(*chosen);
    _currentLevel = &level;
    OnAfterLevelLoad.Raise(AfterLevelLoadEventArgs{_currentLevel});
}

void BaseLevelManager::LoadNextLevel() {
    if (!playSpecificLevel) {
        if (_currentLevelIndex + 1 >= static_cast<int>(levelList.size()))
            throw std::invalid_argument("There is no next level.");
        ++_currentLevelIndex;
    }
    LoadLevel(playSpecificLevel ? levelToPlay : _currentLevelIndex);
}

void BaseLevelManager::LoadRandom() {
    LoadLevel(playSpecificLevel ? levelToPlay : RandomizeLevelIndex());
}

void BaseLevelManager::SetRandomLevelIndex() {
    _currentLevelIndex = RandomizeLevelIndex();
    if (!randomLevelList.empty())
        _currentLevelIndex = std::min(_currentLevelIndex, LastIndexOf(randomLevelList.size()));
}

void BaseLevelManager::SetCurrentLevelIndex(int index) {
    const std::size_t count = UsesRandomList() ? randomLevelList.size() : levelList.size();
    // With 5 levels, 9 becomes 4. Negative values pass through, so that -1 can step to 0 on the
    // next random pick.
    _currentLevelIndex = count > 0 && index >= static_cast<int>(count) ? LastIndexOf(count) : index;
}

int BaseLevelManager::RandomizeLevelIndex() {
    if (!randomLevelList.empty()) {
        const int next = _currentLevelIndex + 1;
        // In a list of 3, index 2 steps to 3 and wraps to 0.
        _currentLevelIndex = next >= static_cast<int>(randomLevelList.size()) || next < 0 ? 0 : next;
        return _currentLevelIndex;
    }
    const int first = std::max(tutorialLevelCount, 0);
    const int end = static_cast<int>(levelList.size());
    // The loop below redraws until the index differs from the current one, so it would never end
    // without another candidate. With 5 levels, 4 of them tutorials, only index 4 can be drawn:
    // fine from 0, but from 4 the current index is returned.
    const bool hasOtherCandidate = end - first >= 2 || (end - first == 1 && first != _currentLevelIndex);
    if (levelList.size() <= 1 || !hasOtherCandidate) return _currentLevelIndex;
    int drawn = _currentLevelIndex;
    while (drawn == _currentLevelIndex) drawn = engine::Random::Shared().Range(first, end);
    return drawn;
}

namespace {

const engine::Requires<BaseLevelManager> baseLevelManagerNeeds([](const BaseLevelManager& levels,
                                                                  engine::RequiredFields& field) {
    field("levelList", levels.levelList);
    field("randomLevelList", levels.randomLevelList);
});

}  // namespace

}  // namespace framework
