/*
 * Keeps the current and previous game state in a scene component and the loading flag in a
 * process-wide variable. Both setters store the new value before raising their event, so a
 * subscriber that reads it back gets the new one.
 */
#include "framework/state/game_state.h"

#include "engine/core/immortal.h"
#include "framework/helpers/debug_log.h"

namespace framework {
namespace {

engine::Ref<GameStateHandler> instance;
bool inLoadingScreen = false;

}  // namespace

GameStateHandler* GameStateHandler::Instance() {
    if (!instance) instance = engine::FindInScene<GameStateHandler>();
    return instance.Get();
}

void GameStateHandler::OnCreate() {
    // Creation claims the handle, so Instance() then needs no scene search.
    instance = this;
}

void GameStateHandler::ChangeGameState(GameState toState) {
    // A repeated change makes both equal: Paused twice leaves Paused as the previous state too.
    _previousState = _currentState;
    _currentState = toState;
    OnGameStateChanged.Raise(toState);
}

bool LoadingStateHandler::InLoadingScreen() {
    return inLoadingScreen;
}

void LoadingStateHandler::ChangeLoadingStatus(bool isLoading) {
    inLoadingScreen = isLoading;
    if (DebugTool::CheckEnableDebug())
        DebugTool::Debug(std::string("In Loading Screen: ") + (isLoading ? "True" : "False"));
    OnLoadingStatusChanged().Raise(inLoadingScreen);
}

engine::Event<bool>& LoadingStateHandler::OnLoadingStatusChanged() {
    return engine::Immortal<engine::Event<bool>>();
}

}  // namespace framework
