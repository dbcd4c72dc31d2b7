/*
 * Checks scrolling by finger and the layout groups that size and place a list's content. The
 * fixture wires a clip, a column of buttons and a ScrollView by hand and steps once, so that the
 * content has its height before a test touches it. Fingers move in pixels and content in canvas
 * units, so each pixel of drag is two units. The layout tests at the end need no input and call
 * Interface::Layout directly.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_image.h"
#include "support/interface_fixture.h"

namespace test {
namespace {

/// A viewport of 400 by 400 units (200 pixels) at the bottom left, with a column of ten 200-unit rows.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        GameObject& canvas = MakeCanvas();
        GameObject& viewport = MakeBox(canvas, "viewport", {{0, 0}, {400, 400}});
        viewport.Add<Clip>();
        GameObject& content = viewport.AddChild("content");
        auto& node = content.Add<RectNode>();
        // Pinned to the viewport's top edge with the pivot there too, so the content grows
        // downwards as rows are added and position.y is 0 at the top of the list.
        node.anchorMin = {0, 1};
        node.anchorMax = {1, 1};
        node.pivot = {0.5f, 1};
        // Width 0 means as wide as the viewport; the height is left to fitContent, which makes it
        // 10 * 200 = 2000.
        node.size = {0, 0};
        auto& column = content.Add<RowLayout>();
        column.vertical = true;
        column.stretchAcross = true;
        column.fitContent = true;
        for (int i = 0; i < 10; ++i) {
            Button& row = MakeButton(content, fmt::format("row {}", i), {{0, 0}, {400, 200}});
            row.OnClick.Subscribe(this, [this, i] { clicked.push_back(i); });
        }
        scroll = &viewport.Add<ScrollView>();
        scroll->viewport = *viewport.Get<RectNode>();
        scroll->content = node;
        Step();
    }

    /// Units that the content has moved up.
    float Scrolled() const { return scroll->content->position.y; }

    ScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndADragIsNoClick) {
    Input::Press(0, {100, 50});
    Step();
    for (const float y : {80.0f, 110.0f, 150.0f}) {
        Input::Move(0, {100, y});
        Step();
    }
    EXPECT_NEAR(Scrolled(), 200, 0.01f) << "100 pixels of finger, 200 units";
    Input::Release(0);
    Step();
    // Row 1 moved up with the finger, so the release is still over the row that was pressed. Only
    // the drag itself keeps this from being a click.
    EXPECT_TRUE(clicked.empty());
    Tap({100, 150});
    // Only the number of clicks is checked, as the content may still be gliding and the row under
    // the finger is not fixed.
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ScrollViewTest, ReleasedWhileMovingItGlidesOnAndSlowsToAStop) {
    Drag({100, 20}, {100, 120}, 4);
    const float released = Scrolled();
    EXPECT_GT(scroll->Velocity().y, 0);
    StepSeconds(0.2);
    EXPECT_GT(Scrolled(), released + 20);
    StepSeconds(5);
    // Exactly zero, not merely small: the glide has to end, and the position must then stay the
    // same to the last bit.
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    const float stopped = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), stopped);
}

TEST_F(ScrollViewTest, PastAnEndItResistsAndSpringsBack) {
    Drag({100, 190}, {100, 150}, 4);  // down, past the top: 80 units of finger
    EXPECT_LT(Scrolled(), 0);
    EXPECT_GT(Scrolled(), -80) << "it follows the finger only partly";
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // A y of 1 is the bottom end, 2000 - 400 = 1600 units up, and it takes effect without a step.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(Scrolled(), 1600, 0.01f) << "2000 units of rows in a 400 unit view";
    // 160 pixels up would be 320 units past the bottom; it must return to the same end.
    Drag({100, 20}, {100, 180}, 4);
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreClippedForDrawingAndTouches) {
    UiBatch batch;
    Interface::Fill(batch);
    // One range for the viewport's own image, which is not clipped, and one for the rows, cut to
    // the viewport's 200 pixels.
    ASSERT_EQ(batch.Ranges().size(), 2u);
    EXPECT_EQ(batch.Ranges()[0].scissor, std::nullopt);
    EXPECT_EQ(batch.Ranges()[1].scissor, (Rect{{0, 0}, {200, 200}}));

    std::vector<std::string> names;
    for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
    // Rows are 100 pixels high, so just two fit; the other eight lie below the viewport.
    EXPECT_THAT(names, testing::ElementsAre("row 0", "row 1"));
    Tap({100, 210});  // where row 0 would be above the viewport: nothing there
    EXPECT_TRUE(clicked.empty());
}

using HorizontalListTest = InterfaceTest;

TEST_F(HorizontalListTest, ARowOfItemsScrollsSidewaysAndReturnsToItsLeftEnd) {
    GameObject& canvas = MakeCanvas();
    GameObject& strip = MakeBox(canvas, "strip", {{0, 0}, {600, 300}});
    ScrollView& list = Kit::ScrollList(strip, "items", false, 20);
    for (int i = 0; i < 6; ++i) MakeBox(list.content->Object(), fmt::format("item {}", i), {{0, 0}, {200, 300}});
    Step();
    // Distance of the content's left edge from the viewport's: 0 at the start and negative once
    // scrolled.
    const auto left = [&] { return list.content->LocalRect().min.x - list.viewport->LocalRect().min.x; };
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(list.content->LocalRect().Width(), 6 * 200 + 5 * 20);

    Drag({250, 75}, {150, 75}, 4);  // 100 pixels to the left: 200 units
    StepSeconds(3);
    // Beyond the 200 units of the drag, so the glide has carried it further.
    EXPECT_LT(left(), -200);
    EXPECT_GE(left(), -(1300 - 600)) << "it stops at its right end";
    // The range is 1300 - 600 = 700, and the drag alone already gives 200 / 700 = 0.29.
    EXPECT_GT(list.NormalizedPosition().x, 0.25f);
    list.SetNormalizedPosition({0, 0});
    EXPECT_EQ(left(), 0);
    list.SetNormalizedPosition({1, 0});
    EXPECT_EQ(left(), -700);
}

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RowSpacesAndAlignsItsChildrenAndFitsThem) {
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeBox(canvas, "bar", {{100, 100}, {700, 300}});
    auto& row = bar.Add<RowLayout>();
    row.spacing = 20;
    row.padding = {10, 0, 10, 0};
    row.alignment = {0, 0.5f};
    for (const float width : {100.0f, 50.0f, 80.0f}) MakeBox(bar, "cell", {{0, 0}, {width, 60}});
    Interface::Layout();
    std::vector<Rect> cells;
    for (GameObject* child : bar.Children()) cells.push_back(child->Get<RectNode>()->LocalRect());
    // Starts at 100 + 10 of padding. Upwards the 60 high cell is centred in the bar's 200: 100 +
    // 70 = 170. The next cell starts at 210 + 20 of spacing.
    EXPECT_EQ(cells[0], (Rect{{110, 170}, {210, 230}}));
    EXPECT_EQ(cells[1], (Rect{{230, 170}, {280, 230}}));
    EXPECT_EQ(cells[2], (Rect{{300, 170}, {380, 230}}));

    row.fitContent = true;
    Interface::Layout();
    EXPECT_EQ(bar.Get<RectNode>()->LocalRect().Width(), 10 + 100 + 20 + 50 + 20 + 80 + 10);
}

TEST_F(LayoutTest, AColumnThatGrowsMeasuresItsChildrenBeforeItGrows) {
    GameObject& canvas = MakeCanvas();
    GameObject& column = MakeBox(canvas, "column", {{0, 1000}, {400, 1000}});
    auto& layout = column.Add<RowLayout>();
    layout.vertical = true;
    layout.fitContent = true;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = column.AddChild("row");
        auto& node = row.Add<RectNode>().Stretch();
        // With stretched anchors a row is the column's height plus 110. Measured while the column
        // is 0 high, three rows make 330; measured after it grew, each would be 440.
        node.size.y = 110;  // as tall as the column and 110 more: the column's 0 at first
    }
    // Several passes, because a feedback between rows and column would make them grow with every
    // frame.
    for (int frame = 0; frame < 3; ++frame) Interface::Layout();
    EXPECT_EQ(column.Get<RectNode>()->LocalRect().Height(), 330);
    for (GameObject* row : column.Children()) EXPECT_EQ(row->Get<RectNode>()->LocalRect().Height(), 110);
}

TEST_F(LayoutTest, GridFillsRowsLeftToRightAndDown) {
    GameObject& canvas = MakeCanvas();
    GameObject& shelf = MakeBox(canvas, "shelf", {{0, 0}, {1000, 1000}});
    auto& grid = shelf.Add<GridLayout>();
    // Three cells and two gaps fill the width exactly, 3 * 300 + 2 * 50 = 1000, so five items make
    // two rows.
    grid.cellSize = {300, 200};
    grid.spacing = {50, 40};
    grid.alignment = 0;
    grid.fitContent = true;
    for (int i = 0; i < 5; ++i) MakeBox(shelf, fmt::format("item {}", i), {{0, 0}, {10, 10}});
    Interface::Layout();
    EXPECT_EQ(shelf.Get<RectNode>()->LocalRect().Height(), 200 + 40 + 200);
    const Rect top = shelf.Get<RectNode>()->LocalRect();
    // The third item starts at 2 * (300 + 50) = 700; the fourth wraps to the left edge, 200 + 40 +
    // 200 = 440 below the top.
    EXPECT_EQ(shelf.Children()[2]->Get<RectNode>()->LocalRect().min, Vec2(700, top.max.y - 200));
    EXPECT_EQ(shelf.Children()[3]->Get<RectNode>()->LocalRect().min, Vec2(0, top.max.y - 440));
}

}  // namespace
}  // namespace test
