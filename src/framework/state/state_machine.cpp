/*
 * Moves a machine between states when a registered condition holds. Tick asks GetTransition for
 * the first true condition and hands its target to SetState, which exits the old state, switches
 * to the new state's transition list and enters it. RegisterStates loads a whole table before it
 * enters the default state, because SetState looks the list up on entry.
 */
#include "framework/state/state_machine.h"

#include <stdexcept>

namespace framework {
namespace {

std::type_index TypeOf(const IState& state) {
    return typeid(state);
}

// An empty predicate counts as false, so an exit or enter is skipped only on an explicit yes.
bool Holds(const StatePredicate& predicate) {
    return predicate && predicate();
}

}  // namespace

void StateMachine::AddTransition(std::shared_ptr<IState> from, std::shared_ptr<IState> to, StatePredicate predicate,
                                 StatePredicate ignoreExitForFromState, StatePredicate ignoreEnterForToState) {
    if (!from || !to || !predicate) throw std::invalid_argument("A transition needs two states and a condition.");
    auto& table = _transitionConf[TypeOf(*from)];
    // A second transition between the same two classes keeps the first one's ignore predicates,
    // though its own condition is still added below. This line reads `to`, so it has to come
    // before the move.
    table.try_emplace(TypeOf(*to), Ignores{std::move(ignoreExitForFromState), std::move(ignoreEnterForToState)});
    _transitions[TypeOf(*from)].push_back({std::move(to), std::move(predicate)});
}

void StateMachine::AddAnyTransition(std::shared_ptr<IState> state, StatePredicate predicate) {
    if (!state || !predicate) throw std::invalid_argument("A transition needs a state and a condition.");
    _anyTransitions.push_back({std::move(state), std::move(predicate)});
}

void StateMachine::SetState(std::shared_ptr<IState> state) {
    if (!state) throw std::invalid_argument("A state machine cannot leave every state.");
    // Compares instances, not classes: another object of the same class is still exited and
    // entered.
    if (state == _currentState) return;
    bool ignoreExit = false;
    bool ignoreEnter = false;
    if (_currentState) {
        if (const auto table = _transitionConf.find(TypeOf(*_currentState)); table != _transitionConf.end())
            if (const auto ignores = table->second.find(TypeOf(*state)); ignores != table->second.end()) {
                // Both predicates run before OnExit, so they see the old state still in force.
                // They are found by the pair of classes, so they also apply to any-transitions and
                // direct calls.
                ignoreExit = Holds(ignores->second.exit);
                ignoreEnter = Holds(ignores->second.enter);
            }
        if (!ignoreExit) _currentState->OnExit();
    }
    _currentState = std::move(state);
    const auto own = _transitions.find(TypeOf(*_currentState));
    // The pointer stays valid while transitions are added, since unordered_map does not move its
    // values. A class without a list on entry keeps the empty one until the next SetState that
    // changes the state.
    _currentTransitions = own == _transitions.end() ? &EmptyTransitions : &own->second;
    if (!ignoreEnter) _currentState->OnEnter();
}

// Registration order is the priority: the first true condition wins and later ones are not asked.
const StateMachine::Transition* StateMachine::GetTransition() const {
    for (const Transition& transition : _anyTransitions)
        if (transition.condition()) return &transition;
    for (const Transition& transition : *_currentTransitions)
        if (transition.condition()) return &transition;
    return nullptr;
}

void StateMachine::Tick() {
    if (const Transition* transition = GetTransition()) SetState(transition->to);
    if (_currentState) _currentState->Tick();
}

void StateMachineExtension::RegisterStates(StateMachine& stateMachine, const IStateTransitions& stateTransitions) {
    for (const StateTransition& entry : stateTransitions.Transitions())
        stateMachine.AddTransition(entry.from, entry.to, entry.condition, entry.ignoreExitForFromState,
                                   entry.ignoreEnterForToState);
    for (const AnyStateTransition& entry : stateTransitions.AnyTransitions())
        stateMachine.AddAnyTransition(entry.to, entry.condition);
    stateMachine.SetState(stateTransitions.DefaultState());
}

}  // namespace framework
