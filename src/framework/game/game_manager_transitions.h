/*
 * Sets up a two-state machine for the game manager that starts in the first state and defines no
 * transition, so nothing here leads to the second.
 */
#pragma once

#include "framework/state/state_machine.h"

namespace framework {

class GameManager;

/// The game manager's states hold no behaviour yet; the machine stays in the first.
class GameManagerTransitions : public BaseTransitions<GameManager> {
public:
    using BaseTransitions::BaseTransitions;

    struct FirstState : IState {
        void OnEnter() override {}
        void OnExit() override {}
        void Tick() override {}
    };
    struct SecondState : FirstState {};

protected:
    // Must run before GetDefaultState, which hands out _first and would return null until it is
    // filled here.
    void InitStatesObjects() override {
        _first = std::make_shared<FirstState>();
        _second = std::make_shared<SecondState>();
    }
    std::shared_ptr<IState> GetDefaultState() override { return _first; }
    void DefineTransitions() override {}
    void DefineAnyTransitions() override {}

private:
    std::shared_ptr<IState> _first;
    std::shared_ptr<IState> _second;
};

}  // namespace framework
