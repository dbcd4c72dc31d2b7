#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "support/engine_test.h"

namespace test {
namespace {

struct KitScreen {
    Button* play = nullptr;
    Button* close = nullptr;
    Toggle* music = nullptr;
};

KitScreen BuildKitScreen() {
    KitScreen screen;
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectNode>();
    Kit::Shade(canvas);
    GameObject& panel = Kit::Panel(canvas, "window", {0.5f, 0.5f}, {900, 1000});
    Kit::Title(panel, "SETTINGS");
    GameObject& row = panel.AddChild("music row");
    row.Add<RectNode>().Anchor({0.5f, 1}, {780, 110}, {0, -220});
    Kit::Label(row, "Music", 60, KitStyle::Current().ink).horizontal = HorizontalAlign::Left;
    screen.music = &Kit::Switch(row, "music", {1, 0.5f});
    screen.close = &Kit::IconButton(panel, "close", "close.svg", {1, 1}, 120, {20, 20}, KitTone::Danger);
    screen.play = &Kit::ChunkyButton(panel, "play", "PLAY", {0.5f, 0}, {520, 160}, {0, 60});
    Kit::ChunkyButton(panel, "buy", "BUY 250", {0.5f, 0}, {520, 160}, {0, 260}, KitTone::Gold);
    return screen;
}

using KitTest = EngineTest;

TEST_F(KitTest, OnlyTheControlsTakeTouchesAndTheirCaptionsAreShown) {
    Display display({.width = 540, .height = 960});
    UiRenderer interfaceRenderer;
    KitScreen screen;
    World::Get().Build([&] { screen = BuildKitScreen(); });
    Step();
    display.BeginFrame();
    interfaceRenderer.DrawInterface();
    display.EndFrame();
    display.SaveFrame("/tmp/interface_kit.png");

    std::vector<std::string> names;
    for (const auto& pressable : Interface::PressableButtons()) names.push_back(pressable.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("music", "close", "play", "buy"));
    const auto texts = Interface::ShownTexts();
    EXPECT_THAT(texts, testing::IsSupersetOf({"SETTINGS", "Music", "PLAY", "BUY 250"}));
    EXPECT_FALSE(screen.music->IsOn());
}

}  // namespace
}  // namespace test
