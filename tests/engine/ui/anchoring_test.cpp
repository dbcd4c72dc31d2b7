/*
 * Checks where elements land on screen, first alone under a canvas and then nested in a parent.
 * The parameterised test resizes the screen, lets a Placed callback set one node's fields and
 * compares ScreenRect in pixels within a hundredth. The nesting tests keep the fixture's screen,
 * where one pixel is two canvas units, so their numbers are exact. They also separate ScreenRect,
 * which includes scale and movement, from LocalRect, which is pure layout in canvas units.
 */
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "support/interface_fixture.h"

namespace test {
namespace {

struct Placed {
    const char* what;
    std::function<void(RectNode&)> place;
};

// The anchor also serves as the pivot: the top right corner of the node sits 20 units inside that
// of the canvas, at (1060, 1900), which is (530, 950) at half scale.
const Placed corner{"corner", [](RectNode& n) { n.Anchor({1, 1}, {100, 100}, {-20, -20}); }};
// The insets run left, bottom, right, top: at half scale 10 and 20 give the minimum (5, 10), 30
// and 40 take 15 and 20 pixels off the maximum.
const Placed stretch{"stretch", [](RectNode& n) { n.Stretch(10, 20, 30, 40); }};
const Placed centred{"centred", [](RectNode& n) { n.Anchor({0.5f, 0.5f}, {200, 100}, {0, 50}); }};
const Placed bar{"bar", [](RectNode& n) {
                     n.anchorMin = {0, 0};
                     n.anchorMax = {1, 0};
                     n.pivot = {0.5f, 0};
                     // Size is added to the span between the anchors, so a width of 0 means
                     // exactly as wide as the canvas, while the 150 is the whole height.
                     n.size = {0, 150};
                 }};

struct AnchorCase {
    glm::ivec2 screen;
    // A reference, so it must name an object that outlives the registered cases, as the constants
    // above do.
    const Placed& placed;
    Rect expected;  ///< Screen pixels.
};

class AnchoringTest : public InterfaceTest, public testing::WithParamInterface<AnchorCase> {};

// The scale is the geometric mean of both axis ratios to 1080 by 1920. For 1080x2520 that is
// sqrt(1 * 1.3125) = 1.14564, so the corner's 20 unit margin ends at 1080 - 22.913 = 1057.087.
TEST_P(AnchoringTest, ElementsKeepToTheirAnchorsOnEveryScreen) {
    const AnchorCase& c = GetParam();
    Screen::Resize(c.screen.x, c.screen.y);
    GameObject& canvas = MakeCanvas();
    RectNode& node = canvas.AddChild("node").Add<RectNode>();
    c.placed.place(node);
    const Rect rect = node.ScreenRect();
    EXPECT_NEAR(rect.min.x, c.expected.min.x, 0.01f) << c.placed.what;
    EXPECT_NEAR(rect.min.y, c.expected.min.y, 0.01f) << c.placed.what;
    EXPECT_NEAR(rect.max.x, c.expected.max.x, 0.01f) << c.placed.what;
    EXPECT_NEAR(rect.max.y, c.expected.max.y, 0.01f) << c.placed.what;
}

// 9:16 at half the reference, 9:21 and 3:4: the canvas scales by the blend of both axes.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnchoringTest,
    testing::Values(AnchorCase{{540, 960}, corner, {{480, 900}, {530, 950}}},
                    AnchorCase{{540, 960}, stretch, {{5, 10}, {525, 940}}},
                    AnchorCase{{540, 960}, centred, {{220, 480}, {320, 530}}},
                    AnchorCase{{540, 960}, bar, {{0, 0}, {540, 75}}},
                    AnchorCase{{1080, 2520}, corner, {{942.5227f, 2382.5227f}, {1057.0871f, 2497.0871f}}},
                    AnchorCase{{1080, 2520}, stretch, {{11.4564f, 22.9129f}, {1045.6307f, 2474.1742f}}},
                    AnchorCase{{1080, 2520}, centred, {{425.4356f, 1260}, {654.5644f, 1374.5644f}}},
                    AnchorCase{{1080, 2520}, bar, {{0, 0}, {1080, 171.8466f}}},
                    AnchorCase{{768, 1024}, corner, {{694.0992f, 950.0992f}, {755.6832f, 1011.6832f}}},
                    AnchorCase{{768, 1024}, stretch, {{6.1584f, 12.3168f}, {749.5248f, 999.3664f}}},
                    AnchorCase{{768, 1024}, centred, {{322.4160f, 512}, {445.5840f, 573.5840f}}},
                    AnchorCase{{768, 1024}, bar, {{0, 0}, {768, 92.3760f}}}));

using NestingTest = InterfaceTest;

TEST_F(NestingTest, AScaledOrMovedParentTakesItsChildrenAlong) {
    GameObject& canvas = MakeCanvas();
    GameObject& popup = canvas.AddChild("popup");
    popup.Add<RectNode>().Anchor({0.5f, 0.5f}, {800, 600});
    GameObject& close = popup.AddChild("close");
    close.Add<RectNode>().Anchor({1, 1}, {100, 100});
    // The popup spans 140..940 by 660..1260 units; the last 100 of each, halved, give these
    // pixels.
    EXPECT_EQ(close.Get<RectNode>()->ScreenRect(), (Rect{{420, 580}, {470, 630}}));

    popup.SetLocalScale(0.5f);
    // The popup is centred at (270, 480); its top right corner moves halfway in.
    EXPECT_EQ(popup.Get<RectNode>()->ScreenRect(), (Rect{{170, 405}, {370, 555}}));
    EXPECT_EQ(close.Get<RectNode>()->ScreenRect(), (Rect{{345, 530}, {370, 555}}));

    // A move of the object, as a tween makes it, shifts it and its children on top of their layout.
    popup.SetLocalPosition({100, -40, 0});
    // The shift is in canvas units: (100, -40) moves the popup by (50, -20) pixels.
    EXPECT_EQ(popup.Get<RectNode>()->ScreenRect(), (Rect{{220, 385}, {420, 535}}));
    EXPECT_EQ(close.Get<RectNode>()->ScreenRect(), (Rect{{395, 510}, {420, 535}}));
    EXPECT_EQ(popup.Get<RectNode>()->LocalRect(), (Rect{{140, 660}, {940, 1260}})) << "layouts see no shift";
}

TEST_F(NestingTest, OffsetsRoundTripThroughPositionAndSize) {
    GameObject& canvas = MakeCanvas();
    RectNode& node = canvas.AddChild("node").Add<RectNode>();
    node.anchorMin = {0, 0.5f};
    node.anchorMax = {1, 0.5f};
    // An off-centre pivot makes the conversion to position and size depend on it on both axes.
    node.pivot = {0.25f, 0.75f};
    node.SetOffsets({30, -40}, {-50, 60});
    EXPECT_EQ(node.OffsetMin(), Vec2(30, -40));
    EXPECT_EQ(node.OffsetMax(), Vec2(-50, 60));
    // Across, the offsets count from both canvas edges: 0 + 30 and 1080 - 50. Upwards both count
    // from the middle, 960.
    EXPECT_EQ(node.LocalRect(), (Rect{{30, 920}, {1030, 1020}}));
}

}  // namespace
}  // namespace test
