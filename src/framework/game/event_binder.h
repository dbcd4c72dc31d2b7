#pragma once

#include "engine/scene/component.h"

namespace framework {

/// Wires one manager's events to the game manager. Each binder checks that it was handed the game manager.
class IGameManagerEventBinder {
public:
    virtual ~IGameManagerEventBinder() = default;
    virtual void Bind(engine::Component& state) = 0;
};

/// The binders' places in the game manager's list; a subsystem above the framework declares its own at its place.
enum class BinderOrder {
    Audio = 0,
    GameManager = 1,
    Input = 2,
    LevelManager = 3,
    Score = 4,
    UI = 5,
    Upgrade = 6,
};

}  // namespace framework
