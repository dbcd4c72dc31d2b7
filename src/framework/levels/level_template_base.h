#pragma once

#include "engine/engine.h"
#include "framework/registry/initializable.h"

#include <any>
#include <map>
#include <string>

namespace framework {

/// The root component of every level template.
class LevelTemplateBase : public engine::Component, public IInitializable {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    /// Shows the win or the fail panel of the game manager's UI manager.
    virtual void FireLevelWinCase();
    virtual void FireLevelFailCase();

private:
    bool _isInitialized = false;
};

struct AfterLevelLoadEventArgs {
    engine::Ref<LevelTemplateBase> CurrentLevelTemplate;
};

struct LevelEventArgs {
    int OldLevelIndex = 0;
    int NewLevelIndex = 0;
    int LastLevelIndex = 0;
    bool HasNextLevel() const { return NewLevelIndex < LastLevelIndex; }
};

struct LevelOutcomeEventArgs {
    engine::Ref<engine::GameObject> Player;
    std::map<std::string, std::any> Data;
};
using LevelStartedEventArgs = LevelOutcomeEventArgs;
using LevelSuccessEventArgs = LevelOutcomeEventArgs;
using LevelFailEventArgs = LevelOutcomeEventArgs;

}  // namespace framework
