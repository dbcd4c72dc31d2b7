/*
 * Binds the buttons, panels and texts of the game screen to events. Initialize subscribes the
 * button handlers, which raise events for others to act on, while the Show methods switch panels.
 * UIManager adds the reaction to game states and keeps the level's score, which must be taken
 * before the win screen builds the wheel from it.
 */
#include "framework/ui/ui_manager.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/score/score_manager.h"

namespace framework {

// Unset references are skipped, so callers can pass optional panels without a check.
void BaseUIManager::Show(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void BaseUIManager::ShowText(const engine::Ref<engine::Text>& label, std::string& shown, std::string text) {
    // The text is kept even without a label, so the getters still report what was last set.
    shown = std::move(text);
    if (label) label->text = shown;
}

void BaseUIManager::Initialize() {
    // A second run would subscribe each handler again, and one press would then count twice.
    if (_isInitialized) return;
    // Thrown before anything is subscribed or marked as done, so a later call can still initialize
    // the screen. GetFader dereferences this reference without a check.
    if (!fader) throw std::logic_error("Fader not found! From UIManager!");
    _faderScript = fader;
    if (nextLevelButton) nextLevelButton->OnClick.Subscribe(this, &BaseUIManager::NextLevelButtonAction);
    if (restartButton) restartButton->OnClick.Subscribe(this, &BaseUIManager::RestartButtonAction);
    if (settingsButton) settingsButton->OnClick.Subscribe(this, &BaseUIManager::OpenSettings);
    if (hapticButton) hapticButton->OnClick.Subscribe(this, &BaseUIManager::SwitchHaptic);
    _isInitialized = true;
}

void BaseUIManager::SetHapticButtonTint(float shade) {
    if (!hapticButton) return;
    // Equal red, green and blue give a grey tint: 0.5 becomes {0.5, 0.5, 0.5, 1}, with alpha kept
    // at full.
    if (auto* image = hapticButton->Object().Get<engine::UiImage>()) image->color = {shade, shade, shade, 1};
}

void BaseUIManager::ShowInGameUI() {
    Show(InGameUI, true);
    Show(winPanel, false);
    Show(gameOverPanel, false);
    Show(tutorialObj, true);
}

void BaseUIManager::HideInGameUI() {
    Show(InGameUI, false);
}

void BaseUIManager::SetTutorialStatus(bool status) {
    Show(tutorialObj, status);
}

void BaseUIManager::ShowWinCase() {
    // Raised before the panels change, so subscribers run with the old panels still up.
    OnWinCase.Raise();
    Show(InGameUI, false);
    Show(winPanel, true);
    Show(gameOverPanel, false);
}

void BaseUIManager::ShowFailCase() {
    OnFailCase.Raise();
    Show(gameOverPanel, true);
    Show(winPanel, false);
}

void BaseUIManager::OpenSettings() {
    if (!settings) throw std::invalid_argument("Settings doesn't in the ui and inspector (settings)");
    // Pausing twice would make the pause the state to return to.
    if (settings->IsActiveSelf()) return;
    // The handler keeps the state before the pause as its previous state, which is what can be
    // returned to.
    if (GameStateHandler* state = GameStateHandler::Instance()) state->ChangeGameState(GameState::Paused);
    OnAnotherUI.Raise();
    Show(settings, true);
}

namespace {

/// A press while the last one is still changing the level counts for nothing.
bool IsChangingLevel() {
    const GameManager* game = Singleton::Get<GameManager>();
    return game && game->IsChangingLevel();
}

}  // namespace

void BaseUIManager::NextLevelButtonAction() {
    if (IsChangingLevel()) return;
    // Only a press that leaves a random level is counted, and the count saturates instead of
    // overflowing.
    if (GameManager* game = Singleton::Get<GameManager>(); game && game->levelManager && game->levelManager->IsRandom())
        game->Record().playedRandomLevelCount = engine::SaturatingAdd(game->Record().playedRandomLevelCount, 1);
    // Set before the event, so its subscribers already see IsLevelEnd() as true.
    _isLevelEnd = true;
    OnNextButtonClicked.Raise();
}

void BaseUIManager::RestartButtonAction() {
    if (IsChangingLevel()) return;
    _isLevelEnd = true;
    OnRestartButtonClicked.Raise();
}

// ShowWinCase raises the same event, so a subscriber must cope with hearing it twice for one
// level, as TakeLevelScore does.
void BaseUIManager::AdjustWinEvent(int levelIndex) {
    PublisherEvents::LevelCompleted(levelIndex);
    OnWinCase.Raise();
}

void BaseUIManager::LevelStarted() {
    // The flag is cleared after the event, so subscribers still see IsLevelEnd() as it was before
    // the start.
    OnLevelStarted.Raise();
    _isLevelEnd = false;
}

void BaseUIManager::SetLevelText(std::string_view text) {
    // With the default prefix, "12" is shown as "LEVEL 12".
    ShowText(levelNumberText, _levelText, prefixLevelText + std::string(text));
}

void BaseUIManager::SetGameScoreText(std::string_view score) {
    ShowText(gameScoreText, _gameScoreText, std::string(score));
}

void BaseUIManager::SetLevelScoreText(std::string_view score) {
    ShowText(levelScoreText, _levelScoreText, std::string(score));
}

void UIManager::OnStart() {
    if (GameStateHandler* state = GameStateHandler::Instance())
        _gameState = state->OnGameStateChanged.Subscribe(this, &UIManager::CheckGameState);
    // A run that ends where the ball is not stopped never reaches Finished: its coins are taken when the level is
    // completed, before the level end's offers can spend any.
    OnWinCase.Subscribe(this, &UIManager::TakeLevelScore);
}

void UIManager::OnDisable() {
    _gameState.Disconnect();
}

// Store hides the in-game panel and settings button; every other state, Paused included, shows
// them.
void UIManager::CheckGameState(GameState state) {
    if (state == GameState::Store) {
        CloseInGameUI();
        return;
    }
    if (state == GameState::InGame) SetTutorialStatus(false);
    OpenInGameUI();
    // Init rearms the score, so a level that does not pass through Init keeps the score already
    // taken.
    if (state == GameState::Init) _isLevelScoreTaken = false;
    if (state == GameState::Finished) TakeLevelScore();
}

void UIManager::TakeLevelScore() {
    // Once a level: what is paid after the stop, or again on the way back from the settings, is not the run's.
    if (_isLevelScoreTaken) return;
    _isLevelScoreTaken = true;
    const auto* score = Singleton::Get<ScoreManager>();
    // Without a score manager the level counts as worth 0.
    _levelScore = score ? score->LevelScore() : 0;
    SetLevelScoreText(std::to_string(_levelScore));
}

void UIManager::ShowSettingsButton(bool isShown) {
    if (settingsButton) settingsButton->Object().SetActive(isShown);
}

void UIManager::CloseInGameUI() {
    Show(InGameUI, false);
    ShowSettingsButton(false);
}

void UIManager::OpenInGameUI() {
    Show(InGameUI, true);
    ShowSettingsButton(true);
}

void UIManager::ShowInGameUI() {
    BaseUIManager::ShowInGameUI();
    Show(progressRoot, false);
    Show(spinObject, false);
}

void UIManager::ShowWinCase() {
    // The base goes first: it raises OnWinCase, which takes the level's score that buildSpin
    // receives below.
    BaseUIManager::ShowWinCase();
    Show(spinObject, true);
    if (buildSpin) buildSpin(_levelScore);
    // An unset callback counts as a schedule that still runs, so the progress panel then replaces
    // the win panel shown by the base.
    if (!isRewardScheduleOver || !isRewardScheduleOver()) {
        // Switching it off first makes the next line a real activation even when the panel was
        // already up.
        Show(progressRoot, false);
        Show(progressRoot, true);
        Show(winPanel, false);
    }
    isGameStarted = false;
}

void UIManager::ShowFailCase() {
    BaseUIManager::ShowFailCase();
    isGameStarted = false;
}

namespace {

// nextLevelButton and hapticButton are not listed here; Initialize skips both when they are unset.
const engine::Requires<BaseUIManager> baseUIManagerNeeds([](const BaseUIManager& ui, engine::RequiredFields& field) {
    field("InGameUI", ui.InGameUI);
    field("winPanel", ui.winPanel);
    field("gameOverPanel", ui.gameOverPanel);
    field("tutorialObj", ui.tutorialObj);
    field("settings", ui.settings);
    field("fader", ui.fader);
    field("levelNumberText", ui.levelNumberText);
    field("gameScoreText", ui.gameScoreText);
    field("levelScoreText", ui.levelScoreText);
    field("restartButton", ui.restartButton);
    field("settingsButton", ui.settingsButton);
});

// These are the references and callbacks that ShowWinCase works with.
const engine::Requires<UIManager> uIManagerNeeds([](const UIManager& ui, engine::RequiredFields& field) {
    field("spinObject", ui.spinObject);
    field("progressRoot", ui.progressRoot);
    field("buildSpin", ui.buildSpin);
    field("isRewardScheduleOver", ui.isRewardScheduleOver);
});

}  // namespace

}  // namespace framework
