#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/registry/initializable.h"
#include "framework/state/game_state.h"
#include "framework/ui/fader.h"

#include <functional>
#include <string>

namespace framework {

/// The in-game screen: the level and score texts, the in-game, win, fail and tutorial panels, the settings window and
/// the next-level, restart, settings and haptic buttons. It turns presses and level outcomes into events that the game
/// manager's binder handles. The content's builder sets the references.
class BaseUIManager : public engine::Component, public IInitializable {
public:
    std::string prefixLevelText = "LEVEL ";
    engine::Ref<engine::GameObject> InGameUI;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> tutorialObj;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<Fader> fader;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> gameScoreText;
    engine::Ref<engine::Text> levelScoreText;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> settingsButton;  ///< May be unset.
    engine::Ref<engine::Button> hapticButton;    ///< May be unset.

    void Initialize() override;
    virtual void ShowInGameUI();
    void HideInGameUI();
    void SetTutorialStatus(bool status);
    virtual void ShowWinCase();
    virtual void ShowFailCase();
    /// Pauses the game and opens the settings window. Throws when the scene has none.
    void OpenSettings();
    void FireOnAnotherUI() { OnAnotherUI.Raise(); }
    virtual void NextLevelButtonAction();
    void RestartButtonAction();
    void SwitchHaptic() { OnHapticButtonClicked.Raise(); }
    /// Reports the completed level, then raises `OnWinCase`.
    void AdjustWinEvent(int levelIndex);
    virtual void LevelStarted();
    void FireOnLevelStarted() { OnLevelStarted.Raise(); }

    void SetLevelText(std::string_view text);
    virtual void SetGameScoreText(std::string_view score);
    virtual void SetLevelScoreText(std::string_view score);
    /// The texts as shown.
    const std::string& LevelText() const { return _levelText; }
    const std::string& GameScoreText() const { return _gameScoreText; }
    const std::string& LevelScoreText() const { return _levelScoreText; }

    Fader& GetFader() const { return *_faderScript; }
    bool IsLevelEnd() const { return _isLevelEnd; }
    /// Greys the haptic button's image by `shade`, from 0 black to 1 as drawn.
    void SetHapticButtonTint(float shade);

    engine::Event<> OnNextButtonClicked;
    engine::Event<> OnRestartButtonClicked;
    engine::Event<> OnWinCase;
    engine::Event<> OnFailCase;
    engine::Event<> OnAnotherUI;
    engine::Event<> OnHapticButtonClicked;
    engine::Event<> OnLevelStarted;

protected:
    static void Show(const engine::Ref<engine::GameObject>& object, bool isShown);
    static void ShowText(const engine::Ref<engine::Text>& label, std::string& shown, std::string text);

private:
    engine::Ref<Fader> _faderScript;
    std::string _levelText;
    std::string _gameScoreText;
    std::string _levelScoreText;
    bool _isLevelEnd = true;
    bool _isInitialized = false;
};

/// The game's screen: it follows the game state, shows the level's coins when the run finishes and, on a win, the
/// level-end wheel and the reward progress.
class UIManager : public BaseUIManager {
public:
    engine::Ref<engine::GameObject> spinObject;    ///< The level-end wheel.
    engine::Ref<engine::GameObject> progressRoot;  ///< The reward progress panel.
    /// Builds the wheel with the level's coins; set by the level end.
    std::function<void(int levelScore)> buildSpin;
    /// True once the reward schedule is past its last reward; set by the cosmetics.
    std::function<bool()> isRewardScheduleOver;

    bool isGameStarted = false;

    void ShowInGameUI() override;
    void ShowWinCase() override;
    void ShowFailCase() override;
    void CloseInGameUI();
    void OpenInGameUI();
    void CheckGameState(GameState state);

private:
    void ShowSettingsButton(bool isShown);
    /// The level's coins for the win panel and the wheel, the first time in a level.
    void TakeLevelScore();
    void OnStart() override;
    void OnDisable() override;

    engine::Connection _gameState;
    int _levelScore = 0;
    bool _isLevelScoreTaken = false;
};

}  // namespace framework
