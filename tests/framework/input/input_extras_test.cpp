/*
 * Drives the input components with simulated touches and keys: turning a target by swerving,
 * recognising flicks, calling actions for keys and moving an object under the finger. The fixture
 * builds one scene with the touch source, the target and both controllers, and Drag plays a touch
 * through it step by step. Input passes from the simulated device through InputManager to the
 * controllers, whose results the tests read from the target's yaw or the last swipe. That last
 * swipe persists from one touch to the next, so the order of flicks matters.
 */
#include "engine/render/camera.h"
#include "framework/input/follow_finger.h"
#include "framework/input/keyboard_input.h"
#include "framework/input/rotate_swerve_input.h"
#include "framework/input/swipe_input.h"
#include "framework/registry/singleton.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::HorizontalRotateSwerveInputController;
using framework::InputManager;
using framework::SwipeInputController;
using framework::SwipeType;

/// A scene with the touch source, a turning target with its controller and a swipe detector.
class InputExtrasTest : public EngineTest {
protected:
    InputExtrasTest() {
        World::Get().Build([&] {
            GameObject& root = GameObject::Create("scene");
            root.AddChild("input").Add<InputManager>();
            target = &root.AddChild("target");
            target->SetLocalEulerAngles({0, 30, 0});
            GameObject& controls = root.AddChild("controls");
            rotate = &controls.Add<HorizontalRotateSwerveInputController>();
            rotate->targetTransform = target;
            // Together with the 0.02 s step, this speed makes a turn of 0.2 degrees per pixel.
            rotate->swerveSpeed = 10;
            rotate->minSwerveDistance = 5;
            rotate->leftYAngle = 10;
            rotate->rightYAngle = 60;
            swipe = &controls.Add<SwipeInputController>();
        });
        framework::Singleton::Get<InputManager>();
        Step();
    }

    // Presses at the first point, moves through the rest and releases, with one step after each
    // action so that it is handled in its own frame. The list must not be empty, as front() needs
    // an element.
    void Drag(std::vector<Vec2> points) {
        Input::Press(0, points.front());
        Step();
        for (std::size_t i = 1; i < points.size(); ++i) {
            Input::Move(0, points[i]);
            Step();
        }
        Input::Release(0);
        Step();
    }

    float Yaw() const { return target->EulerAngles().y; }

    GameObject* target = nullptr;
    HorizontalRotateSwerveInputController* rotate = nullptr;
    SwipeInputController* swipe = nullptr;
};

TEST_F(InputExtrasTest, RotationWaitsForPermissionAndStaysBetweenTheLimits) {
    Drag({{100, 100}, {140, 100}, {180, 100}, {220, 100}});
    EXPECT_NEAR(Yaw(), 30, 0.01f) << "nothing turns while rotation is not allowed";

    rotate->CanRotate = true;
    // The first move sets the reference, the second starts the touch, the third turns 40 px × 10 × 0.02 s = 8°.
    Drag({{100, 100}, {140, 100}, {180, 100}, {220, 100}});
    EXPECT_NEAR(Yaw(), 38, 0.01f);

    // Moves shorter than the least distance never turn, however many there are.
    Drag({{100, 100}, {103, 100}, {106, 100}, {109, 100}, {112, 100}});
    EXPECT_NEAR(Yaw(), 38, 0.01f);

    std::vector<Vec2> farRight{{0, 100}};
    // Each move of 200 px would turn 40 degrees, so from 38 the first one that counts already
    // passes the limit of 60. The many further moves show that the yaw stays there.
    for (int i = 1; i < 40; ++i) farRight.push_back({i * 200.0f, 100});
    Drag(farRight);
    EXPECT_NEAR(Yaw(), rotate->rightYAngle, 0.01f);

    std::vector<Vec2> farLeft{{9000, 100}};
    // Moves of -150 px turn 30 degrees to the left: from 60 to 30, then held at 10. The high
    // starting point keeps all positions on the positive side.
    for (int i = 1; i < 60; ++i) farLeft.push_back({9000 - i * 150.0f, 100});
    Drag(farLeft);
    EXPECT_NEAR(Yaw(), rotate->leftYAngle, 0.01f);
}

TEST_F(InputExtrasTest, ARotateControllerListensOnlyWhileEnabled) {
    rotate->CanRotate = true;
    rotate->SetEnabled(false);
    Drag({{100, 100}, {140, 100}, {180, 100}, {220, 100}});
    EXPECT_NEAR(Yaw(), 30, 0.01f);
    rotate->SetEnabled(true);
    // Going through another disable and enable must leave a single subscription. With a duplicate,
    // the move would be handled twice and the yaw would pass 30 + 8 = 38.
    rotate->SetEnabled(false);
    rotate->SetEnabled(true);
    Drag({{100, 100}, {140, 100}, {180, 100}, {220, 100}});
    EXPECT_NEAR(Yaw(), 38, 0.01f);
}

TEST_F(InputExtrasTest, AQuickFlickGivesItsAxisAndADiagonalKeepsTheLast) {
    struct Case {
        Vec2 to;
        SwipeType expected;
    };
    // Order matters here: the diagonal flick expects Right only because the one before it gave
    // Right. The flick of 0.2 px shows that a short distance is no obstacle.
    const Case cases[] = {
        {{300, 600}, SwipeType::Up},       {{500, 400}, SwipeType::Right}, {{300, 200}, SwipeType::Down},
        {{300.2f, 400}, SwipeType::Right}, {{500, 600}, SwipeType::Right},  // 45 degrees passes no axis
        {{100, 400}, SwipeType::Left},
    };
    for (const Case& flick : cases) {
        Drag({{300, 400}, flick.to});
        EXPECT_EQ(swipe->Swipe, flick.expected) << flick.to.x << "," << flick.to.y;
    }
    Input::Press(0, {300, 400});
    // Holding for 0.3 s before the move makes the touch too slow for a swipe. Left remains from
    // the last flick, although the finger went 300 px up.
    StepSeconds(0.3);
    Input::Move(0, {300, 700});
    Step();
    Input::Release(0);
    Step();
    EXPECT_EQ(swipe->Swipe, SwipeType::Left) << "a slow drag is no swipe";
}

TEST_F(InputExtrasTest, ASwipeEndingWhileDisabledLeavesTheTouchStarted) {
    Input::Press(0, {300, 400});
    Step();
    // Disabled between press and release, the detector misses the end of the touch. It still
    // counts the touch as started, and Swipe keeps its initial Left instead of becoming Up.
    swipe->SetDisableInput(true);
    Input::Move(0, {300, 600});
    Step();
    Input::Release(0);
    Step();
    EXPECT_TRUE(swipe->TouchStarted());
    EXPECT_EQ(swipe->Swipe, SwipeType::Left);
}

TEST_F(InputExtrasTest, KeysCallTheirEntriesAndTheTestObjectFollowsTheFinger) {
    int pressed = 0;
    GameObject* follower = nullptr;
    World::Get().Build([&] {
        GameObject& camera = GameObject::Create("camera", nullptr);
        camera.SetPosition({0, 0, -10});
        camera.Add<Camera>();
        auto& keys = GameObject::Create("keys").Add<framework::InputKeyBoard>();
        keys.keyBoardGetKey.push_back({'q', {[&] { ++pressed; }}});
        follower = &GameObject::Create("follower");
        follower->SetPosition({0, 0, 3});
        follower->Add<framework::TestInput>();
    });
    Step();
    // The key is held for two steps, yet its entry runs once.
    Input::PressKey('q');
    Step();
    Step();
    Input::ReleaseKey('q');
    Step();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(framework::InputKeyBoard::KeyBoardIsPressed(static_cast<framework::PressType>(7), 'q'));

    const Camera& camera = *Camera::Main();
    Drag({{100, 100}, {400, 700}});
    // The finger's position is converted at depth 10. The follower takes only x and y from the
    // result and keeps its own z of 3.
    const Vec3 expected = camera.ScreenToWorldPoint({400, 700, 10});
    EXPECT_NEAR(follower->Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(follower->Position().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(follower->Position().z, 3);
}

}  // namespace
}  // namespace test
