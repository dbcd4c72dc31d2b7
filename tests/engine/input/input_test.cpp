/*
 * Feeds SDL events and direct presses into Input and checks the finger and key state that comes
 * out frame by frame. Small helpers build one SDL event at a time, and the fixture turns finger
 * signals into lines of text, so a test can compare both the calls and their order. The usual path
 * is Handle or Press, then Step, then reading the state, because phases, deltas and the pressed
 * and released flags belong to a single frame.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "support/engine_test.h"

#include <SDL2/SDL.h>

namespace test {
namespace {

using testing::ElementsAre;

// The default `which` of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID instead marks
// the event as one SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class InputTest : public EngineTest {
protected:
    InputTest() {
        // The expected positions depend on this size: y is flipped against 960, and touch
        // fractions are scaled by 540 and 960.
        Screen::Resize(540, 960);
        Input::OnFingerDown().Subscribe(this, [this](const Finger& f) { Note("down", f); });
        Input::OnFingerMove().Subscribe(this, [this](const Finger& f) { Note("move", f); });
        Input::OnFingerUp().Subscribe(this, [this](const Finger& f) { Note("up", f); });
    }

    // Writes "<event> <index> <x>,<y>", with the position in game pixels, so "down 0 100,60" is
    // finger 0 going down at (100, 60).
    void Note(std::string_view what, const Finger& finger) {
        calls.push_back(fmt::format("{} {} {},{}", what, finger.index, finger.position.x, finger.position.y));
    }

    std::vector<std::string> calls;
};

TEST_F(InputTest, MouseIsFingerZeroInGamePixelsFromTheBottomLeft) {
    Input::Handle(MouseMotion(10, 950));  // hovering: no finger
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The pointer follows a hovering mouse even with no finger down. Window y 950 counts from the
    // top, so the game y is 960 - 950 = 10.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    Step();
    ASSERT_NE(Input::FindFinger(0), nullptr);
    EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Began);
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_TRUE(Input::IsPointerHeld());

    Step();
    EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Stationary);
    EXPECT_FALSE(Input::WasPointerPressed());

    Input::Handle(MouseMotion(130, 880));
    Step();
    EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Moved);
    // Window y falls from 900 to 880 while game y rises from 60 to 80, so the delta is (130 - 100,
    // 80 - 60) = (30, 20).
    EXPECT_EQ(Input::FindFinger(0)->delta, Vec2(30, 20));
    EXPECT_EQ(Input::FindFinger(0)->startPosition, Vec2(100, 60));

    Input::Handle(MouseButton(SDL_MOUSEBUTTONUP, 130, 880));
    Step();
    EXPECT_EQ(Input::FindFinger(0)->phase, FingerPhase::Ended);
    EXPECT_TRUE(Input::WasPointerReleased());
    // A lifted finger can still be found for one frame, with phase Ended, but no longer counts as
    // a touch. The next Step removes it from the list.
    EXPECT_EQ(Input::TouchCount(), 0);
    Step();
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_THAT(calls, ElementsAre("down 0 100,60", "move 0 130,80", "up 0 130,80"));
}

// Both events arrive before the Step, so state sampled once a frame would show no press at all.
// Pressed and released are both true for that frame, while held is already false.
TEST_F(InputTest, PressAndReleaseWithinOneFrameStillGiveADownAndAnUp) {
    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 955));
    Input::Handle(MouseButton(SDL_MOUSEBUTTONUP, 5, 955));
    Step();
    EXPECT_THAT(calls, ElementsAre("down 0 5,5", "up 0 5,5"));
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(InputTest, MouseEventsThatATouchScreenMakesUpAreIgnored) {
    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputTest, TouchScreenFingersAreTrackedByTheirOwnIds) {
    // SDL gives touch positions as fractions of the window from the top left.
    Input::Handle(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // The SDL ids 77 and 12 become indices 0 and 1 in order of arrival. The first touch lands at
    // 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    Input::Handle(Touch(SDL_FINGERDOWN, 12, 0.1f, 0.5f));
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::Handle(Touch(SDL_FINGERMOTION, 12, 0.2f, 0.5f));
    Input::Handle(Touch(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Step();
    EXPECT_THAT(calls, ElementsAre("down 0 270,720", "down 1 54,480", "move 1 108,480", "up 0 270,720"));
    // Finger 1 keeps its index after finger 0 has gone; remaining fingers are not renumbered.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::FindFinger(1)->delta, Vec2(54, 0));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIndex) {
    Input::Press(0, {1, 1});
    Input::Press(1, {2, 2});
    Step();
    Input::Release(0);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Index 0 is free again while 1 is still held, so the mouse press takes 0 rather than 2.
    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 3, 957));
    Step();
    EXPECT_THAT(calls, ElementsAre("down 0 1,1", "down 1 2,2", "up 0 1,1", "down 0 3,3"));
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, GameAreaBetweenSideBarsMapsWindowPointsToGamePixels) {
    Input::SetGameArea({100, 0}, {540, 960});  // a 740 point wide window
    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 960));
    Input::Handle(MouseButton(SDL_MOUSEBUTTONUP, 150, 960));
    // The area changes before the Step, yet the first press must still report x = 150 - 100 = 50,
    // so a point is converted when it is handled. Under the new area the next press gives (60 -
    // 50) * 2 = 20 and (480 - 470) * 2 = 20.
    Input::SetGameArea({50, 0}, {270, 480});  // two pixels a point
    Input::Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 470));
    Step();
    EXPECT_THAT(calls, ElementsAre("down 0 50,0", "up 0 50,0", "down 0 20,20"));
}

TEST_F(InputTest, KeysArePressedHeldAndReleasedPerFrameIgnoringRepeats) {
    Input::Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Input::BackKey));
    EXPECT_TRUE(Input::IsKeyHeld(Input::BackKey));
    // A repeat comes from a key that is already down, so it must not raise a second press.
    Input::Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));
    Step();
    EXPECT_FALSE(Input::WasKeyPressed(Input::BackKey));
    EXPECT_TRUE(Input::IsKeyHeld(Input::BackKey));
    Input::Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    Step();
    EXPECT_TRUE(Input::WasKeyReleased(Input::BackKey));
    EXPECT_FALSE(Input::IsKeyHeld(Input::BackKey));
    Step();
    EXPECT_FALSE(Input::WasKeyReleased(Input::BackKey));
}

TEST_F(InputTest, LosingFocusCancelsEveryTouchAndReleasesEveryKey) {
    Input::Press(0, {10, 10});
    Input::Press(1, {20, 20});
    Input::PressKey(Input::BackKey);
    Step();
    std::vector<FingerPhase> phases;
    // This handler runs beside the fixture's own and records the phase, which Note leaves out:
    // Canceled tells a lost touch from a lifted one.
    Input::OnFingerUp().Subscribe(this, [&](const Finger& f) { phases.push_back(f.phase); });
    FrameLoop::SetFocus(false);
    Step();
    EXPECT_THAT(phases, ElementsAre(FingerPhase::Canceled, FingerPhase::Canceled));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_TRUE(Input::WasKeyReleased(Input::BackKey));
    EXPECT_FALSE(Input::IsKeyHeld(Input::BackKey));
    FrameLoop::SetFocus(true);
    Input::Press(0, {30, 30});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1) << "a new touch after focus returns counts";
}

TEST_F(InputTest, AHandlerThatThrowsIsCountedAndTheOtherFingersStillArrive) {
    expectedErrors = 1;
    // The fixture's handler still logs finger 0, and the throw must not keep finger 1 from being
    // delivered to either handler.
    Input::OnFingerDown().Subscribe(this, [](const Finger& f) {
        if (f.index == 0) throw std::runtime_error("boom");
    });
    Input::Press(0, {1, 1});
    Input::Press(1, {2, 2});
    Step();
    EXPECT_THAT(calls, ElementsAre("down 0 1,1", "down 1 2,2"));
}

}  // namespace
}  // namespace test
