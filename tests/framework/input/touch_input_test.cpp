/*
 * Feeds simulated fingers through the input manager and checks which touch events come out, then
 * how swerve controllers turn them into sideways motion. TouchInputTest records the manager's
 * start, move and end events as words in one list, in order of arrival. SwerveTest adds a road
 * with a ball on it, so that a drag can be read back as the ball's local x. Input becomes visible
 * to the checks after a Step, so presses and moves made before one Step count as the same frame.
 */
#include "engine/core/screen.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "framework/input/swerve_input.h"
#include "framework/input/swerve_offset_controller.h"
#include "framework/registry/singleton.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::HorizontalSwerveInputController;
using framework::InputManager;
using framework::TouchEventArgs;

class TouchInputTest : public EngineTest {
protected:
    TouchInputTest() {
        // The manager must exist before the look-up below, which finds it in the scene and caches
        // it.
        input = &GameObject::Create("input").Add<InputManager>();
        framework::Singleton::Get<InputManager>();
        input->OnStartTouch.Subscribe(this,
                                      [this](InputManager&, const TouchEventArgs&) { told.emplace_back("start"); });
        input->OnPerformingTouch.Subscribe(this,
                                           [this](InputManager&, const TouchEventArgs&) { told.emplace_back("move"); });
        input->OnEndTouch.Subscribe(this, [this](InputManager&, const TouchEventArgs&) { told.emplace_back("end"); });
    }

    InputManager* input = nullptr;
    std::vector<std::string> told;
};

// Drag presses, makes the given number of moves and releases, so two moves give start, move, move,
// end. A second finger adds no event of its own and stops the moves of the first without an end.
// Once it lifts, the first finger goes on with a move, not a new start.
TEST_F(TouchInputTest, OneFingerIsReportedAndASecondOneSilencesBoth) {
    Drag({100, 100}, {200, 100}, 2);
    EXPECT_THAT(told, testing::ElementsAre("start", "move", "move", "end"));
    told.clear();
    Input::Press(0, {100, 100});
    Input::Press(1, {300, 300});
    Step();
    Input::Move(0, {150, 100});
    Input::Move(1, {350, 300});
    Step();
    EXPECT_THAT(told, testing::ElementsAre("start"));
    Input::Release(1);
    Input::Move(0, {160, 100});
    Step();
    EXPECT_THAT(told, testing::ElementsAre("start", "move"));
}

// The first drag runs from 50 to 60 on both axes, over the button's image. The second lies well
// away from the button, so its silence comes from SetDisableInput alone.
TEST_F(TouchInputTest, NothingIsReportedOverTheInterfaceOrWhileDisabled) {
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<Canvas>();
    GameObject& button = canvas.AddChild("button");
    button.Add<RectNode>().Anchor({0, 0}, {200, 200});
    button.Add<UiImage>();
    Step();
    Drag({50, 50}, {60, 60}, 1);
    EXPECT_TRUE(told.empty());
    input->SetDisableInput(true);
    Drag({400, 600}, {450, 600}, 1);
    EXPECT_TRUE(told.empty());
}

/// A ball on a road whose edges lie 4 m either side.
class SwerveTest : public TouchInputTest {
protected:
    // The ball is a child of the road, so its local x is its distance from the road's middle, from
    // -4 to 4. Init runs by hand after a Step, once the target and the bound are set.
    SwerveTest() {
        GameObject& road = GameObject::Create("road");
        ball = &road.AddChild("ball");
        swerve = &road.Add<HorizontalSwerveInputController>();
        swerve->targetTransform = ball;
        swerve->xBound = 4;
        Step();
        swerve->Init();
    }

    GameObject* ball = nullptr;
    HorizontalSwerveInputController* swerve = nullptr;
};

// The road is 8 m wide and half the screen covers it, so one pixel is worth 16 / width metres. At
// 1080 wide, the 540 pixel drag moves the ball 8 m from -4 to 4, and 270 pixels back bring it to
// 0.
TEST_F(SwerveTest, DragAcrossHalfTheScreenCrossesTheRoadAtAnyWindowSize) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(900, 1200)}) {
        Screen::Resize(size.x, size.y);
        ball->SetLocalPosition({-4, 0, 0});
        // The controller keeps a position of its own, so it is set along with the ball; the round
        // before left the ball at 0.
        swerve->SetCurrentPos({-4, 0, 0});
        const float width = static_cast<float>(size.x);
        Drag({width * 0.25f, 300}, {width * 0.75f, 300});
        EXPECT_NEAR(ball->LocalPosition().x, 4, 0.01) << size.x;
        Drag({width * 0.75f, 300}, {width * 0.5f, 300});
        EXPECT_NEAR(ball->LocalPosition().x, 0, 0.01) << size.x;
    }
}

// One and two pixels of travel are too little to move the ball, and each raises the holding event.
// The third pixel releases the whole sum, so the ball moves by three times the minimum and not by
// the last pixel alone.
TEST_F(SwerveTest, SmallTravelsAddUpUntilTheyCountAndTheBoundHolds) {
    Screen::Resize(1080, 1920);
    int holding = 0;
    swerve->OnHoldingAndNotSwerving.Subscribe(this, [&] { ++holding; });
    Input::Press(0, {500, 500});
    Step();
    Input::Move(0, {501, 500});
    Step();
    Input::Move(0, {502, 500});
    Step();
    EXPECT_EQ(holding, 2);
    EXPECT_EQ(ball->LocalPosition().x, 0);
    Input::Move(0, {503, 500});
    Step();
    EXPECT_NEAR(ball->LocalPosition().x, 3 * swerve->MinDistanceToMove(), 1e-5);
    // Another 577 pixels are worth about 8.5 m, so the ball stops exactly on the bound of 4.
    Input::Move(0, {1080, 500});
    Step();
    EXPECT_EQ(ball->LocalPosition().x, 4);
    Input::Release(0);
    Step();
}

// Entering the store raises the ended event once although no finger is down, and returning to the
// game enables input again. The loading flag blocks touches separately from the game state.
TEST_F(SwerveTest, StoreEndsTheTouchAndLoadingScreenIgnoresTouches) {
    auto& state = GameObject::Create("state").Add<framework::GameStateHandler>();
    // The controller started before the state holder existed, so it is told directly here.
    state.OnGameStateChanged.Subscribe(swerve, &HorizontalSwerveInputController::DisableInputByGameState);
    int ended = 0;
    swerve->OnEndedTouch.Subscribe(this, [&] { ++ended; });
    state.ChangeGameState(framework::GameState::Store);
    EXPECT_TRUE(swerve->DisableInput());
    EXPECT_EQ(ended, 1);
    state.ChangeGameState(framework::GameState::InGame);
    EXPECT_FALSE(swerve->DisableInput());

    framework::LoadingStateHandler::ChangeLoadingStatus(true);
    Drag({100, 100}, {400, 100});
    EXPECT_EQ(ball->LocalPosition().x, 0);
    framework::LoadingStateHandler::ChangeLoadingStatus(false);
}

// Here the controller shifts the motion offset of the follower on its own object. The 40 move drag
// pushes the offset to exactly 1, and the last drag to the left lowers it, so travel past the
// bound is not stored up.
TEST_F(TouchInputTest, SplineOffsetSwerveMovesTheFollowerSidewaysWithinItsBound) {
    Screen::Resize(1080, 1920);
    GameObject& ball = GameObject::Create("ball");
    auto& follower = ball.Add<SplineFollower>();
    auto& swerve = ball.Add<framework::HorizontalSwerveController>();
    swerve.xBound = 1;
    Step();
    Drag({300, 500}, {600, 500});
    EXPECT_GT(follower.motionOffset.x, 0.1f);
    EXPECT_LE(follower.motionOffset.x, 1);
    Drag({600, 500}, {1080, 500}, 40);
    EXPECT_EQ(follower.motionOffset.x, 1);
    Drag({600, 500}, {500, 500});
    EXPECT_LT(follower.motionOffset.x, 1);
}

}  // namespace
}  // namespace test
