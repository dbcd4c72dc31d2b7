/*
 * Runs a graph of named states whose transitions fire when their conditions hold. An AIController
 * works on its own clone of the configured machine: OnCreate connects the states' events to
 * methods of a component on the same object, InitAI builds the transition tables and enters the
 * default state, and OnUpdate ticks the machine while AI is enabled. Conditions may be set before
 * OnCreate, since the clone is made on demand, but must be set before InitAI to reach the
 * transitions.
 */
#include "framework/camera/visual_state_machine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace framework {

// The event subscriptions are not carried over, so handlers bound to one controller's states do
// not run for another's.
std::shared_ptr<BaseState> BaseState::Clone() const {
    auto copy = std::make_shared<BaseState>();
    copy->name = name;
    copy->enterMethod = enterMethod;
    copy->exitMethod = exitMethod;
    copy->tickMethod = tickMethod;
    copy->methodNames = methodNames;
    copy->currentEnterName = currentEnterName;
    copy->currentExitName = currentExitName;
    copy->currentTickName = currentTickName;
    return copy;
}

std::shared_ptr<BaseVisualTransitions> BaseVisualTransitions::CloneTransitions() const {
    auto copy = std::make_shared<BaseVisualTransitions>(*this);
    // The copy above duplicates only the pointers to the states; cloning them here gives the new
    // graph state objects of its own.
    if (copy->cloneStates.empty())
        for (const auto& state : states) copy->cloneStates.push_back(state->Clone());
    return copy;
}

BaseState* BaseVisualTransitions::GetDefaultState() const {
    // Throws std::out_of_range when the graph is empty or the default index lies outside it.
    return States().at(static_cast<std::size_t>(defaultState)).get();
}

std::shared_ptr<VisualStateMachine> VisualStateMachine::Clone() const {
    auto copy = std::make_shared<VisualStateMachine>();
    copy->classRef = classRef;
    copy->transitions = transitions ? transitions->CloneTransitions() : nullptr;
    // Conditions are carried over, but not the transition tables or the current state: those hold
    // pointers to this machine's states and are built anew by RegisterStates.
    copy->_conditionDict = _conditionDict;
    return copy;
}

void VisualStateMachine::SetConditionParameter(const std::string& key, VisualCondition condition) {
    _conditionDict[key] = std::move(condition);
}

VisualCondition VisualStateMachine::GetCondition(const std::string& key) const {
    const auto found = _conditionDict.find(key);
    // An unknown key yields a condition that never holds, so the caller gets something it can
    // call.
    return found == _conditionDict.end() ? VisualCondition([] { return false; }) : found->second;
}

void VisualStateMachine::SetConditionsFromTransitions() {
    for (const std::string& name : transitions->conditions)
        if (!_conditionDict.contains(name)) _conditionDict[name] = [] { return false; };
}

// Appends to the tables without clearing them, so a second run would duplicate each transition;
// InitAI's flag prevents that.
void VisualStateMachine::RegisterStates() {
    SetConditionsFromTransitions();
    const BaseVisualTransitions& graph = *transitions;
    const auto& states = graph.States();
    const auto conditionNamed = [&](int index) {
        if (index < 0 || index >= static_cast<int>(graph.conditions.size()))
            throw std::invalid_argument("conditions[definedTransition.condition]");
        // Returns a copy of the condition, so replacing the dictionary's entry later does not
        // alter transitions already built.
        return _conditionDict.at(graph.conditions[static_cast<std::size_t>(index)]);
    };
    for (const TransitionDefiner& definer : graph.definedTransitions) {
        BaseState* from = states.at(static_cast<std::size_t>(definer.fromState)).get();
        BaseState* to = states.at(static_cast<std::size_t>(definer.toState)).get();
        // Keyed by name, so states that share a name also share their outgoing transitions.
        _transitions[from->name].push_back({to, conditionNamed(definer.condition)});
    }
    for (const AnyTransitionDefiner& definer : graph.anyDefinedTransitions)
        _anyTransitions.push_back(
            {states.at(static_cast<std::size_t>(definer.toState)).get(), conditionNamed(definer.condition)});
    // Comes last because SetState looks up the state's own transitions, which must already be in
    // the table.
    SetState(graph.GetDefaultState());
}

void VisualStateMachine::SetState(BaseState* state) {
    // Needed because a condition usually stays true after its transition: while the camera state
    // remains Game, the transition to Game is chosen on each tick, and without this test the state
    // would exit and enter again each time.
    if (state == _currentState) return;
    // Graphs built from definers carry no ignore predicates: exit and enter always run.
    if (_currentState) _currentState->OnExit();
    _currentState = state;
    const auto own = _transitions.find(state->name);
    _currentTransitions = own == _transitions.end() ? &EmptyTransitions : &own->second;
    // Enter runs last, when the current state and its transitions already describe the new state.
    _currentState->OnEnter();
}

// Transitions from any state come first, and within a list the first true condition wins. One that
// leads to the current state still counts as the choice, so the state's own transitions are not
// tried on that tick.
const VisualTransition* VisualStateMachine::GetTransition() const {
    for (const VisualTransition& transition : _anyTransitions)
        if (transition.Condition()) return &transition;
    for (const VisualTransition& transition : *_currentTransitions)
        if (transition.Condition()) return &transition;
    return nullptr;
}

void VisualStateMachine::Tick() {
    // At most one transition is taken per tick, and the state it leads to is ticked in the same
    // call.
    if (const VisualTransition* transition = GetTransition()) SetState(transition->To);
    if (_currentState) _currentState->Tick();
}

void AIController::MakeCopies() {
    // Clones once; later calls keep the clone together with the conditions already set on it.
    if (!_clone && stateMachine) _clone = stateMachine->Clone();
}

void AIController::SetConditionParameter(const std::string& key, VisualCondition condition) {
    MakeCopies();
    if (VisualStateMachine* machine = StateMachine()) machine->SetConditionParameter(key, std::move(condition));
}

void AIController::OnCreate() {
    MakeCopies();
    VisualStateMachine* machine = StateMachine();
    if (!machine) {
        engine::Log::Error("State Machine is Null");
        return;
    }
    IAIMethodClass* methods = nullptr;
    // The loop does not stop at a match, so the last component with a matching class name is used.
    for (const auto& component : Object().Components())
        if (auto* candidate = dynamic_cast<IAIMethodClass*>(component.get());
            candidate && candidate->AIClassName() == machine->classRef)
            methods = candidate;
    if (!methods) {
        engine::Log::Error("AI Controller is missing AI State Machine class: {}", machine->classRef);
        return;
    }
    machine->SetConditionsFromTransitions();
    SetStateMethods(*methods);
}

void AIController::SetStateMethods(IAIMethodClass& methods) {
    const auto& tagged = methods.AIMethodTags();
    const engine::Ref<engine::Component> owner(dynamic_cast<engine::Component*>(&methods));
    for (const auto& state : StateMachine()->VisualTransitions().States()) {
        const std::pair<int, const std::string*> choices[] = {{state->enterMethod, &state->currentEnterName},
                                                              {state->exitMethod, &state->currentExitName},
                                                              {state->tickMethod, &state->currentTickName}};
        // A negative index means the slot is unused. All three slots of a state are checked before
        // any is connected; a missing method ends the binding there, with earlier states connected
        // and this one and later ones not.
        for (const auto& [index, name] : choices)
            if (index >= 0 && !tagged.contains(*name)) {
                engine::Log::Error("{} state doesn't have same method with class: {}", state->name,
                                   StateMachine()->classRef);
                return;
            }
        engine::Event<>* events[] = {&state->EnterEvent, &state->ExitEvent, &state->TickEvent};
        for (int i = 0; i < 3; ++i) {
            if (choices[i].first < 0) continue;
            const std::string method = *choices[i].second;
            events[i]->Subscribe(this, [owner, &methods, method] {
                // The methods object is captured by reference, so the handler tests the
                // component's Ref before touching it.
                if (!owner) return;
                const auto& table = methods.AIMethods();
                // The name is resolved each time the event is raised, so the table's content at
                // that moment decides what runs.
                const auto found = table.find(method);
                if (found == table.end())
                    throw std::runtime_error(
                        fmt::format("Component:{} does not have the method: {}", owner->Object().name, method));
                found->second();
            });
        }
    }
}

void AIController::InitAI() {
    // Without a machine the flag stays false, so a later call can still succeed.
    if (_aiInitialized || !StateMachine()) return;
    StateMachine()->RegisterStates();
    _aiInitialized = true;
}

void AIController::OnUpdate() {
    if (AIEnabled && _aiInitialized) StateMachine()->Tick();
}

}  // namespace framework
