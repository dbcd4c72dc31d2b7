/*
 * Runs the game scene around one progress record. Creation resolves the managers, loads the
 * record, runs the binders and raises OnInitializeEnd, whose handler RunStartWork copies the
 * record into the managers and loads the first level; the state machine is registered after that.
 * Winning or failing updates the record and saves it, and the next-level and restart flows wait
 * for the fade and then load the level that the record names, unless the level manager is set to
 * play a specific one. BeforeLevelLoad copies the record back into the managers.
 */
#include "framework/game/game_manager.h"

#include "engine/core/log.h"
#include "engine/scene/required_fields.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/game/binders.h"
#include "framework/game/game_manager_transitions.h"
#include "framework/game/version_migration.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/save/stored_switches.h"
#include "framework/settings/haptic_manager.h"
#include "framework/settings/settings_manager.h"

#ifndef TALLYBALL_VERSION
#define TALLYBALL_VERSION "0"
#endif

namespace framework {

GameManager::GameManager() : applicationVersion(TALLYBALL_VERSION) {}

// The order matters. The registry is emptied before the first look-up, so no older entry can
// answer it. OnAwake handlers find the managers resolved but the record not yet loaded, and the
// states are registered only after Initialize has filled the record.
void GameManager::OnCreate() {
    Singleton::RemoveAll();
    audioManager = Singleton::Get<AudioManager>();
    ResolveManagers();
    OnAwake.Raise();
    Initialize();
    const auto transitions = MakeTransitions<GameManagerTransitions>(*this);
    StateMachineExtension::RegisterStates(stateMachine, *transitions);
    OnStartUpEnd.Raise();
}

void GameManager::ResolveManagers() {
    engine::Time::SetTargetFrameRate(60);
    poolManager = Singleton::Get<PoolManager>();
    hapticManager = Singleton::Get<HapticManager>();
    scoreManager = Singleton::Get<ScoreManager>();
    inputManager = Singleton::Get<InputManager>();
    levelManager = Singleton::Get<LevelManager>();
    // Throwing here lets the binders and the level flows use the level manager unchecked. The same
    // goes for the UI manager below; the others may be null and are tested before use.
    if (!levelManager) throw std::invalid_argument("Level Manager cannot be null");
    uiManager = Singleton::Get<UIManager>();
    if (!uiManager) throw std::invalid_argument("UI Manager cannot be null");
    cameraManager = Singleton::Get<CameraManager>();
    inGameSaveManager = Singleton::Get<LocalDiskSaveManager>();
}

void GameManager::Initialize() {
    // Set first: a look-up of the game manager from inside its own start-up must not run it again.
    if (_isInitialized) return;
    _isInitialized = true;
    std::optional<ActiveSaveData> loaded;
    if (inGameSaveManager) loaded = inGameSaveManager->Load<ActiveSaveData>();
    // Without a save manager or a stored record, play begins from a default one. The save that
    // follows writes it out before any level is loaded.
    _activeSaveData = loaded ? std::move(*loaded) : ActiveSaveData();
    SaveRecord();
    BaseInitialize();
    if (auto* ui = Singleton::Get<UIManager>()) ui->SetTutorialStatus(true);
}

void GameManager::BaseInitialize() {
    if (_initialized) return;
    _initialized = true;
    DeclareFrameworkBinders();
    // All binders must run before OnInitializeEnd is raised: RunStartWork is itself a handler that
    // one of them adds, and the level it loads relies on the handlers for before and after a load.
    for (IGameManagerEventBinder* binder : Singleton::GetImplementationsOf<IGameManagerEventBinder>())
        binder->Bind(*this);
    OnInitializeEnd.Raise();
}

void GameManager::OnUpdate() {
    if (_initialized) stateMachine.Tick();
}

void GameManager::SaveRecord() {
    if (!inGameSaveManager) return;
    // A full or read-only data folder must not stop play: the old file stays whole and the next save tries again.
    try {
        inGameSaveManager->Save(_activeSaveData);
    } catch (const engine::FileError& error) {
        // Only file errors end here; any other exception reaches the caller. The record in memory
        // is kept.
        engine::Log::Error("Progress not saved: {}", error.what());
    }
}

void GameManager::GetLevelListCounts(int& levelListCount, int& randomLevelListCount) const {
    levelListCount = levelManager ? static_cast<int>(levelManager->levelList.size()) : 0;
    randomLevelListCount = levelManager ? static_cast<int>(levelManager->randomLevelList.size()) : 0;
}

void GameManager::RunStartWork() {
    LevelListCounts counts;
    GetLevelListCounts(counts.designed, counts.random);
    // Migration comes first because everything below copies from the record.
    if (MigrateVersion(_activeSaveData, applicationVersion, counts, scoreManager.Get())) SaveRecord();
    if (scoreManager) {
        scoreManager->SetScore(_activeSaveData.score);
        uiManager->SetGameScoreText(std::to_string(scoreManager->GameScore()));
    }
    if (levelManager) {
        levelManager->SetIsRandom(_activeSaveData.isRandom);
        levelManager->SetPreviousLevelList(_activeSaveData.previousLevelIndexList);
        levelManager->SetCurrentLevelIndex(_activeSaveData.levelIndex);
        LoadSavedLevel();
    }
    StartSettings();
    OnStartSubsystems.Raise();
    if (audioManager && levelManager)
        levelManager->OnAfterLevelLoad.Subscribe(audioManager.Get(), &AudioManager::FireOnAfterLevelLoad);
}

// The switches have two homes. With a settings manager they are read from StoredSwitchesData and
// written back on each press. Without one, only the vibration switch is set up, from the progress
// record, and ToggleHaptic changes it there.
void GameManager::StartSettings() {
    settingsManager = Singleton::Get<SettingsManager>();
    if (settingsManager) {
        StoredSwitchesData switches;
        settingsManager->SetButtonStatusOnInitialize(switches, audioManager.Get(), hapticManager.Get());
        SettingsManager& settings = *settingsManager;
        settings.OnMusicButtonClicked.Subscribe(this, [this] {
            if (!audioManager) return;
            audioManager->SetDisableMusic(settingsManager->MusicDisabled());
            StoredSwitchesData().SetMusicDisabled(audioManager->DisableMusic());
        });
        settings.OnSoundButtonClicked.Subscribe(this, [this] {
            if (!audioManager) return;
            audioManager->SetDisableAudio(settingsManager->SoundDisabled());
            StoredSwitchesData().SetSoundDisabled(audioManager->DisableAudio());
        });
        settings.OnHapticButtonClicked.Subscribe(this, [this] {
            if (!hapticManager) return;
            hapticManager->IsDisable = settingsManager->HapticDisabled();
            StoredSwitchesData().SetHapticDisabled(hapticManager->IsDisable);
        });
        // Gives back the input that the UI manager's OnAnotherUI handler disabled.
        settings.OnExitButtonClicked.Subscribe(this, [this] {
            if (inputManager) inputManager->SetDisableInput(false);
        });
        settings.Object().SetActive(false);
    } else if (hapticManager && uiManager) {
        hapticManager->SetButtonStatusOnInitialize(_activeSaveData);
        TintHapticButton();
    }
}

void GameManager::ToggleHaptic() {
    if (!hapticManager || !uiManager) return;
    hapticManager->IsDisable = !hapticManager->IsDisable;
    _activeSaveData.hapticDisabled = hapticManager->IsDisable;
    TintHapticButton();
}

// Checks neither manager, so a caller must do so first. A disabled switch gets a tint of 0.5, an
// enabled one 1.
void GameManager::TintHapticButton() {
    uiManager->SetHapticButtonTint(hapticManager->IsDisable ? 0.5f : 1.0f);
}

void GameManager::LoadSavedLevel() {
    levelManager->LoadLevel(levelManager->PlaySpecificLevel() ? levelManager->LevelToPlay()
                                                              : _activeSaveData.levelIndex);
}

void GameManager::BeforeLevelLoad() {
    // The dereferenced pointer yields the level's concrete class, the same kind of key that
    // AfterLevelLoad uses to look up the new level. The old entries go first so that a later
    // look-up cannot return parts of the replaced level.
    if (LevelTemplateBase* current = levelManager->CurrentLevel()) Singleton::RemoveSceneObject(typeid(*current));
    for (const std::type_index type : LevelOwnedTypes()) Singleton::RemoveSceneObject(type);
    OnPrepareLevelLoad.Raise();
    if (scoreManager) {
        // Points not yet in the record are dropped. With 120 recorded and 150 on screen, a restart
        // before any win or fail shows 120 again.
        scoreManager->SetScore(_activeSaveData.score);
        scoreManager->ResetLevelScore();
        uiManager->SetGameScoreText(std::to_string(scoreManager->GameScore()));
    }
    levelManager->SetCurrentLevelIndex(_activeSaveData.levelIndex);
    // The record counts from 0, so a levelNumber of 0 is shown as 1.
    uiManager->SetLevelText(std::to_string(engine::SaturatingAdd(_activeSaveData.levelNumber, 1)));
    // This changes the record in memory only; it reaches the disk with the next SaveRecord.
    _activeSaveData.previousLevelIndexList = levelManager->PreviousLevelList();
}

void GameManager::AfterLevelLoad(const AfterLevelLoadEventArgs& args) {
    uiManager->ShowInGameUI();
    if (LevelTemplateBase* level = args.CurrentLevelTemplate.Get()) Singleton::GetSceneObject(typeid(*level));
}

// Chooses the next level at the moment of winning and saves it, so LoadNextLevel has only to read
// the record. Playing a specific level leaves the progress untouched.
void GameManager::ExecuteWinCaseSaveActions() {
    if (levelManager->PlaySpecificLevel()) return;
    const auto designedCount = static_cast<int>(levelManager->levelList.size());
    // With 10 designed levels, winning index 9 gives 10 == 9 + 1 and turns random play on; winning
    // index 3 just stores 4 as the next index. Nothing in this method turns random play off again.
    if (designedCount == levelManager->CurrentLevelIndex() + 1 && !_activeSaveData.isRandom) {
        _activeSaveData.isRandom = true;
        levelManager->SetCurrentLevelIndex(-1);
        levelManager->SetIsRandom(true);
    }
    // A separate test, not an else, so the win that turns random play on also draws the first
    // random level.
    if (_activeSaveData.isRandom) {
        levelManager->SetRandomLevelIndex();
        _activeSaveData.levelIndex = levelManager->CurrentLevelIndex();
    } else {
        _activeSaveData.levelIndex = levelManager->CurrentLevelIndex() + 1;
    }
    CalculateScoreForSave();
    _activeSaveData.levelNumber = engine::SaturatingAdd(_activeSaveData.levelNumber, 1);
    SaveRecord();
}

// Keeps the score but leaves the level index and number alone, so a restart brings back the same
// level.
void GameManager::ExecuteFailCaseSaveActions() {
    if (levelManager->PlaySpecificLevel()) return;
    CalculateScoreForSave();
    SaveRecord();
}

void GameManager::CalculateScoreForSave() {
    if (scoreManager) _activeSaveData.score = scoreManager->GameScore();
}

void GameManager::LoadNextLevel() {
    // Further presses during the fade are ignored, so one change of level cannot start a second.
    if (_isChangingLevel) return;
    _isChangingLevel = true;
    LoadNextLevelRoutine();
}

void GameManager::LoadRestartLevel() {
    if (_isChangingLevel) return;
    _isChangingLevel = true;
    uiManager->GetFader().FadeInOut();
    WaitForFadeAndLoadLevel();
}

engine::Task<> GameManager::LoadNextLevelRoutine() {
    co_await engine::NextFrame();
    uiManager->GetFader().FadeInOut();
    co_await WaitForFadeAndLoadLevel();
}

engine::Task<> GameManager::WaitForFadeAndLoadLevel() {
    const Fader& fader = uiManager->GetFader();
    // The load waits for the fade-in plus the hold: 0.5 and 0.25 seconds give 0.75.
    co_await engine::Seconds(fader.FadeInDuration() + fader.WaitDuration());
    _isChangingLevel = false;
    LoadSavedLevel();
}

// Tells how far play has gone through the random list. The outputs are meaningful only when it
// returns true; when the first pass is refused, levelNumber has already been filled in.
bool GameManager::CheckRandomLevelDivisionValueAndNumber(int& randomDivisionValue, int& levelNumber,
                                                         int& passedRandomLevelCount,
                                                         bool includeFirstRandomOrder) const {
    randomDivisionValue = levelNumber = passedRandomLevelCount = 0;
    if (!_activeSaveData.isRandom) return false;
    int designed = 0;
    int random = 0;
    GetLevelListCounts(designed, random);
    levelNumber = engine::SaturatingAdd(_activeSaveData.levelNumber, 1);
    // With 10 designed and 5 random levels, level 22 gives passed 12 and division 12 / 5 = 2.
    // Including the first pass returns 3 and 12; otherwise the first pass is taken off, giving 2
    // and 7. Level 13 gives division 0, which returns false unless the first pass is included.
    int passed = levelNumber - designed;
    // Without a random list no pass through it is ever completed.
    int division = random > 0 ? passed / random : 0;
    if (division <= 0 && !includeFirstRandomOrder) return false;
    if (includeFirstRandomOrder)
        division += 1;
    else
        passed -= random;
    passedRandomLevelCount = passed;
    randomDivisionValue = division;
    return true;
}

// This and the getters below ask the remote configuration on every call and keep no copy here.
int GameManager::MAXRandomLevel() const {
    return PublisherExtension::GetRemoteInt(RemoteKeys::AutoRandomMultiplierMaxLevel, maxRandomLevel);
}

bool GameManager::IsAutoEconomy() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableAutoRandomMultiplier, true);
}

bool GameManager::UseAutoMinMax() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UseAutoMinMax, true);
}

bool GameManager::UsePercentRandomScale() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UsePercentRandomScale, false);
}

bool GameManager::UseFlatAddRandomScale() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::UseFlatAddRandomScale, false);
}

bool GameManager::EnableAutoLevelExcludes() const {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableAutoScaleExcludes, false);
}

float GameManager::AutoMin() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::AutoRandomMultiplierMin, 1);
}

float GameManager::AutoMax() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::AutoRandomMultiplierMax, 1);
}

// The list is created on first use, so code that runs during static initialisation can add to it
// in any order. It is shared by all game managers and outlives each of them.
std::vector<std::type_index>& GameManager::LevelOwnedTypes() {
    static std::vector<std::type_index> types;
    return types;
}

namespace {

// This list is stricter than start-up, which throws only for a missing level or UI manager and
// skips the work of absent score, input, audio, vibration or settings managers.
const engine::Requires<GameManager> gameManagerNeeds([](const GameManager& game, engine::RequiredFields& field) {
    field("levelManager", game.levelManager);
    field("uiManager", game.uiManager);
    field("scoreManager", game.scoreManager);
    field("poolManager", game.poolManager);
    field("inputManager", game.inputManager);
    field("audioManager", game.audioManager);
    field("cameraManager", game.cameraManager);
    field("hapticManager", game.hapticManager);
    field("settingsManager", game.settingsManager);
    field("resourceContainer.cosmeticResources", game.resourceContainer.cosmeticResources);
    field("resourceContainer.particleContainer", game.resourceContainer.particleContainer);
});

}  // namespace

}  // namespace framework
