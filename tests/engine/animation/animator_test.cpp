/*
 * Plays small hand-made clips through an Animator and checks the pose, weights, events and state
 * name that come out. The tests share one rig, built afresh in each: clips hold curves, states
 * name clips, and the controller ties the states to the animator. A test starts a state, advances
 * time with Step or StepSeconds, and then reads the model's transform. The expected numbers follow
 * from the curves chosen in the rig, so a change to a clip there changes the arithmetic in several
 * tests.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using AnimatorTest = EngineTest;

constexpr float Near = 1e-3f;

std::shared_ptr<AnimationClip> Clip(std::string name, std::vector<AnimationCurve> curves, bool isLooping = false) {
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), std::move(curves), isLooping});
}

// A constant curve still has a length, which gives the clip its duration: by default the value is
// held from 0 to 1 second.
AnimationCurve Held(AnimatedProperty property, int axis, float value, float seconds = 1, std::string target = "model") {
    return {std::move(target), property, axis, Curve::Constant(0, seconds, value)};
}

/// A ball whose model can stand, lean or spin, on a root whose number a clip can pulse.
class Ball {
public:
    // The members below have initialisers that run before this body, so the animator already
    // exists when the controller is handed to it.
    Ball() {
        auto controller = std::make_shared<AnimatorController>();
        controller->clips = {
            Clip("Stand", {Held(AnimatedProperty::Position, 0, 0), Held(AnimatedProperty::Rotation, 1, 0)}),
            Clip("Lean", {Held(AnimatedProperty::Position, 0, 10), Held(AnimatedProperty::Rotation, 1, 90)}),
            Clip("Spin", {{"model", AnimatedProperty::Rotation, 1, Curve::Linear(0, 0, 1, 360)}}, true),
            Clip("Pulse", {{"", AnimatedProperty::Float, 0, Curve::Linear(0, 1, 0.5f, 2)}}),
        };
        // The 2 after Spin is the state's speed: the one-second clip goes round in half a second.
        // States and clips are matched by name, so Hit plays Lean.
        controller->states = {{"Idle", "Stand"}, {"Hit", "Lean"}, {"Spin", "Spin", 2}, {"Pulse", "Pulse"}};
        controller->defaultState = "Idle";
        animator.controller = controller;
    }

    // Declaration order matters here, because model and animator are both made from root and
    // members are initialised from top to bottom.
    GameObject& root = GameObject::Create("ball");
    GameObject& model = root.AddChild("model");
    Animator& animator = root.Add<Animator>();
};

TEST_F(AnimatorTest, CrossFadeWeighsTheStatesByTheShareOfTheFadeThatHasRun) {
    Ball ball;
    Step();
    ball.animator.CrossFade("Hit", 1);
    StepSeconds(0.5);
    EXPECT_TRUE(ball.animator.IsInTransition());
    EXPECT_NEAR(ball.animator.Weight("Idle"), 0.5f, Near);
    EXPECT_NEAR(ball.animator.Weight("Hit"), 0.5f, Near);
    EXPECT_NEAR(ball.model.LocalPosition().x, 5, Near);
    EXPECT_NEAR(ball.model.LocalEulerAngles().y, 45, 0.01f);

    // This fade starts while the first is half done, at Idle 0.5 and Hit 0.5. Halfway through it
    // that blend counts for half and Idle for the other half: Idle is 0.5 * 0.5 + 0.5 = 0.75 and
    // Hit is 0.5 * 0.5 = 0.25.
    ball.animator.CrossFade("Idle", 1);
    StepSeconds(0.5);
    EXPECT_NEAR(ball.animator.Weight("Idle"), 0.75f, Near) << "the new state takes over from the blend as it stood";
    EXPECT_NEAR(ball.animator.Weight("Hit"), 0.25f, Near);
    StepSeconds(0.5);
    EXPECT_FALSE(ball.animator.IsInTransition());
    EXPECT_EQ(ball.animator.StateName(), "Idle");
    EXPECT_NEAR(ball.model.LocalPosition().x, 0, Near);
}

TEST_F(AnimatorTest, EndEventComesOnceForAClipThatPlaysOnceAndEveryRoundOfALoop) {
    Ball ball;
    std::vector<std::string> ends;
    ball.animator.OnStateEnd.Subscribe(this, [&](std::string_view state) { ends.emplace_back(state); });
    ball.animator.Play("Hit");
    // Three seconds is three times the length of Lean, so an end event repeated by mistake would
    // show up in the list.
    StepSeconds(3);
    ball.animator.Play("Spin");
    StepSeconds(0.25);
    EXPECT_NEAR(ball.model.LocalEulerAngles().y, 180, 0.01f) << "the state plays at twice the clip's speed";
    // Spin has now run 1.55 seconds at half a second a round, so rounds ended at 0.5, 1.0 and 1.5.
    // The spare 0.05 keeps the count clear of frame rounding.
    StepSeconds(1.3);
    EXPECT_THAT(ends, ElementsAre("Hit", "Spin", "Spin", "Spin"));
}

TEST_F(AnimatorTest, OverrideReplacesAClipByNameEvenWhilePlaying) {
    Ball ball;
    ball.animator.Play("Hit");
    Step();
    ball.animator.OverrideClip("Lean", Clip("Duck", {Held(AnimatedProperty::Scale, 1, 0.5f)}));
    Step();
    EXPECT_EQ(ball.model.LocalScale(), Vec3(1, 0.5f, 1));
    EXPECT_EQ(ball.animator.StateName(), "Hit");
    // A null clip lifts the override, and Lean moves the model to x = 10 again. Lean has no scale
    // curve, so the scale set next must survive the step.
    ball.animator.OverrideClip("Lean", nullptr);
    ball.model.SetLocalScale(3);
    Step();
    EXPECT_NEAR(ball.model.LocalPosition().x, 10, Near);
    EXPECT_EQ(ball.model.LocalScale(), Vec3(3)) << "what no playing clip animates is left alone";

    ball.animator.controller = std::make_shared<AnimatorController>(AnimatorController{.states = {{"Other"}}});
    Step();
    EXPECT_EQ(ball.animator.StateName(), "Other") << "a new controller starts from its default state";
}

TEST_F(AnimatorTest, FloatsGoToTheirSettersAndADisabledAnimatorWritesNothing) {
    Ball ball;
    float pulse = 0;
    ball.animator.BindFloat("", [&](float value) { pulse = value; });
    ball.animator.Play("Pulse", 0.5f);
    Step();
    // The start is a share of the clip's length: half of 0.5 seconds is 0.25, where the curve
    // reads 1.5. One frame of 1/60 second then adds its slope of 2 per second.
    EXPECT_NEAR(pulse, 1.5f + 1.0f / 60 * 2, Near);
    ball.animator.Play("Hit");
    // Disabling comes before any step, so Hit never gets to write its x of 10.
    ball.animator.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(ball.model.LocalPosition(), Vec3(0));
    ball.animator.SetEnabled(true);
    EXPECT_EQ(ball.animator.StateName(), "Idle") << "enabling starts again from the default state";
    // An unknown name leaves the current state playing and logs one line.
    ball.animator.Play("Missing");
    EXPECT_EQ(ball.animator.StateName(), "Idle");
    EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("no state Missing")));
}

}  // namespace
}  // namespace test
