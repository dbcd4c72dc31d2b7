#pragma once

#include "engine/engine.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace framework {

using VisualCondition = std::function<bool()>;

/// A state of a graph that tuning data describes. Its behaviour is the methods of one component class, chosen by name.
struct BaseState {
    std::string name;      ///< Unique within its machine.
    int enterMethod = -1;  ///< Negative for none.
    int exitMethod = -1;
    int tickMethod = -1;
    std::vector<std::string> methodNames;  ///< The names a designer could choose from.
    std::string currentEnterName;
    std::string currentExitName;
    std::string currentTickName;

    engine::Event<> EnterEvent;
    engine::Event<> ExitEvent;
    engine::Event<> TickEvent;

    void OnEnter() const { EnterEvent.Raise(); }
    void OnExit() const { ExitEvent.Raise(); }
    void Tick() const { TickEvent.Raise(); }

    /// The same choices, without the bound handlers.
    std::shared_ptr<BaseState> Clone() const;
};

struct TransitionDefiner {
    std::string name;
    int fromState = 0;  ///< Into the states.
    int toState = 0;
    int condition = 0;  ///< Into the condition names.
};

struct AnyTransitionDefiner {
    std::string name;
    int toState = 0;
    int condition = 0;
};

struct VisualTransition {
    BaseState* To = nullptr;
    VisualCondition Condition;
};

/// The states, the names of the conditions, the transitions between states by index and the default state.
struct BaseVisualTransitions {
    std::vector<std::shared_ptr<BaseState>> states;
    std::vector<std::string> conditions;
    int defaultState = 0;
    std::vector<TransitionDefiner> definedTransitions;
    std::vector<AnyTransitionDefiner> anyDefinedTransitions;
    std::vector<std::shared_ptr<BaseState>> cloneStates;

    /// Its own copies of the states, unless it has them; shares the definers.
    std::shared_ptr<BaseVisualTransitions> CloneTransitions() const;
    const std::vector<std::shared_ptr<BaseState>>& States() const { return cloneStates.empty() ? states : cloneStates; }
    BaseState* GetDefaultState() const;
};

/// A graph of named states on the methods of one component class. Conditions are registered by name before the
/// graph is built; one never registered is always false.
class VisualStateMachine {
public:
    std::string classRef;  ///< The class name of the component whose methods the states call.
    std::shared_ptr<BaseVisualTransitions> transitions;

    std::shared_ptr<VisualStateMachine> Clone() const;
    BaseVisualTransitions& VisualTransitions() const { return *transitions; }

    void SetConditionParameter(const std::string& key, VisualCondition condition);
    VisualCondition GetCondition(const std::string& key) const;
    const std::map<std::string, VisualCondition>& ConditionDict() const { return _conditionDict; }
    void SetConditionsFromTransitions();

    /// Builds the transitions from the definers and enters the default state. Throws for a condition index that names
    /// nothing.
    void RegisterStates();
    void SetState(BaseState* state);
    void Tick();
    BaseState* CurrentState() const { return _currentState; }

private:
    const VisualTransition* GetTransition() const;

    std::map<std::string, VisualCondition> _conditionDict;
    std::vector<VisualTransition> _anyTransitions;
    std::map<std::string, std::vector<VisualTransition>> _transitions;
    BaseState* _currentState = nullptr;
    const std::vector<VisualTransition>* _currentTransitions = &EmptyTransitions;

    static inline const std::vector<VisualTransition> EmptyTransitions;
};

/// What a component offers to the states of a graph: its class name and its parameterless methods by name, of which
/// the tagged ones may be chosen.
class IAIMethodClass {
public:
    virtual ~IAIMethodClass() = default;
    virtual std::string_view AIClassName() const = 0;
    virtual const std::map<std::string, std::function<void()>, std::less<>>& AIMethods() = 0;
    virtual const std::set<std::string, std::less<>>& AIMethodTags() = 0;
};

/// Runs a private copy of a graph on the methods of a sibling component, one step a frame once enabled.
class AIController : public engine::Component {
public:
    AIController() { executionOrder = -1; }

    std::shared_ptr<VisualStateMachine> stateMachine;
    bool AIEnabled = false;

    VisualStateMachine* StateMachine() const { return _clone ? _clone.get() : stateMachine.get(); }
    void SetConditionParameter(const std::string& key, VisualCondition condition);
    /// Builds and starts the graph, once.
    void InitAI();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MakeCopies();
    void SetStateMethods(IAIMethodClass& methods);

    std::shared_ptr<VisualStateMachine> _clone;
    bool _aiInitialized = false;
};

}  // namespace framework
