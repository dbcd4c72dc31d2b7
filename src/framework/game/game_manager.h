#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "framework/data/resource_container.h"
#include "framework/input/input_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/registry/initializable.h"
#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "framework/score/score_manager.h"
#include "framework/state/state_machine.h"
#include "framework/ui/ui_manager.h"

#include <string>
#include <typeindex>
#include <vector>

namespace framework {

class AudioManager;
class CameraManager;
class HapticManager;
class PoolManager;
class SettingsManager;

/// Starts the game scene and holds it together. Its creation step runs the whole start-up chain: it clears the
/// registry, resolves the managers, loads or creates the progress record, lets the binders wire the managers, runs
/// the start work and then registers its state machine. Afterwards it owns the record and runs the win, fail,
/// next-level and restart flows.
class GameManager : public engine::Component, public IInitializable {
public:
    GameManager();

    /// The text that the version migration compares with the record's.
    std::string applicationVersion;
    /// Random-level scaling over the number of random levels played.
    engine::Curve randomMultiplierCurve = engine::Curve::Constant(0, 200, 1);
    int maxRandomLevel = 200;
    /// Set once the curve has been rewritten from the remote bounds.
    bool IsAutomatedRandomScaleCurve = false;
    /// The catalogues that the cosmetics, the store and the ball's effects take at their start.
    ResourceContainer resourceContainer;

    // Resolved at creation; the level and UI managers are required.
    engine::Ref<LevelManager> levelManager;
    engine::Ref<UIManager> uiManager;
    engine::Ref<ScoreManager> scoreManager;
    engine::Ref<PoolManager> poolManager;
    engine::Ref<InputManager> inputManager;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<HapticManager> hapticManager;
    engine::Ref<SettingsManager> settingsManager;  ///< Resolved in the start work.
    LocalDiskSaveManager* inGameSaveManager = nullptr;
    StateMachine stateMachine;

    ActiveSaveData& Record() { return _activeSaveData; }
    const ActiveSaveData& Record() const { return _activeSaveData; }
    void SaveRecord();

    void Initialize() override;
    void ExecuteWinCaseSaveActions();
    void ExecuteFailCaseSaveActions();
    void LoadNextLevel();
    void LoadRestartLevel();
    /// True from a next-level or restart press until the new level is loaded.
    bool IsChangingLevel() const { return _isChangingLevel; }
    void CalculateScoreForSave();
    bool CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber, int& passedRandomLevelCount,
                                                bool includeFirstRandomOrder) const;
    void GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const;

    // Random-level scaling, from the remote configuration.
    int MAXRandomLevel() const;
    bool IsAutoEconomy() const;
    bool UseAutoMinMax() const;
    bool UsePercentRandomScale() const;
    bool UseFlatAddRandomScale() const;
    bool EnableAutoLevelExcludes() const;
    float AutoMin() const;
    float AutoMax() const;

    /// The start work that the game manager's binder runs at the end of initialisation.
    void RunStartWork();
    void BeforeLevelLoad();
    void AfterLevelLoad(const AfterLevelLoadEventArgs& args);
    /// The UI manager's own vibration button: flips the switch into the record, saved with its next save.
    void ToggleHaptic();

    engine::Event<> OnAwake;
    engine::Event<> OnInitializeEnd;
    /// Where the subsystems above the framework join the chain: before each level load, after the score is set and
    /// before the level is replaced (the upgrades); in the start work, after the settings and before the first
    /// offers (the cosmetics and the store); and at the end of the creation step (the remote look).
    engine::Event<> OnPrepareLevelLoad;
    engine::Event<> OnStartSubsystems;
    engine::Event<> OnStartUpEnd;

    /// Classes of the components inside a level that the registry must forget before each level load. The level
    /// root's own class is always forgotten.
    static std::vector<std::type_index>& LevelOwnedTypes();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResolveManagers();
    void BaseInitialize();
    engine::Task<> LoadNextLevelRoutine();
    engine::Task<> WaitForFadeAndLoadLevel();
    void LoadSavedLevel();
    void StartSettings();
    void TintHapticButton();

    ActiveSaveData _activeSaveData;
    bool _isInitialized = false;
    bool _initialized = false;
    bool _isChangingLevel = false;
};

}  // namespace framework
