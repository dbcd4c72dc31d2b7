/*
 * Builds an interface of one world text and a list of eight rows, each with an image, a button and
 * a marked-up label, and checks that drawing it unchanged allocates no memory. Everything is
 * created first, a few frames run as a warm-up, and only then is the allocation count read as the
 * baseline for the measured frames.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/world_text.h"
#include "support/allocations.h"
#include "support/render_test.h"

namespace test {
namespace {

using SteadyInterfaceTest = RenderTest;

TEST_F(SteadyInterfaceTest, AFrameOfAnUnchangingInterfaceAllocatesNothing) {
    if (!Allocations::AreCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    UiRenderer interface(*renderer);
    AddCamera({0, 0, -5}, {0, 0, 0});
    GameObject::Create("number").Add<WorldText>().text = "<b>128</b>";
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectNode>();
    GameObject& list = canvas.AddChild("list");
    list.Add<RectNode>().Stretch(100, 100, 100, 100);
    list.Add<UiImage>().cornerRadius = 30;
    list.Add<Clip>();
    GameObject& content = list.AddChild("content");
    content.Add<RectNode>().Stretch();
    content.Add<RowLayout>().vertical = true;
    auto& scroll = list.Add<ScrollView>();
    scroll.viewport = *list.Get<RectNode>();
    scroll.content = *content.Get<RectNode>();
    for (int i = 0; i < 8; ++i) {
        GameObject& row = content.AddChild("row");
        row.Add<RectNode>().size = {600, 120};
        row.Add<UiImage>().cornerRadius = 20;
        row.Add<Button>();
        GameObject& label = row.AddChild("label");
        label.Add<RectNode>().Stretch();
        label.Add<Text>().text = fmt::format("<color=#FF8800>Row</color> number {} with a long label", i);
    }
    renderer->SetDrawing(true);
    // What these first three frames allocate falls before the baseline and so is not held against
    // the five that follow.
    Step(3);
    const auto before = Allocations::Count();
    Step(5);
    EXPECT_EQ(Allocations::Count() - before, 0);
    // Spawning an object must raise the count, or the zero above could come from a counter that
    // stands still. It comes last because both checks share one baseline.
    content.AddChild("spawned");
    EXPECT_GT(Allocations::Count() - before, 0) << "the count works";
}

}  // namespace
}  // namespace test
