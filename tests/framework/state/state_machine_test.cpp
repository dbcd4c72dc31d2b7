/*
 * Covers the generic state machine and the handlers that hold the game and loading states. Probe
 * states write each enter, exit and tick into one shared list, so a test can compare the exact
 * order of calls. The machine is filled either through a transition table class or by adding
 * transitions directly. The last test follows the notifications that go out with every state
 * change.
 */
#include "framework/state/game_state.h"
#include "framework/state/state_machine.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::IState;
using framework::StateMachine;

// Shared by all probes in this file, so each test that uses them clears it first.
std::vector<std::string> calls;

// The letter is a template argument, so each probe is a type of its own and its entries read like
// "a enter".
template <char Name>
struct Probe : IState {
    void OnEnter() override { calls.push_back(std::string(1, Name) + " enter"); }
    void OnExit() override { calls.push_back(std::string(1, Name) + " exit"); }
    void Tick() override { calls.push_back(std::string(1, Name) + " tick"); }
};
using A = Probe<'a'>;
using B = Probe<'b'>;
using C = Probe<'c'>;

struct Context {
    bool toB = false;
};

// InitStatesObjects has to run before the other overrides, since both states are null until then
// and the default state and the transitions are taken from them.
class Table : public framework::BaseTransitions<Context> {
public:
    using BaseTransitions::BaseTransitions;
    std::shared_ptr<IState> a, b;

protected:
    void InitStatesObjects() override {
        a = std::make_shared<A>();
        b = std::make_shared<B>();
    }
    std::shared_ptr<IState> GetDefaultState() override { return a; }
    void DefineTransitions() override {
        // Context here is the inherited member of that name, not the struct. It refers to the
        // test's own object, so setting toB after the table was made is seen at the next tick, and
        // that object must outlive the table.
        AddTransition(a, b, [this] { return Context.toB; });
    }
    void DefineAnyTransitions() override {}
};

TEST(StateMachineTest, TableEntersItsDefaultThenTransitionExitEnterAndTickRunInOneTick) {
    calls.clear();
    Context context;
    StateMachine machine;
    const auto table = framework::MakeTransitions<Table>(context);
    framework::StateMachineExtension::RegisterStates(machine, *table);
    machine.Tick();
    context.toB = true;
    machine.Tick();
    // Setting the state that is already current adds no entry: b is neither left nor entered
    // again.
    machine.SetState(table->b);
    EXPECT_THAT(calls, testing::ElementsAre("a enter", "a tick", "a exit", "b enter", "b tick"));
}

TEST(StateMachineTest, AnyTransitionsComeFirstAndFirstAddedWins) {
    calls.clear();
    StateMachine machine;
    auto a = std::make_shared<A>();
    auto b = std::make_shared<B>();
    auto c = std::make_shared<C>();
    int evaluated = 0;
    // Both conditions out of a are true, but evaluated ends at 1: the first match ends the search
    // and the second condition is not even asked.
    machine.AddTransition(a, b, [&] { return ++evaluated, true; });
    machine.AddTransition(a, c, [&] { return ++evaluated, true; });
    machine.AddAnyTransition(a, [] { return false; });
    machine.SetState(a);
    machine.Tick();
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(machine.CurrentState(), b.get());

    // An any-transition to the current state holds it there without leaving or entering.
    machine.AddAnyTransition(b, [] { return true; });
    calls.clear();
    machine.Tick();
    machine.Tick();
    EXPECT_THAT(calls, testing::ElementsAre("b tick", "b tick"));
}

TEST(StateMachineTest, FirstRegisteredIgnorePredicatesOfAPairWinAndAreAskedAtEachTransition) {
    calls.clear();
    StateMachine machine;
    auto a = std::make_shared<A>();
    auto b = std::make_shared<B>();
    bool skipExit = false;
    // The fourth argument decides whether the exit of the old state is skipped and the fifth
    // whether the enter of the new one is. The conditions are false because the test changes state
    // through SetState, which honours the skip predicates all the same.
    machine.AddTransition(a, b, [] { return false; }, [&] { return skipExit; });
    // A second registration for the same pair. Its enter predicate would suppress "b enter", but
    // that entry still appears because the first registration wins.
    machine.AddTransition(a, b, [] { return false; }, [] { return false; }, [] { return true; });
    machine.SetState(a);
    // Changed after registration, so "a exit" is missing only if the predicate is asked at the
    // moment of the transition.
    skipExit = true;
    machine.SetState(b);
    machine.SetState(b);
    EXPECT_THAT(calls, testing::ElementsAre("a enter", "b enter"));
}

using GameStateTest = EngineTest;

TEST_F(GameStateTest, EveryChangeIsToldAndRecordsThePreviousState) {
    EXPECT_EQ(framework::GameStateHandler::Instance(), nullptr);
    auto& handler = GameObject::Create("state").Add<framework::GameStateHandler>();
    EXPECT_EQ(framework::GameStateHandler::Instance(), &handler);
    std::vector<framework::GameState> told;
    handler.OnGameStateChanged.Subscribe(this, [&](framework::GameState state) { told.push_back(state); });
    handler.ChangeGameState(framework::GameState::Bonus);
    handler.ChangeGameState(framework::GameState::Paused);
    handler.ChangeGameState(handler.PreviousState());
    EXPECT_EQ(handler.CurrentState(), framework::GameState::Bonus);
    handler.ChangeGameState(framework::GameState::Paused);
    // Repeating the current state still notifies, which makes five notifications for five calls,
    // and it overwrites the previous state with Paused.
    handler.ChangeGameState(framework::GameState::Paused);
    EXPECT_EQ(handler.PreviousState(), framework::GameState::Paused);
    EXPECT_EQ(told.size(), 5u);

    int loadingTold = 0;
    framework::LoadingStateHandler::OnLoadingStatusChanged().Subscribe(this, [&](bool) { ++loadingTold; });
    framework::LoadingStateHandler::ChangeLoadingStatus(true);
    // The loading status behaves the same way: an unchanged value is announced again, hence two
    // notifications.
    framework::LoadingStateHandler::ChangeLoadingStatus(true);
    EXPECT_EQ(loadingTold, 2);
    EXPECT_TRUE(framework::LoadingStateHandler::InLoadingScreen());
}

}  // namespace
}  // namespace test
