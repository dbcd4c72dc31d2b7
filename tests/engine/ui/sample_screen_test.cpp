/*
 * Draws a whole settings screen with the real renderer and checks draw calls, a few telling
 * pixels, the pressable controls and the shown texts. BuildSampleScreen combines a panel, a
 * switch, a text with a link, a clipped list and a button, so that batching meets shapes, glyphs
 * and clipping in one frame. The test runs on two screen shapes and finds its pixels from the
 * panel's ScreenRect, so the checks move with the layout.
 */
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "support/render_test.h"

namespace test {
namespace {

constexpr Color Sky = Color::Hex(0x58C4F6);
// Not passed to any builder: it is the fill that Kit::Panel is expected to draw, so a change of
// the kit's colour has to be repeated here. Ink likewise has to match the panel's outline.
constexpr Color Panel = Color::Hex(0xFFF7E8);
constexpr Color Ink = Color::Hex(0x3B2A5A);

void BuildSampleScreen() {
    GameObject& canvas = Kit::Canvas("canvas");
    Kit::Shape(canvas, "sky", Sky).Get<RectNode>()->Stretch();
    GameObject& panel = Kit::Panel(canvas, "panel", {0.5f, 0.5f}, {900, 1300});
    Kit::Title(panel, "SETTINGS");

    GameObject& row = panel.AddChild("music row");
    row.Add<RectNode>().Anchor({0.5f, 1}, {780, 110}, {0, -200});
    Kit::Label(row, "Music", 60, Ink).horizontal = HorizontalAlign::Left;
    Kit::Switch(row, "music", {1, 0.5f}).SetIsOn(true, false);

    GameObject& note = panel.AddChild("note");
    note.Add<RectNode>().Anchor({0.5f, 1}, {780, 100}, {0, -330});
    Kit::Label(note, R"(Read our <link="privacy"><color=#4A9EFF><u>privacy policy</u></color></link> first)", 40, Ink,
               0, true);

    GameObject& listBack = Kit::Shape(panel, "list back", Color::Hex(0xEFE4D2), 28);
    listBack.Get<RectNode>()->Anchor({0.5f, 0}, {780, 640}, {0, 240});
    // The rows need 12 * 110 + 11 * 16 = 1496 units and the backing is 640 high, so the list
    // overflows and its clipping really cuts.
    ScrollView& list = Kit::ScrollList(listBack, "list", true, 16, 20);
    for (int level = 1; level <= 12; ++level) {
        GameObject& item = Kit::Shape(list.content->Object(), fmt::format("level {}", level), White, 24);
        item.Get<RectNode>()->size = {0, 110};
        GameObject& name = item.AddChild("name");
        name.Add<RectNode>().Stretch(36, 0, 36, 0);
        Kit::Label(name, fmt::format("Level {}", level), 52, Ink).horizontal = HorizontalAlign::Left;
        GameObject& number = item.AddChild("number");
        number.Add<RectNode>().Stretch(36, 0, 36, 0);
        Kit::Label(number, fmt::format("{}", level * 16), 64, Color::Hex(0xFFD23F), 5).horizontal =
            HorizontalAlign::Right;
    }

    // Ends 50 + 160 = 210 units up, 30 below the list's backing.
    Kit::ChunkyButton(panel, "play", "PLAY", {0.5f, 0}, {520, 160}, {0, 50});
}

// Screen size in pixels.
struct Size {
    int width, height;
};

class SampleScreenTest : public EngineTest, public testing::WithParamInterface<Size> {};

TEST_P(SampleScreenTest, DrawsInAFewCallsAndLooksRight) {
    const Size size = GetParam();
    Display display({.width = size.width, .height = size.height});
    UiRenderer renderer;
    BuildSampleScreen();
    Step();
    const int calls = DrawInterfaceOver(display, renderer, Black);
    EXPECT_LE(calls, 3) << "one batch, cut only where the list's clipping starts and ends";

    const Path file = fmt::format("/tmp/interface_sample_{}x{}.png", size.width, size.height);
    display.SaveFrame(file);
    const Image image = display.ReadFrame();
    // The differences of all three channels together must stay below 0.03, about 7 steps of 255,
    // which forgives rounding but no wrong colour.
    const auto near = [](Color actual, Color expected) {
        return std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b) <
               0.03f;
    };
    EXPECT_TRUE(near(image.At(2, 2), Sky)) << "the sky fills the corners";
    const Rect panel = FindInScene<Canvas>()->Object().Find("panel")->Get<RectNode>()->ScreenRect();
    // 15 pixels in is past the outline at both screen sizes; 1 pixel in, as below, is still on it.
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 15, static_cast<int>(panel.Center().y)), Panel));
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 1, static_cast<int>(panel.Center().y)), Ink))
        << "the outline";
    // The same column as the outline check but at the panel's end, where a square corner would
    // show ink instead of sky.
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 1, static_cast<int>(panel.max.y) - 1), Sky))
        << "a rounded corner";
    const auto buttons = Interface::PressableButtons();
    // The list's rows and the link in the note are not buttons, so just the switch and the play
    // button count. The assertion also guards the indexing.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].name, "music");
    EXPECT_EQ(buttons[1].name, "play");
    EXPECT_EQ(buttons[1].text, "PLAY");
    // The link text is expected as one run without its tags, and level 1 shows 1 * 16.
    EXPECT_THAT(Interface::ShownTexts(),
                testing::IsSupersetOf({"SETTINGS", "Level 1", "16", "Read our privacy policy first"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleScreenTest, testing::Values(Size{540, 960}, Size{768, 1024}));

}  // namespace
}  // namespace test
