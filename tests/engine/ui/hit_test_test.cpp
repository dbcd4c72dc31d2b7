/*
 * Checks which element a touch reaches and what the controls do with it. HitTest and
 * PressableButtons are asked directly about arranged boxes, while the later tests send input
 * through Press, Move, Release and Tap and step frames so that the controls see it. Boxes are
 * given in canvas units but touches in pixels, two units to one. Overlaps are deliberate: the
 * order in which siblings are made decides which lies on top.
 */
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_image.h"
#include "support/interface_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class HitTestTest : public InterfaceTest {
protected:
    std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }
    // Nothing hit becomes an empty name, so a miss can be compared like any other result.
    std::string HitName(Vec2 pixel) {
        const GameObject* hit = Interface::HitTest(pixel);
        return hit ? hit->name : "";
    }
};

TEST_F(HitTestTest, LaterSiblingsAndHigherCanvasesAreHitFirst) {
    GameObject& low = MakeCanvas(0);
    MakeBox(low, "back", {{0, 0}, {400, 400}});
    MakeBox(low, "front", {{100, 100}, {300, 300}});  // 50..250 pixels
    EXPECT_EQ(HitName({100, 100}), "front");
    EXPECT_EQ(HitName({20, 20}), "back");

    GameObject& high = MakeCanvas(5);
    MakeBox(high, "overlay", {{0, 0}, {200, 200}});
    EXPECT_EQ(HitName({60, 60}), "overlay");
    // Sort order wins over the order of creation.
    GameObject& lower = MakeCanvas(-1);
    MakeBox(lower, "beneath", {{0, 0}, {1080, 1920}});
    // The newest canvas covers this pixel too, but its order of -1 puts it below both others; only
    // where they do not reach, as at (500, 900), is it hit.
    EXPECT_EQ(HitName({60, 60}), "overlay");
    EXPECT_EQ(HitName({500, 900}), "beneath");
}

TEST_F(HitTestTest, DecorationHiddenElementsAndPassThroughGroupsTakeNoTouches) {
    GameObject& canvas = MakeCanvas();
    MakeBox(canvas, "panel", {{0, 0}, {1080, 1920}});
    MakeBox(canvas, "sparkle", {{0, 0}, {200, 200}}).Get<UiImage>()->raycastTarget = false;
    MakeBox(canvas, "hidden", {{200, 0}, {400, 200}}).SetActive(false);
    GameObject& ghost = MakeBox(canvas, "ghost", {{400, 0}, {600, 200}});
    // Set on the group alone, yet the child must let touches through as well.
    ghost.Add<Group>().blocksTouches = false;
    MakeBox(ghost, "ghost child", {{0, 0}, {200, 200}});
    // One pixel each for the sparkle, the hidden box and the ghost; the panel made first lies
    // under all three.
    for (const Vec2 pixel : {Vec2(50, 50), Vec2(150, 50), Vec2(250, 50)}) EXPECT_EQ(HitName(pixel), "panel");
}

TEST_F(HitTestTest, ClippingLimitsHitsToTheClipsRectangle) {
    GameObject& canvas = MakeCanvas();
    GameObject& viewport = MakeBox(canvas, "viewport", {{0, 0}, {400, 400}});
    viewport.Add<Clip>();
    // The viewport's own image would otherwise answer wherever the row does not, and the miss
    // below could not be told apart.
    viewport.Get<UiImage>()->raycastTarget = false;
    // In pixels the row spans 150..350 upwards and the clip ends at 200, so 180 hits it and 220
    // lies on the row but outside the clip.
    MakeBox(viewport, "row", {{0, 300}, {400, 700}});
    EXPECT_EQ(HitName({100, 180}), "row");
    EXPECT_EQ(HitName({100, 220}), "");  // the row's part outside the viewport
}

TEST_F(HitTestTest, PressableButtonsAreShownEnabledAndUncovered) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "play", {{0, 0}, {200, 100}}, "<b>PLAY</b>");
    MakeButton(canvas, "covered", {{300, 0}, {500, 100}});
    // Made after the button and covering it whole, so a touch on the button would land on the
    // popup.
    MakeBox(canvas, "popup", {{250, 0}, {600, 200}});
    MakeButton(canvas, "off", {{0, 300}, {200, 400}}).interactable = false;
    GameObject& frozen = MakeBox(canvas, "frozen", {{0, 500}, {400, 700}});
    frozen.Add<Group>().interactable = false;
    MakeButton(frozen, "inside frozen", {{0, 0}, {200, 100}});
    MakeButton(canvas, "under sparkle", {{700, 0}, {900, 100}});
    MakeBox(canvas, "sparkle", {{700, 0}, {900, 100}}).Get<UiImage>()->raycastTarget = false;

    const auto buttons = Interface::PressableButtons();
    // Order matters here, and the assertion stops the test before buttons is indexed if the list
    // is shorter.
    ASSERT_THAT(Pressable(), ElementsAre("play", "under sparkle"));
    EXPECT_EQ(buttons[0].name, "play");
    // The caption is reported without its markup.
    EXPECT_EQ(buttons[0].text, "PLAY");
    EXPECT_EQ(buttons[0].center, Vec2(50, 25));
    EXPECT_EQ(buttons[1].name, "under sparkle");
}

TEST_F(HitTestTest, TapClicksAButtonAndPressingOffItDoesNot) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "play", {{0, 0}, {200, 100}});
    int clicks = 0;
    button.OnClick.Subscribe(this, [&] { ++clicks; });
    // Each change of input is followed by a step, since the button's state is checked only after a
    // frame has run.
    Step();
    Tap({50, 25});
    EXPECT_EQ(clicks, 1);

    // Down on it, up beside it: no click.
    Input::Press(0, {50, 25});
    Step();
    EXPECT_TRUE(button.IsPressed());
    // The button ends at 100 pixels, so the finger is now well beside it.
    Input::Move(0, {300, 25});
    Step();
    Input::Release(0);
    Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);

    // A press that losing focus cancels clicks nothing.
    Input::Press(0, {50, 25});
    Step();
    FrameLoop::SetFocus(false);
    Step();
    // Focus is global to the frame loop and has to come back before the next tap.
    FrameLoop::SetFocus(true);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Tap({50, 25});
    EXPECT_EQ(clicks, 1);
    UiBatch batch;
    Interface::Fill(batch);
    ASSERT_FALSE(batch.Vertices().empty());
    // The button is the only thing drawn, so the first vertex carries its tint.
    EXPECT_EQ(batch.Vertices().front().color, button.disabledColor) << "a button that cannot be pressed looks it";
    button.disabledColor = White;
    // Without this the first vertex would still be the one from the earlier fill.
    batch.Clear();
    Interface::Fill(batch);
    EXPECT_EQ(batch.Vertices().front().color, White);
}

TEST_F(HitTestTest, AButtonDipsWhileHeldAndComesBack) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "play", {{0, 0}, {200, 100}});
    Step();
    Input::Press(0, {50, 25});
    // Ten frames are enough for the dip to finish: the scale is compared with its final value, not
    // with one on the way.
    Step(10);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, button.pressedScale);
    Input::Release(0);
    Step(10);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);
}

TEST_F(HitTestTest, ToggleFlipsAndShowsItsMark) {
    GameObject& canvas = MakeCanvas();
    GameObject& object = MakeBox(canvas, "music", {{0, 0}, {200, 100}});
    GameObject& mark = MakeBox(object, "on", {{0, 0}, {50, 50}});
    mark.Get<UiImage>()->raycastTarget = false;
    Toggle& toggle = object.Add<Toggle>();
    toggle.onMark = mark;
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe(this, [&](bool isOn) { changes.push_back(isOn); });
    Step();
    // The mark was made active; the first step brings it in line with a toggle that starts off.
    EXPECT_FALSE(mark.IsActiveSelf());
    Tap({50, 25});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.IsActiveSelf());
    Tap({50, 25});
    // Exactly two changes, so aligning the mark at the start was not reported as one.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_THAT(Pressable(), ElementsAre("music"));
}

}  // namespace
}  // namespace test
