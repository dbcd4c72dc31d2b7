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
#include "support/engine_test.h"

namespace test {
namespace {

constexpr Color Sky = Color::Hex(0x58C4F6);
constexpr Color Panel = Color::Hex(0xFFF7E8);
constexpr Color Ink = Color::Hex(0x3B2A5A);
constexpr Color Green = Color::Hex(0x4CD964);

RectNode& Node(Component& component) {
    return *component.Object().Get<RectNode>();
}

void BuildSampleScreen() {
    GameObject& canvas = kit::Canvas("canvas");
    kit::Shape(canvas, "sky", Sky);

    Node(kit::Shadow(canvas, "shadow", 64, 40, 0.3f)).Anchor({0.5f, 0.5f}, {930, 1330}, {0, -24});
    UiImage& panelImage = kit::Shape(canvas, "panel", Panel, 48);
    panelImage.outlineWidth = 8;
    panelImage.outlineColor = Ink;
    GameObject& panel = panelImage.Object();
    Node(panelImage).Anchor({0.5f, 0.5f}, {900, 1300});

    Text& heading = kit::Label(panel, "title", "SETTINGS", 96, White);
    heading.outlineWidth = 7;
    heading.outlineColor = Ink;
    heading.shrinkToFit = true;
    Node(heading).Anchor({0.5f, 1}, {800, 140}, {0, -30});

    GameObject& row = panel.AddChild("music row");
    row.Add<RectNode>().Anchor({0.5f, 1}, {780, 110}, {0, -200});
    kit::Label(row, "label", "Music", 60, Ink).horizontal = HorizontalAlign::Left;
    Node(kit::Switch(row, "music", Green, Color::Hex(0xD8D0C4), true)).Anchor({1, 0.5f}, {170, 90});

    Text& link =
        kit::Label(panel, "note",
                   R"(Read our <link="privacy"><color=#4A9EFF><u>privacy policy</u></color></link> first)", 40, Ink);
    link.font = &Font::Plain();
    Node(link).Anchor({0.5f, 1}, {780, 100}, {0, -330});

    UiImage& listBack = kit::Shape(panel, "list back", Color::Hex(0xEFE4D2), 28);
    Node(listBack).Anchor({0.5f, 0}, {780, 640}, {0, 240});
    ScrollView& list = kit::ScrollList(listBack.Object(), "list", true, 16, 20);
    for (int level = 1; level <= 12; ++level) {
        UiImage& item = kit::Shape(list.content->Object(), fmt::format("level {}", level), White, 24);
        Node(item).size = {0, 110};
        Text& name = kit::Label(item.Object(), "name", fmt::format("Level {}", level), 52, Ink);
        name.horizontal = HorizontalAlign::Left;
        Node(name).Stretch(36, 0, 36, 0);
        Text& number = kit::Label(item.Object(), "number", fmt::format("{}", level * 16), 64, Color::Hex(0xFFD23F));
        number.outlineWidth = 5;
        number.outlineColor = Ink;
        number.horizontal = HorizontalAlign::Right;
        Node(number).Stretch(36, 0, 36, 0);
    }

    Node(kit::ChunkyButton(panel, "play", "PLAY")).Anchor({0.5f, 0}, {520, 160}, {0, 50});
}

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
    display.BeginFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const int calls = renderer.DrawInterface();
    display.EndFrame();
    EXPECT_LE(calls, 3) << "one batch, cut only where the list's clipping starts and ends";

    const Path file = fmt::format("/tmp/interface_sample_{}x{}.png", size.width, size.height);
    display.SaveFrame(file);
    const Image image = display.ReadFrame();
    const auto near = [](Color actual, Color expected) {
        return std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b) <
               0.03f;
    };
    EXPECT_TRUE(near(image.At(2, 2), Sky)) << "the sky fills the corners";
    const Rect panel = FindInScene<Canvas>()->Object().Find("panel")->Get<RectNode>()->ScreenRect();
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 15, static_cast<int>(panel.Center().y)), Panel));
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 1, static_cast<int>(panel.Center().y)), Ink))
        << "the outline";
    EXPECT_TRUE(near(image.At(static_cast<int>(panel.min.x) + 1, static_cast<int>(panel.max.y) - 1), Sky))
        << "a rounded corner";
    const auto buttons = Interface::PressableButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].name, "music");
    EXPECT_EQ(buttons[1].name, "play");
    EXPECT_EQ(buttons[1].text, "PLAY");
    EXPECT_THAT(Interface::ShownTexts(),
                testing::IsSupersetOf({"SETTINGS", "Level 1", "16", "Read our privacy policy first"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleScreenTest, testing::Values(Size{540, 960}, Size{768, 1024}));

}  // namespace
}  // namespace test
