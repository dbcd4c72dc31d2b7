/*
 * Sets up virtual cameras and a CameraBrain, steps the world and reads the pose the brain gives
 * its own object. Virtual cameras only propose a pose and a lens; the brain picks one by priority
 * and blends towards it. A state-driven group is itself such a camera, choosing among its children
 * by the state of an animator. Tests that loop over cases empty the world after each round,
 * because cameras left over would compete in the next.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/state_driven_camera.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace test {
namespace {

using VirtualCameraTest = EngineTest;

constexpr float Near = 1e-3f;

VirtualCamera& Camera(std::string name, Vec3 position, int priority, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.SetPosition(position);
    auto& camera = object.Add<VirtualCamera>();
    camera.priority = priority;
    return camera;
}

// The share is how much of the new camera should show after the given seconds of a one-second
// blend.
struct BlendCase {
    BlendStyle style;
    double after;
    float share;
};

TEST_F(VirtualCameraTest, BrainBlendsFromTheLiveCameraToTheOneOfHighestPriority) {
    // Easing follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 0.5 it is
    // exactly half.
    const BlendCase cases[] = {{BlendStyle::EaseInOut, 0.5, 0.5f},
                               {BlendStyle::EaseInOut, 0.25, 0.15625f},
                               {BlendStyle::Linear, 0.25, 0.25f},
                               {BlendStyle::Cut, 0.25, 1}};
    for (const auto& [style, after, share] : cases) {
        auto& brain = GameObject::Create("render camera").Add<CameraBrain>();
        auto& lens = brain.Object().Add<engine::Camera>();
        brain.defaultBlend = {style, 1};
        auto& start = Camera("start", Vec3(0), 10);
        start.lens.fieldOfView = 40;
        auto& next = Camera("next", Vec3(10, 0, 0), 5);
        Step();
        EXPECT_EQ(brain.LiveCamera(), &start);
        EXPECT_EQ(brain.Object().Position(), Vec3(0));
        next.priority = 10;
        // Both cameras now have priority 10. Switching this one off and on makes it the latest
        // enabled, which decides the tie.
        next.SetEnabled(false);
        next.SetEnabled(true);
        StepSeconds(after);
        EXPECT_EQ(brain.LiveCamera(), &next) << "the one enabled last wins a tie";
        EXPECT_NEAR(brain.Object().Position().x, 10 * share, Near);
        // The new camera keeps its default field of view of 60, hence 40 plus a share of 20.
        EXPECT_NEAR(brain.OutputLens().fieldOfView, 40 + 20 * share, Near);
        EXPECT_EQ(lens.fieldOfView, brain.OutputLens().fieldOfView);
        StepSeconds(1);
        EXPECT_FALSE(brain.IsBlending());
        EXPECT_EQ(brain.Object().Position(), Vec3(10, 0, 0));
        for (GameObject* root : World::Get().Roots()) root->Destroy();
        Step();
    }
}

TEST_F(VirtualCameraTest, DampingClosesAllButAHundredthOfTheGapInItsTimeAtAnyFrameRate) {
    for (const int rate : {20, 60, 144}) {
        // Changes how finely StepSeconds divides the same two seconds. Damping that applied a
        // fixed fraction per frame would give three different results.
        framesPerSecond = rate;
        GameObject& ball = GameObject::Create("ball");
        auto& camera = Camera("follow", Vec3(0), 10);
        camera.follow = &ball;
        camera.lookAt = &ball;
        camera.followOffset = {0, 5, -10};
        camera.followDamping = Vec3(2);
        // Without aim damping the camera must point straight at the ball from wherever it has got
        // to, even while its position still lags.
        camera.lookAtDamping = 0;
        GameObject::Create("render camera").Add<CameraBrain>();
        Step();
        EXPECT_EQ(camera.Object().Position(), Vec3(0, 5, -10)) << "the first pose takes no damping";
        ball.SetPosition({10, 0, 0});
        StepSeconds(2);
        // The gap was 10, and a hundredth of it, 0.1, remains after the damping time of 2 seconds.
        EXPECT_NEAR(camera.Object().Position().x, 10 - 0.1f, 0.01f) << rate;
        const Vec3 aim = camera.Object().Forward();
        EXPECT_NEAR(glm::dot(aim, Normalized(ball.Position() - camera.Object().Position())), 1, Near);
        for (GameObject* root : World::Get().Roots()) root->Destroy();
        Step();
    }
}

TEST_F(VirtualCameraTest, ForcedPoseAndWarpMoveTheCameraAtOnce) {
    GameObject& ball = GameObject::Create("ball");
    auto& camera = Camera("follow", Vec3(0), 10);
    camera.follow = &ball;
    camera.followOffset = {0, 0, -5};
    auto& brain = GameObject::Create("render camera").Add<CameraBrain>();
    Step();
    // The resting place is z = -5. After one step the camera must still be beyond -40, which shows
    // that the forced pose replaced the state damping works from. There is no look-at target, so
    // the forced turn stays.
    camera.ForceCameraPosition({0, 0, -50}, AngleAxis(90, AxisY));
    Step();
    EXPECT_LT(camera.Object().Position().z, -40) << "damping goes on from the forced pose";
    EXPECT_NEAR(brain.Object().EulerAngles().y, 90, 0.01f);

    // Lets the damping settle at z = -5 first, so that the result after the warp is exactly 100 -
    // 5 = 95.
    StepSeconds(10);
    ball.SetPosition({0, 0, 100});
    // The ball has already been moved, and this tells the camera by how much, so that it jumps
    // along. Without it the camera would see an ordinary move and trail behind.
    camera.OnTargetObjectWarped(ball, {0, 0, 100});
    Step();
    EXPECT_NEAR(camera.Object().Position().z, 95, Near);
    EXPECT_NEAR(brain.Object().Position().z, 95, Near);
}

TEST_F(VirtualCameraTest, StateDrivenCameraShowsTheChildOfTheAnimatorsState) {
    auto& brain = GameObject::Create("render camera").Add<CameraBrain>();
    GameObject& ball = GameObject::Create("ball");
    GameObject& rig = GameObject::Create("rig");
    auto& group = rig.Add<StateDrivenCamera>();
    auto& animator = rig.Add<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    // No default state is named, so the animator starts in the first one. Finish gets no camera
    // below, for the last check.
    controller->states = {{"Preparing"}, {"Special1"}, {"Special2"}, {"Finish"}};
    animator.controller = controller;
    group.animatedTarget = &animator;
    group.follow = &ball;
    group.defaultBlend = {BlendStyle::Linear, 0};
    for (const auto& [state, x] : {std::pair{"Preparing", 0.0f}, {"Special1", 20.0f}, {"Special2", 40.0f}}) {
        VirtualCamera& child = Camera(state, Vec3(0), 10, &rig);
        // The children have no target of their own. They take the group's, so the offset alone
        // tells them apart by x.
        child.followOffset = {x, 0, 0};
        group.instructions.push_back({state, &child});
    }
    Step();
    EXPECT_EQ(group.LiveChild(), group.ChildCameras()[0]);
    EXPECT_EQ(brain.LiveCamera(), &group) << "the children are the group's to show";

    animator.CrossFade("Special1", 0);
    Step();
    EXPECT_EQ(group.LiveChild(), group.ChildCameras()[1]);
    EXPECT_EQ(brain.Object().Position(), Vec3(20, 0, 0)) << "a cut, following the group's target";

    group.defaultBlend.seconds = 1;
    animator.Play("Special2");
    // Half of a linear one-second blend from x = 20 to 40 gives 30.
    StepSeconds(0.5);
    EXPECT_NEAR(brain.Object().Position().x, 30, Near);
    animator.Play("Finish");
    // The blend had half a second left, so it completes while the animator is in Finish.
    StepSeconds(1);
    EXPECT_EQ(group.LiveChild(), group.ChildCameras()[2]) << "a state without a camera keeps the one shown";
    EXPECT_EQ(brain.Object().Position(), Vec3(40, 0, 0));
}

}  // namespace
}  // namespace test
