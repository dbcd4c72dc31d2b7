/*
 * Runs tweens, an animator in transition, state-driven cameras and a looping sound together, and
 * checks that sixty further frames make no heap allocation. Everything is set up and stepped
 * first, so that the count taken afterwards covers steady running alone.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/state_driven_camera.h"
#include "engine/tween/shake.h"
#include "engine/tween/tweens.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace test {
namespace {

using SteadyFrameTest = EngineTest;

TEST_F(SteadyFrameTest, TweensAnimatorsCamerasAndSoundsAllocateNothingOnceRunning) {
    if (!Allocations::AreCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    GameObject& ball = GameObject::Create("ball");
    GameObject& model = ball.AddChild("model");
    MoveTo(ball, {0, 0, 1000}, 100).SetEase(Ease::Linear);
    ShakeScale(model, 1, Vec3(0.2f)).SetLoops(Tween::Forever, LoopType::Yoyo);
    float glow = 0;
    TweenValue<Color>(this, Black, White, 0.5f, [&](Color color) { glow = color.r; }).SetLoops(Tween::Forever);

    auto controller = std::make_shared<AnimatorController>();
    controller->clips = {std::make_shared<AnimationClip>(
        AnimationClip{"Spin", {{"model", AnimatedProperty::Rotation, 1, Curve::Linear(0, 0, 1, 360)}}, true})};
    controller->states = {{"Idle", ""}, {"Spin", "Spin"}};
    auto& animator = ball.Add<Animator>();
    animator.controller = controller;

    GameObject& rig = GameObject::Create("rig");
    auto& group = rig.Add<StateDrivenCamera>();
    group.follow = &ball;
    group.lookAt = &ball;
    group.animatedTarget = &animator;
    for (const char* state : {"Idle", "Spin"}) {
        auto& camera = rig.AddChild(state).Add<VirtualCamera>();
        group.instructions.push_back({state, &camera});
    }
    GameObject::Create("render camera").Add<CameraBrain>();

    auto& speaker = ball.Add<AudioSource>();
    speaker.clip = Signal().Add({.duration = 0.5f}).ToClip("hum");
    speaker.SetLoop(true);
    speaker.Play();

    Step(3);
    // The fade lasts 100 s so that it is still under way for every counted frame. The Step after
    // it lets the transition begin before the count is read.
    animator.CrossFade("Spin", 100);
    Step();
    const auto before = Allocations::Count();
    // A counter stuck at 0 would make the comparison below pass without proving anything.
    EXPECT_GT(before, 0) << "the count runs";
    Step(60);
    EXPECT_EQ(Allocations::Count(), before);
    // These last checks show that the parts were really running, since idle ones would allocate
    // nothing either.
    EXPECT_GT(ball.Position().z, 0);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(speaker.IsPlaying());
}

}  // namespace
}  // namespace test
