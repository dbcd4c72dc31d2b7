/*
 * Builds screens from the kit's ready-made parts and checks how they behave as a whole. One test
 * looks at which parts can be pressed and which texts are shown, the other at the geometry inside
 * a button before and during a press. The screens are built inside World::Build, and a step
 * follows before anything is measured or drawn.
 */
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "support/engine_test.h"

namespace test {
namespace {

// Pointers into the world's objects, which the world owns; null until BuildKitScreen has filled
// them.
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
    // Added before the panel, because later siblings lie on top.
    Kit::Shade(canvas);
    GameObject& panel = Kit::Panel(canvas, "window", {0.5f, 0.5f}, {900, 1000});
    Kit::Title(panel, "SETTINGS");
    GameObject& row = panel.AddChild("music row");
    row.Add<RectNode>().Anchor({0.5f, 1}, {780, 110}, {0, -220});
    Kit::Label(row, "Music", 60, KitStyle::Current().ink).horizontal = HorizontalAlign::Left;
    screen.music = &Kit::Switch(row, "music", {1, 0.5f});
    screen.close = &Kit::IconButton(panel, "close", "close.svg", {1, 1}, 120, {20, 20}, KitTone::Danger);
    screen.play = &Kit::ChunkyButton(panel, "play", "PLAY", {0.5f, 0}, {520, 160}, {0, 60});
    // Play occupies 60..220 units above the panel's bottom edge, so starting at 260 leaves a gap
    // of 40.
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
    // The full set in any order: a panel, label or button face that counted as pressable would
    // fail here.
    EXPECT_THAT(names, testing::UnorderedElementsAre("music", "close", "play", "buy"));
    const auto texts = Interface::ShownTexts();
    EXPECT_THAT(texts, testing::IsSupersetOf({"SETTINGS", "Music", "PLAY", "BUY 250"}));
    EXPECT_FALSE(screen.music->IsOn());
}

TEST_F(KitTest, AnIconCaptionButtonKeepsItsIconAndCaptionApartOnTheFaceAndDipsThemTogether) {
    Display display({.width = 540, .height = 960});
    Button* button = nullptr;
    World::Get().Build([&] {
        GameObject& canvas = Kit::Canvas("canvas");
        button = &Kit::IconCaptionButton(canvas, "spin", "video.svg", "SPIN", {0.5f, 0.5f}, {440, 140});
    });
    Step();
    GameObject& face = button->face->Object();
    const auto rectOf = [](GameObject& object) { return object.Get<RectNode>()->ScreenRect(); };
    GameObject* icon = nullptr;
    for (GameObject* child : face.Children())
        if (child->Get<UiImage>() && child->name != "caption") icon = child;
    ASSERT_NE(icon, nullptr);
    GameObject& caption = *face.Find("caption");
    const Rect faceRect = rectOf(face), iconRect = rectOf(*icon), captionRect = rectOf(caption);
    // An intersection equal to the icon's own rectangle means that it lies wholly inside the face.
    EXPECT_EQ(faceRect.Intersect(iconRect), iconRect) << "the icon stays on the face";
    EXPECT_EQ(faceRect.Intersect(captionRect), captionRect);
    EXPECT_TRUE(iconRect.Intersect(captionRect).IsEmpty()) << "the caption starts after the icon";

    // Resting positions, taken before the press as the reference for the dip.
    const float iconTop = iconRect.min.y, captionTop = captionRect.min.y;
    const Vec2 centre = faceRect.Center();
    Input::Press(0, centre);
    Step(10);
    const float iconDip = rectOf(*icon).min.y - iconTop, captionDip = rectOf(caption).min.y - captionTop;
    EXPECT_NE(iconDip, 0) << "the icon dips with the face";
    // A positive product means equal signs, whichever way the face moves; it also fails if the
    // caption stays put.
    EXPECT_GT(iconDip * captionDip, 0) << "and the same way as the caption";
    Input::Release(0);
}

}  // namespace
}  // namespace test
