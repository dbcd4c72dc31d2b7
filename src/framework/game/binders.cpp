/*
 * Connects the managers' events to the game manager's methods, so that the managers need not know
 * it. Each Bind casts the component it is given and leaves quietly if that is not a game manager.
 * DeclareFrameworkBinders lists the binders, and the game manager runs them during its
 * initialisation, after it has resolved its managers.
 */
#include "framework/game/binders.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"

namespace framework {

void GameManagerEventBinding::Bind(engine::Component& state) {
    auto* game = dynamic_cast<GameManager*>(&state);
    if (!game) return;
    game->OnInitializeEnd.Subscribe(game, &GameManager::RunStartWork);
}

void LevelManagerEventBinding::Bind(engine::Component& state) {
    auto* game = dynamic_cast<GameManager*>(&state);
    if (!game) return;
    // No null check is needed: the game manager throws during creation if the level manager is
    // absent, before a binder runs.
    game->levelManager->OnBeforeLevelLoad.Subscribe(game, &GameManager::BeforeLevelLoad);
    game->levelManager->OnAfterLevelLoad.Subscribe(game, &GameManager::AfterLevelLoad);
}

void ScoreManagerEventBinding::Bind(engine::Component& state) {
    auto* game = dynamic_cast<GameManager*>(&state);
    if (!game || !game->scoreManager) return;
    // Reads the current score when called, so one handler serves both increases and decreases.
    const auto showScore = [game] {
        game->uiManager->SetGameScoreText(std::to_string(game->scoreManager->GameScore()));
    };
    game->scoreManager->OnScoreIncreased.Subscribe(game, showScore);
    game->scoreManager->OnScoreDecreased.Subscribe(game, showScore);
}

void UIManagerEventBinding::Bind(engine::Component& state) {
    auto* game = dynamic_cast<GameManager*>(&state);
    if (!game) return;
    UIManager& ui = *game->uiManager;
    ui.OnNextButtonClicked.Subscribe(game, &GameManager::LoadNextLevel);
    ui.OnRestartButtonClicked.Subscribe(game, &GameManager::LoadRestartLevel);
    // Input stays off until the exit button of the settings, wired in GameManager::StartSettings,
    // turns it on again.
    ui.OnAnotherUI.Subscribe(game, [game] {
        if (game->inputManager) game->inputManager->SetDisableInput(true);
    });
    ui.OnHapticButtonClicked.Subscribe(game, &GameManager::ToggleHaptic);
    ui.OnFailCase.Subscribe(game, [game] {
        game->ExecuteFailCaseSaveActions();
        // A fail leaves levelNumber unchanged, so a record holding 4 reports 5, the number shown
        // on screen.
        PublisherEvents::LevelFailed(engine::SaturatingAdd(game->Record().levelNumber, 1));
    });
}

void DeclareFrameworkBinders() {
    Singleton::DeclareImplementation<IGameManagerEventBinder, GameManagerEventBinding>(
        static_cast<int>(BinderOrder::GameManager));
    Singleton::DeclareImplementation<IGameManagerEventBinder, LevelManagerEventBinding>(
        static_cast<int>(BinderOrder::LevelManager));
    Singleton::DeclareImplementation<IGameManagerEventBinder, ScoreManagerEventBinding>(
        static_cast<int>(BinderOrder::Score));
    Singleton::DeclareImplementation<IGameManagerEventBinder, UIManagerEventBinding>(static_cast<int>(BinderOrder::UI));
}

}  // namespace framework
