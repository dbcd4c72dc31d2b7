/*
 * Checks how an AIController binds a visual state graph to the methods of a component on the same
 * object and then runs it. The helpers assemble a three-state graph whose states name Walker
 * methods, and Build puts walker and controller together. Conditions are registered by name before
 * InitAI, which does the binding; after that, steps evaluate transitions and ticks. The walker's
 * call log shows the order in which the controller acted.
 */
#include "framework/camera/visual_state_machine.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::AIController;

/// Logs the methods that the graph calls.
class Walker : public Component, public framework::IAIMethodClass {
public:
    std::vector<std::string> calls;

    std::string_view AIClassName() const override { return "Walker"; }
    // Fills the map on the first call and returns the same one afterwards. The stored functions
    // capture this, so they are valid only while the walker lives at the same address.
    const std::map<std::string, std::function<void()>, std::less<>>& AIMethods() override {
        if (_methods.empty())
            for (const char* name : {"Walk", "Run", "Jump", "Hidden"})
                _methods[name] = [this, name] { calls.emplace_back(name); };
        return _methods;
    }
    const std::set<std::string, std::less<>>& AIMethodTags() override { return _tags; }

private:
    std::map<std::string, std::function<void()>, std::less<>> _methods;
    // Hidden is left out although AIMethods offers it, which gives a test a method that exists but
    // carries no tag.
    std::set<std::string, std::less<>> _tags{"Walk", "Run", "Jump"};
};

std::shared_ptr<framework::BaseState> State(std::string name, std::string enter, std::string tick = "") {
    auto state = std::make_shared<framework::BaseState>();
    state->name = std::move(name);
    // The emptiness test has to come before the move in the next line, since a moved-from string
    // has no dependable content. An empty name gives index -1, meaning no method.
    state->enterMethod = enter.empty() ? -1 : 0;
    state->currentEnterName = std::move(enter);
    state->tickMethod = tick.empty() ? -1 : 0;
    state->currentTickName = std::move(tick);
    return state;
}

std::shared_ptr<framework::VisualStateMachine> Graph() {
    auto graph = std::make_shared<framework::BaseVisualTransitions>();
    graph->states = {State("walking", "Walk", "Walk"), State("running", "Run"), State("jumping", "Jump")};
    graph->conditions = {"go", "jump", "never"};
    // The numbers are source state, target state and condition index: walking goes to running on
    // "go", and running returns to walking on "never". The transitions from any state below have
    // only target and condition.
    graph->definedTransitions = {{"walk to run", 0, 1, 0}, {"run to walk", 1, 0, 2}};
    graph->anyDefinedTransitions = {{"any jump", 2, 1}, {"any run", 1, 0}};
    auto machine = std::make_shared<framework::VisualStateMachine>();
    machine->classRef = "Walker";
    machine->transitions = graph;
    return machine;
}

/// A walker and its controller on one object, created together.
std::pair<Walker&, AIController&> Build(std::shared_ptr<framework::VisualStateMachine> machine) {
    Walker* walker = nullptr;
    AIController* controller = nullptr;
    World::Get().Build([&] {
        GameObject& object = GameObject::Create("walker");
        walker = &object.Add<Walker>();
        controller = &object.Add<AIController>();
        controller->stateMachine = std::move(machine);
    });
    // Both pointers are set inside the callback, so this relies on Build having run it before
    // returning.
    return {*walker, *controller};
}

using VisualStateMachineTest = EngineTest;

TEST_F(VisualStateMachineTest, ConditionsRegisteredBeforeTheBuildDriveTheGraphAnyTransitionsFirst) {
    bool go = false;
    bool jump = false;
    auto [walker, controller] = Build(Graph());
    controller.SetConditionParameter("go", [&] { return go; });
    controller.SetConditionParameter("jump", [&] { return jump; });
    controller.InitAI();
    // Registered after InitAI, so it has no effect: although it returns true, running does not
    // fall back to walking, which would log another Walk.
    controller.SetConditionParameter("never", [] { return true; });
    Step();
    EXPECT_THAT(walker.calls, testing::ElementsAre("Walk"));
    // Until this is set, a step logs only the enter call of walking. The next step adds its tick,
    // the second Walk in the expected list.
    controller.AIEnabled = true;
    Step();
    go = true;
    Step();
    Step();
    jump = true;
    Step();
    EXPECT_THAT(walker.calls, testing::ElementsAre("Walk", "Walk", "Run", "Jump"));
    // The asset itself keeps its own states untouched.
    EXPECT_FALSE(controller.stateMachine->transitions->states[0]->EnterEvent.HasSubscribers());
}

TEST_F(VisualStateMachineTest, UntaggedMethodStopsTheBindingAtThatState) {
    auto machine = Graph();
    // States are bound in list order. Walking succeeds, running fails on the untagged method, and
    // jumping is not reached, so even the default state 2 calls nothing on entry.
    machine->transitions->states[1] = State("running", "Hidden");
    machine->transitions->defaultState = 2;
    auto [walker, controller] = Build(machine);
    controller.InitAI();
    EXPECT_TRUE(walker.calls.empty());
    EXPECT_THAT(logLines, testing::Contains("running state doesn't have same method with class: Walker"));
}

}  // namespace
}  // namespace test
