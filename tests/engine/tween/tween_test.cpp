/*
 * Checks tweens over stepped time: eases, delays, loops, kill and completion, ownership, pausing,
 * jumps, shakes and the coroutine form. A test starts a tween on an object or a setter, steps to a
 * moment whose value can be worked out by hand, and compares. Callbacks and awaiting coroutines
 * write into note lists, which lets the tests check the order of events as well as their number.
 * Many lambdas capture locals by reference, so their tweens have to be over or killed before those
 * locals go.
 */
#include "engine/tween/shake.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using TweenTest = EngineTest;

constexpr float Near = 1e-4f;

struct EaseCase {
    Ease ease;
    float progress;
    float value;
};

TEST(EaseTest, KeyPointsOfTheCommonEases) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.08770f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& [ease, progress, value] : cases)
        EXPECT_NEAR(EaseValue(ease, progress), value, Near) << static_cast<int>(ease) << " at " << progress;
    // Walks the enum by number, so it covers each ease up to InOutFlash. One added after that
    // value would not be checked.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(ease), 0), 0, Near) << ease;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(ease), 1), 1, Near) << ease;
    }
}

// The scale is changed to 2 during the delay, and the tween must start from there. At 1 s it is
// half-way through its own second, where out-quad gives 0.75, so the scale is 2 + (3 - 2) * 0.75 =
// 2.75.
TEST_F(TweenTest, EasesOutQuadByDefaultFromThePoseAtTheEndOfTheDelay) {
    GameObject& object = GameObject::Create("ball");
    const Tween tween = ScaleTo(object, Vec3(3), 1).SetDelay(0.5f);
    float curved = 0;
    TweenValue<float>(this, 0, 10, 1, [&](float value) { curved = value; }).SetEase(Curve::Linear(0, 0, 1, 2));
    // The curve rises to 2 over one second, so at 0.25 s it gives 0.5, and the value is 5 out of
    // 10.
    StepSeconds(0.25);
    EXPECT_NEAR(curved, 5, Near) << "a curve gives the eased progress";
    object.SetLocalScale(2);
    StepSeconds(0.75);
    EXPECT_NEAR(object.LocalScale().x, 2 + 0.75f, Near) << "half-way with out-quad, from the scale at the start";
    StepSeconds(0.5);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_FALSE(tween.IsActive());
}

struct LoopCase {
    int loops;
    LoopType type;
    double at;
    float valueThen;
    float finalValue;
};

// A yoyo runs every second round backwards: at 1.25 s it is a quarter of the way back, at 0.75.
// Two rounds end at 0 and three at 1. At 9.25 s the tenth round is running, which is a backward
// one.
TEST_F(TweenTest, LoopsRestartOrRunBackAndEndWhereTheLastRoundDoes) {
    const LoopCase cases[] = {
        {2, LoopType::Restart, 1.25, 0.25f, 1},
        {2, LoopType::Yoyo, 1.25, 0.75f, 0},
        {3, LoopType::Yoyo, 2.25, 0.25f, 1},
        {Tween::Forever, LoopType::Yoyo, 9.25, 0.75f, 0.75f},
    };
    for (const LoopCase& loop : cases) {
        float value = -1;
        int completions = 0;
        const Tween tween = TweenValue<float>(this, 0, 1, 1, [&](float v) { value = v; })
                                .SetEase(Ease::Linear)
                                .SetLoops(loop.loops, loop.type)
                                .OnComplete([&] { ++completions; });
        StepSeconds(loop.at);
        EXPECT_NEAR(value, loop.valueThen, Near) << loop.loops;
        EXPECT_EQ(tween.CompletedLoops(), static_cast<int>(loop.at));
        // Stepping the full number of rounds again goes well past the end, so a second completion
        // would be noticed. An endless tween has no end to step to.
        StepSeconds(loop.loops == Tween::Forever ? 0 : loop.loops);
        EXPECT_NEAR(value, loop.finalValue, Near) << loop.loops;
        EXPECT_EQ(completions, loop.loops == Tween::Forever ? 0 : 1);
        // The setter writes to a local of this loop pass, so the endless tween has to stop before
        // the pass ends.
        tween.Kill();
    }
}

// Waits for a tween's completion and records which way it ended: a tween that is killed without
// completing reaches the waiter as TaskCanceled. The list is held by pointer and must outlive the
// wait.
Task<> Notes(Task<> completion, std::vector<std::string>* notes) {
    try {
        co_await completion;
        notes->emplace_back("awaited");
    } catch (const TaskCanceled&) {
        notes->emplace_back("canceled");
    }
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    for (const bool complete : {false, true}) {
        std::vector<std::string> notes;
        GameObject& object = GameObject::Create("ball");
        const Tween tween = MoveTo(object, Vec3(10, 0, 0), 1)
                                .SetEase(Ease::Linear)
                                .OnComplete([&] { notes.emplace_back("complete"); })
                                .OnKill([&] { notes.emplace_back("kill"); });
        Notes(tween.Completion(), &notes);
        StepSeconds(0.5);
        tween.Kill(complete);
        // The second kill must do nothing; otherwise the notes would hold a second "kill".
        tween.Kill(complete);
        StepSeconds(1);
        if (complete) {
            EXPECT_EQ(object.Position().x, 10);
            // The order matters: the complete callback runs first, then the kill callback, and the
            // waiting coroutine goes on after both.
            EXPECT_THAT(notes, ElementsAre("complete", "kill", "awaited"));
        } else {
            EXPECT_NEAR(object.Position().x, 5, Near);
            EXPECT_THAT(notes, ElementsAre("kill", "canceled"));
        }
    }
}

TEST_F(TweenTest, SetterMayKillItsOwnTween) {
    std::vector<float> values;
    int kills = 0;
    // Declared before it is assigned so that the setter can capture it by reference and reach the
    // tween's handle once it runs.
    Tween tween;
    tween = TweenValue<float>(this, 0, 1, 1,
                              [&](float value) {
                                  values.push_back(value);
                                  if (value > 0.5f) tween.Kill();
                              })
                .SetEase(Ease::Linear)
                .OnKill([&] { ++kills; });
    StepSeconds(2);
    EXPECT_GT(values.back(), 0.5f);
    // The setter is not called again after the kill, so the last value is the first one past 0.5,
    // within a frame of it.
    EXPECT_LT(values.back(), 0.6f);
    EXPECT_EQ(kills, 1);
}

// An empty component, there to be the owner whose death or hiding stops a tween.
struct Holder : Component {};

// Three ways to lose a tween: the owner of a value tween dies, the target of a move dies, and the
// owner set for a scale dies while its target lives on.
TEST_F(TweenTest, TweenWhoseOwnerOrTargetDiesTouchesNothing) {
    std::vector<std::string> notes;
    auto& owner = GameObject::Create("owner").Add<Holder>();
    auto* seen = &notes;
    TweenValue<float>(&owner, 0, 1, 1, [seen](float) { seen->emplace_back("step"); }).OnKill([seen] {
        seen->emplace_back("kill");
    });
    GameObject& target = GameObject::Create("target");
    Notes(MoveTo(target, Vec3(1), 1).OnComplete([seen] { seen->emplace_back("complete"); }).Completion(), &notes);
    GameObject& watched = GameObject::Create("watched");
    ScaleTo(watched, Vec3(2), 1).SetOwner(&owner);

    StepSeconds(0.5);
    EXPECT_EQ(ActiveTweenCount(), 3);
    owner.Object().Destroy();
    target.Destroy();
    // Destroyed objects go at the end of a frame, so this step carries the deaths out. Notes made
    // up to then are cleared below, and after that just the waiter's cancellation may arrive.
    Step();
    const Vec3 scale = watched.LocalScale();
    notes.clear();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("canceled"));
    EXPECT_EQ(watched.LocalScale(), scale);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

// With a time scale of 0 game time stands still, so only the tween set to real time gets through
// its second.
TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    GameObject& paused = GameObject::Create("paused");
    GameObject& real = GameObject::Create("real");
    MoveLocalTo(paused, Vec3(1), 1);
    MoveLocalTo(real, Vec3(1), 1).SetRealTime();
    StepSeconds(1.5);
    EXPECT_EQ(paused.LocalPosition(), Vec3(0));
    EXPECT_EQ(real.LocalPosition(), Vec3(1));
}

TEST_F(TweenTest, PopKilledMidWaySnapsBackBeforePoppingAgain) {
    GameObject& label = GameObject::Create("label");
    Tween impulse;
    Tween recovery;
    // The order is needed. Killing the impulse starts the recovery through OnKill, and completing
    // that recovery at once puts the scale back to 1 before the next impulse reads its start. On
    // the first call both handles are still empty, and the calls must do nothing.
    const auto pop = [&] {
        impulse.Kill();
        recovery.Complete();
        impulse = ScaleTo(label, Vec3(1.2f), 0.1f).OnKill([&] { recovery = ScaleTo(label, Vec3(1), 0.1f); });
    };
    float largest = 0;
    pop();
    for (int frame = 0; frame < 20; ++frame) {
        // Pops again while the first 0.1 s impulse is still rising.
        if (frame == 3) pop();
        Step();
        largest = std::max(largest, label.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, Near);
    // An impulse that runs to its end also fires OnKill, which starts the recovery that brings the
    // label back to 1.
    EXPECT_EQ(label.LocalScale(), Vec3(1));
}

// Two hops in one second take 0.5 s each. At 0.25 s the first is at its top, 2 high, and a quarter
// of the way at x = 1; at 0.5 s the ball touches down between the hops.
TEST_F(TweenTest, JumpsArcOverTheLineAndTurnsGoTheWholeWay) {
    GameObject& ball = GameObject::Create("ball");
    JumpTo(ball, Vec3(4, 0, 0), 2, 2, 1).SetEase(Ease::Linear);
    GameObject& wheel = GameObject::Create("wheel");
    // The start and end of a 360 degree turn are the same pose, so turning the shortest way would
    // not move at all. The 180 degrees at half time show that it goes round.
    RotateLocalBy(wheel, Vec3(0, 360, 0), 1).SetEase(Ease::Linear);
    StepSeconds(0.25);
    EXPECT_NEAR(ball.Position().x, 1, Near);
    EXPECT_NEAR(ball.Position().y, 2, Near) << "the top of the first hop";
    StepSeconds(0.25);
    EXPECT_NEAR(ball.Position().y, 0, Near);
    EXPECT_NEAR(wheel.LocalEulerAngles().y, 180, 0.01f);
    StepSeconds(0.5);
    EXPECT_EQ(ball.Position(), Vec3(4, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(wheel.LocalRotation(), NoRotation)), 1, Near) << "a whole turn";
}

TEST_F(TweenTest, PunchesAndShakesMoveAndComeBackToRest) {
    using Vibrate = Tween (*)(GameObject&, Vec3, float);
    // Punches take the strength first and shakes the duration, so the lambdas bring both into one
    // signature. They capture nothing, which is what lets them convert to plain function pointers.
    const Vibrate vibrations[] = {
        [](GameObject& o, Vec3 s, float d) { return PunchPosition(o, s, d); },
        [](GameObject& o, Vec3 s, float d) { return PunchRotation(o, s, d); },
        [](GameObject& o, Vec3 s, float d) { return PunchScale(o, s, d); },
        [](GameObject& o, Vec3 s, float d) { return ShakePosition(o, d, s); },
        [](GameObject& o, Vec3 s, float d) { return ShakeRotation(o, d, s); },
        [](GameObject& o, Vec3 s, float d) { return ShakeScale(o, d, s); },
    };
    for (const Vibrate vibrate : vibrations) {
        GameObject& object = GameObject::Create("shaken");
        // The rest pose differs from the default in position, rotation and scale, so coming back
        // to zero or to scale 1 instead of to this pose would be caught.
        object.SetLocalPosition({1, 2, 3}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale(2);
        const Mat4 rest = object.WorldMatrix();
        vibrate(object, Vec3(0.5f), 1);
        bool moved = false;
        float farthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            // Comparing the whole matrix notices a change of position, rotation or scale alike, so
            // one check serves all six.
            moved = moved || object.WorldMatrix() != rest;
            farthest = std::max(farthest, glm::distance(object.LocalPosition(), Vec3(1, 2, 3)));
        }
        EXPECT_TRUE(moved);
        // The object may stray no further than the length of the strength vector, about 0.87 for
        // 0.5 on each axis.
        EXPECT_LE(farthest, glm::length(Vec3(0.5f)) + Near);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(object.WorldMatrix()[column][row], rest[column][row], Near);
    }
}

TEST_F(TweenTest, ARoutineDrivesEachFrameWithItsShareAndEndsOnOne) {
    auto& owner = GameObject::Create("owner").Add<Holder>();
    // A frame has to pass first so that Time::Delta gives a real frame length, from which the
    // four-frame duration is made.
    Step();
    std::vector<float> shares;
    const float frame = Time::Delta();
    const Task<> routine =
        TweenRoutine(owner, &owner, 4 * frame, frame, [&shares](float share) { shares.push_back(share); });
    EXPECT_THAT(shares, ElementsAre(0.25f)) << "the frame it starts in already carries its share";
    // Two more steps bring the shares to three, 0.75 of the way, so the routine still runs; the
    // next step gives the share of 1 and ends it.
    Step(2);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_TRUE(routine.IsDone());
    ASSERT_EQ(shares.size(), 4u);
    for (std::size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], 0.25f * (i + 1), Near) << i;
    routine.Result();
}

// The two endings differ. Hiding the owner stops the routine and its tween, while the death of the
// target lets the routine return normally, before its share has reached 1.
TEST_F(TweenTest, ARoutineStopsWithItsHiddenOwnerAndEndsEarlyWithItsTarget) {
    auto& owner = GameObject::Create("owner").Add<Holder>();
    GameObject& target = GameObject::Create("target");
    int drives = 0;
    const Task<> hidden = TweenRoutine(owner, &target, 1, 0, [&drives](float) { ++drives; });
    Step();
    owner.Object().SetActive(false);
    // Read after the hiding with no frame between, so any drive in the next five frames would
    // show.
    const int before = drives;
    Step(5);
    EXPECT_EQ(drives, before);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_EQ(ActiveTweenCount(), 0) << "its tween stopped with it";

    auto& other = GameObject::Create("other").Add<Holder>();
    float last = 0;
    const Task<> orphaned = TweenRoutine(other, &target, 1, 0, [&last](float share) { last = share; });
    Step(3);
    target.Destroy();
    Step(3);  // gone at the end of the first, and the routine hears of it two frames on
    EXPECT_TRUE(orphaned.IsDone());
    orphaned.Result();  // returned, neither stopped nor failed
    EXPECT_LT(last, 1);
}

}  // namespace
}  // namespace test
