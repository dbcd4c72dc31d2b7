#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace framework {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Tick() = 0;
};

using StatePredicate = std::function<bool()>;

struct StateTransition {
    std::shared_ptr<IState> from;
    std::shared_ptr<IState> to;
    StatePredicate condition;
    StatePredicate ignoreExitForFromState;  ///< May be empty.
    StatePredicate ignoreEnterForToState;   ///< May be empty.
};

struct AnyStateTransition {
    std::shared_ptr<IState> to;
    StatePredicate condition;
};

class IStateTransitions {
public:
    virtual ~IStateTransitions() = default;
    virtual std::shared_ptr<IState> DefaultState() const = 0;
    virtual const std::vector<StateTransition>& Transitions() const = 0;
    virtual const std::vector<AnyStateTransition>& AnyTransitions() const = 0;
};

/// States written in code. Transitions are keyed by the class of the state they leave, so two states of one class
/// share their transitions; any-transitions are tried first, from every state.
class StateMachine {
public:
    void AddTransition(std::shared_ptr<IState> from, std::shared_ptr<IState> to, StatePredicate predicate,
                       StatePredicate ignoreExitForFromState = {}, StatePredicate ignoreEnterForToState = {});
    void AddAnyTransition(std::shared_ptr<IState> state, StatePredicate predicate);
    void SetState(std::shared_ptr<IState> state);
    /// Takes at most one transition, then ticks the state it is in.
    void Tick();

    IState* CurrentState() const { return _currentState.get(); }

private:
    struct Transition {
        std::shared_ptr<IState> to;
        StatePredicate condition;
    };
    struct Ignores {
        StatePredicate exit;
        StatePredicate enter;
    };

    const Transition* GetTransition() const;

    std::vector<Transition> _anyTransitions;
    std::unordered_map<std::type_index, std::vector<Transition>> _transitions;
    std::unordered_map<std::type_index, std::unordered_map<std::type_index, Ignores>> _transitionConf;
    std::shared_ptr<IState> _currentState;
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;

    static inline const std::vector<Transition> EmptyTransitions;
};

/// A table of states and transitions for one context. Make it with `MakeTransitions`, which builds it whole before
/// anyone reads it.
template <class TContext>
class BaseTransitions : public IStateTransitions {
public:
    explicit BaseTransitions(TContext& context) : Context(context) {}

    std::shared_ptr<IState> DefaultState() const override { return _defaultState; }
    const std::vector<StateTransition>& Transitions() const override { return _transitions; }
    const std::vector<AnyStateTransition>& AnyTransitions() const override { return _anyTransitions; }

    /// Runs the table's own steps in order: states, default state, transitions, any-transitions.
    void Build() {
        InitStatesObjects();
        _defaultState = GetDefaultState();
        DefineTransitions();
        DefineAnyTransitions();
    }

protected:
    virtual std::shared_ptr<IState> GetDefaultState() = 0;
    virtual void InitStatesObjects() = 0;
    virtual void DefineTransitions() = 0;
    virtual void DefineAnyTransitions() = 0;

    void AddAnyTransition(std::shared_ptr<IState> to, StatePredicate condition) {
        _anyTransitions.push_back({std::move(to), std::move(condition)});
    }
    void AddTransition(std::shared_ptr<IState> from, std::shared_ptr<IState> to, StatePredicate condition,
                       StatePredicate ignoreExitForFromState = {}, StatePredicate ignoreEnterForToState = {}) {
        _transitions.push_back({std::move(from), std::move(to), std::move(condition), std::move(ignoreExitForFromState),
                                std::move(ignoreEnterForToState)});
    }

    TContext& Context;

private:
    std::vector<StateTransition> _transitions;
    std::vector<AnyStateTransition> _anyTransitions;
    std::shared_ptr<IState> _defaultState;
};

template <class Table, class TContext>
std::unique_ptr<Table> MakeTransitions(TContext& context) {
    auto table = std::make_unique<Table>(context);
    table->Build();
    return table;
}

struct StateMachineExtension {
    /// Loads the table's transitions into the machine and enters its default state.
    static void RegisterStates(StateMachine& stateMachine, const IStateTransitions& stateTransitions);
};

}  // namespace framework
