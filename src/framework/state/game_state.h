#pragma once

#include "engine/engine.h"

namespace framework {

enum class GameState { Init = 0, InGame = 1, Bonus = 2, Finished = 3, Store = 4, Paused = 5 };

/// The live state of the game scene. Every change is told, also one to the state it already was in.
class GameStateHandler : public engine::Component {
public:
    /// The handler of the scene, found and kept on first use; null when the scene has none.
    static GameStateHandler* Instance();

    GameState CurrentState() const { return _currentState; }
    GameState PreviousState() const { return _previousState; }
    void ChangeGameState(GameState toState);

    engine::Event<GameState> OnGameStateChanged;

private:
    void OnCreate() override;

    GameState _currentState = GameState::Init;
    GameState _previousState = GameState::Init;
};

/// True while a loading screen is up, for the whole process. Main thread.
class LoadingStateHandler {
public:
    static bool InLoadingScreen();
    /// Tells the subscribers even when the value does not change.
    static void ChangeLoadingStatus(bool isLoading);
    static engine::Event<bool>& OnLoadingStatusChanged();
};

}  // namespace framework
