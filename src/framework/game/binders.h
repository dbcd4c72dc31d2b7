#pragma once

#include "framework/game/event_binder.h"

namespace framework {

class GameManager;

/// The framework's binders, each wiring one manager's events to the game manager.
struct GameManagerEventBinding : IGameManagerEventBinder {
    void Bind(engine::Component& state) override;
};
struct LevelManagerEventBinding : IGameManagerEventBinder {
    void Bind(engine::Component& state) override;
};
struct ScoreManagerEventBinding : IGameManagerEventBinder {
    void Bind(engine::Component& state) override;
};
struct UIManagerEventBinding : IGameManagerEventBinder {
    void Bind(engine::Component& state) override;
};

/// Puts the binders above on the registry's list of implementations, in their order.
void DeclareFrameworkBinders();

}  // namespace framework
