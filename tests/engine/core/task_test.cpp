/*
 * Runs coroutines, waits and events against a stepped clock and checks when they resume, stop or
 * fail. A task starts running as soon as it is called and continues during later steps. One
 * written as a component's member ends with that component, and whatever awaits it is cancelled.
 * The event test changes the subscriber list, and finally destroys the event itself, from inside
 * its own handlers.
 */
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;

struct Ticker : Component {
    // The pointer is taken by value, so the coroutine holds a share of it. The use count thus
    // tells whether the coroutine has been freed.
    Task<> Tick(std::shared_ptr<int> ticks) {
        while (true) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    // Hiding the object does not cut the code off at once: it runs on to the next wait and is not
    // resumed from there.
    Task<> HideSelf(std::shared_ptr<int> reached) {
        Object().SetActive(false);
        *reached = 1;
        co_await NextFrame();
        *reached = 2;
    }
};

Task<double> TimeAfter(Wait wait) {
    co_await wait;
    co_return Time::Real();
}

Task<int> Doubled(Task<int> number) {
    co_return 2 * co_await number;
}

Task<> Relay(Task<> task) {
    co_await task;
}

Task<int> FailLater() {
    // Waiting first makes the failure arrive after the caller already holds the task.
    co_await NextFrame();
    throw std::runtime_error("late failure");
}

TEST_F(TaskTest, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Time::SetScale(0.5f);
    const auto game = TimeAfter(Seconds(1));
    const auto real = TimeAfter(RealSeconds(1));
    const auto instant = TimeAfter(Seconds(0));
    // At half scale one game second takes two real ones, so three seconds cover both waits. A wait
    // of zero still ends at the next frame, after 1/60 second.
    StepSeconds(3);
    EXPECT_NEAR(game.Result(), 2, 1e-3);
    EXPECT_NEAR(real.Result(), 1, 1e-3);
    EXPECT_NEAR(instant.Result(), 1.0 / 60, 1e-3);
}

TEST_F(TaskTest, EndsWithItsOwnerAndCancelsWhoeverAwaitsIt) {
    const auto ticks = std::make_shared<int>();
    GameObject& object = GameObject::Create("ticker");
    const auto waiter = Relay(object.Add<Ticker>().Tick(ticks));
    Step(2);
    object.Destroy();
    Step(5);
    // One tick at the call, two from the steps, and one more in the step after Destroy, which does
    // not take effect until that step.
    EXPECT_EQ(*ticks, 4);
    EXPECT_EQ(ticks.use_count(), 1) << "the coroutine was not freed";
    EXPECT_THROW(waiter.Result(), TaskCanceled);
}

TEST_F(TaskTest, HidingStopsRoutinesButNotDelayedCalls) {
    const auto reached = std::make_shared<int>();
    auto& ticker = GameObject::Create("ticker").Add<Ticker>();
    // The amounts 1, 10 and 100 show which calls ran. The first fires although the object is
    // hidden, the second was disconnected, and the third was due after the object's destruction.
    int calls = 0;
    CallAfter(&ticker, 0.5, [&] { ++calls; });
    CallAfter(&ticker, 0.5, [&] { calls += 10; }).Disconnect();
    CallAfter(&ticker, 2, [&] { calls += 100; });
    ticker.HideSelf(reached);
    StepSeconds(1);
    ticker.Object().Destroy();
    StepSeconds(2);
    EXPECT_EQ(*reached, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, FailureGoesToTheAwaiterOrElseIsCounted) {
    const auto awaited = Doubled(FailLater());
    // Nobody awaits this one. It still runs after its task is dropped, and its failure counts as
    // an error the fixture is told to expect.
    FailLater();
    Step(2);
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    expectedErrors = 1;
}

TEST_F(TaskTest, CompletionSourceKeepsItsFirstOutcomeAndCancelsWhenAbandoned) {
    const CompletionSource<int> source;
    const auto doubled = Doubled(source.GetTask());
    source.SetResult(21);
    source.SetResult(1);
    EXPECT_EQ(doubled.Result(), 42);

    // The source is a temporary that dies at the end of this statement without a result, so its
    // task can never complete and is cancelled.
    const auto abandoned = Doubled(CompletionSource<int>().GetTask());
    Step();
    EXPECT_THROW(abandoned.Result(), TaskCanceled);
}

TEST_F(TaskTest, CancellationCutsAWaitShort) {
    const Cancellation cancellation;
    const auto task = TimeAfter(Seconds(100).With(cancellation));
    cancellation.Cancel();
    Step();
    EXPECT_THROW(task.Result(), TaskCanceled);
}

TEST_F(TaskTest, EventSurvivesJoiningLeavingAndDestructionWhileRaised) {
    auto event = std::make_unique<Event<>>();
    auto shortLived = std::make_unique<Owner>();
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled in once the
    // second handler is subscribed.
    Connection second;
    event->Subscribe(this, [&] {
        calls.push_back(1);
        second.Disconnect();
        shortLived.reset();
        // Handlers added during a raise must wait for the next one, so no -1 may appear. Adding
        // twenty also makes the list grow while it is being walked.
        for (int i = 0; i < 20; ++i) event->Subscribe(this, [&] { calls.push_back(-1); });
    });
    second = event->Subscribe(this, [&] { calls.push_back(2); });
    event->Subscribe(shortLived.get(), [&] { calls.push_back(3); });
    event->Subscribe(this, [&] {
        // Destroys the event during its own raise. The running handler must outlive it, since the
        // next line still uses a captured reference, and the fifth handler must not be called.
        event.reset();
        calls.push_back(4);
    });
    event->Subscribe(this, [&] { calls.push_back(5); });
    event->Raise();
    EXPECT_THAT(calls, ElementsAre(1, 4));
}

}  // namespace
}  // namespace test
