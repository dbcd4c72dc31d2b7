#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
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
constexpr Color GreenLip = Color::Hex(0x2E9E48);

RectNode& Node(GameObject& object) {
    return *object.Get<RectNode>();
}

GameObject& Shape(GameObject& parent, std::string name, Color color, float radius) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>();
    auto& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return object;
}

Text& Label(GameObject& parent, std::string text, float size, Color color, float outline = 0) {
    GameObject& object = parent.AddChild("label");
    object.Add<RectNode>().Stretch();
    auto& label = object.Add<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.outlineWidth = outline;
    label.outlineColor = Ink;
    return label;
}

/// A chunky button: a darker lip under a face that sinks onto it while pressed.
Button& ChunkyButton(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Anchor({0.5f, 0}, size, at);
    object.Add<UiImage>().color = Transparent;
    GameObject& shadow = Shape(object, "shadow", Color::Hex(0x000000, 0.18f), 40);
    Node(shadow).Stretch(-6, -14, -6, 20);
    shadow.Get<UiImage>()->softness = 18;
    shadow.Get<UiImage>()->raycastTarget = false;
    GameObject& lip = Shape(object, "lip", GreenLip, 36);
    Node(lip).Stretch(0, 0, 0, 14);
    lip.Get<UiImage>()->raycastTarget = false;
    GameObject& face = Shape(object, "face", Green, 36);
    Node(face).Stretch(0, 14, 0, 0);
    face.Get<UiImage>()->raycastTarget = false;
    Label(face, std::move(text), 64, White, 5);
    auto& button = object.Add<Button>();
    button.face = Node(face);
    button.faceDrop = 10;
    return button;
}

void BuildSampleScreen() {
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectNode>();
    Node(Shape(canvas, "sky", Sky, 0)).Stretch();

    GameObject& shadow = Shape(canvas, "shadow", Color::Hex(0x1A3A6A, 0.35f), 64);
    Node(shadow).Anchor({0.5f, 0.5f}, {930, 1330}, {0, -24});
    shadow.Get<UiImage>()->softness = 40;
    shadow.Get<UiImage>()->raycastTarget = false;
    GameObject& panel = Shape(canvas, "panel", Panel, 48);
    Node(panel).Anchor({0.5f, 0.5f}, {900, 1300});
    panel.Get<UiImage>()->outlineWidth = 8;
    panel.Get<UiImage>()->outlineColor = Ink;

    GameObject& title = panel.AddChild("title");
    title.Add<RectNode>().Anchor({0.5f, 1}, {800, 140}, {0, -30});
    Text& heading = Label(title, "SETTINGS", 96, White, 7);
    heading.shrinkToFit = true;

    GameObject& row = panel.AddChild("music row");
    row.Add<RectNode>().Anchor({0.5f, 1}, {780, 110}, {0, -200});
    Text& music = Label(row, "Music", 60, Ink);
    music.horizontal = HorizontalAlign::Left;
    GameObject& toggleObject = Shape(row, "music", Color::Hex(0xD8D0C4), 50);
    Node(toggleObject).Anchor({1, 0.5f}, {170, 90});
    GameObject& on = Shape(toggleObject, "on", Green, 45);
    Node(on).Stretch();
    GameObject& knob = Shape(on, "knob", White, 38);
    Node(knob).Anchor({1, 0.5f}, {76, 76}, {-8, 0});
    auto& toggle = toggleObject.Add<Toggle>();
    toggle.onMark = on;
    toggle.SetIsOn(true, false);

    GameObject& viewport = Shape(panel, "list", Color::Hex(0xEFE4D2), 28);
    Node(viewport).Anchor({0.5f, 0}, {780, 640}, {0, 240});
    viewport.Add<Clip>();
    GameObject& content = viewport.AddChild("content");
    auto& contentNode = content.Add<RectNode>();
    contentNode.anchorMin = {0, 1};
    contentNode.anchorMax = {1, 1};
    contentNode.pivot = {0.5f, 1};
    contentNode.size = {0, 0};
    auto& rows = content.Add<RowLayout>();
    rows.vertical = true;
    rows.spacing = 16;
    rows.padding = {20, 20, 20, 20};
    rows.stretchAcross = true;
    rows.fitContent = true;
    for (int level = 1; level <= 12; ++level) {
        GameObject& item = Shape(content, fmt::format("level {}", level), White, 24);
        Node(item).size = {0, 110};
        Text& name = Label(item, fmt::format("Level {}", level), 52, Ink);
        name.horizontal = HorizontalAlign::Left;
        Node(name.Object()).Stretch(36, 0, 36, 0);
        Text& number = Label(item, fmt::format("{}", level * 16), 64, Color::Hex(0xFFD23F), 5);
        number.horizontal = HorizontalAlign::Right;
        Node(number.Object()).Stretch(36, 0, 36, 0);
    }
    auto& scroll = viewport.Add<ScrollView>();
    scroll.viewport = Node(viewport);
    scroll.content = contentNode;

    GameObject& note = panel.AddChild("note");
    note.Add<RectNode>().Anchor({0.5f, 1}, {780, 100}, {0, -330});
    Text& link =
        Label(note, R"(Read our <link="privacy"><color=#4A9EFF><u>privacy policy</u></color></link> first)", 40, Ink);
    link.font = &Font::Plain();

    ChunkyButton(panel, "play", "PLAY", {0, 50}, {520, 160});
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
