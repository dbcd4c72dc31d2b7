/*
 * Draws a canvas that stands in the 3D world and checks where its pixels land, how it turns and
 * hides behind objects, and how it shares the screen with an ordinary overlay canvas. The fixture
 * fills the canvas with one red square, so the bounds of the red pixels in a drawn frame are the
 * bounds of the canvas. Tests change the object or its rectangle and compare those bounds with
 * points projected by the same camera, or with an earlier measurement.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "support/render_test.h"

namespace test {
namespace {

constexpr Color Back = Color::Hex(0x2050C0);
constexpr Color Red = Color::Hex(0xFF2020);

class WorldCanvasTest : public RenderTest {
protected:
    // The camera is a reference and has to be bound in the initializer list. The canvas and the
    // interface renderer come from their own initializers, so all three exist when this body runs.
    WorldCanvasTest() : RenderTest(180, 320), camera(AddCamera({0, 0, -10}, {0, 0, 0})) {
        camera.clearFlags = ClearFlags::SolidColor;
        camera.backgroundColor = Back;
        canvas.Add<Canvas>().worldCamera = camera;
        canvas.Add<RectNode>();
        Kit::Shape(canvas, "square", Red).Get<RectNode>()->Stretch();
    }

    /// The screen pixels that the red square covers.
    Rect RedPixels() {
        const Image image = Draw();
        // The rectangle starts inside out, so the first red pixel sets both corners. If none is
        // found it stays that way, which the wall test relies on when it asks for an empty result.
        Rect covered{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (const Color c = image.At(x, y); c.r > 0.8f && c.b < 0.3f) {
                    covered.min = glm::min(covered.min, Vec2(x, y));
                    // The far corner is the pixel's outer edge: one red pixel at (3, 4) gives (3,
                    // 4) to (4, 5), a width of 1 and not 0.
                    covered.max = glm::max(covered.max, Vec2(x + 1, y + 1));
                }
        return covered;
    }

    /// Where the camera puts the corners of a rectangle in the canvas's plane at z = 0, in metres.
    Rect Projected(Vec2 low, Vec2 high) const {
        return {Vec2(camera.WorldToScreenPoint(Vec3(low, 0))), Vec2(camera.WorldToScreenPoint(Vec3(high, 0)))};
    }

    Camera& camera;
    GameObject& canvas = GameObject::Create("world canvas");
    UiRenderer interface{*renderer};
};

TEST_F(WorldCanvasTest, ItLandsWhereItsObjectAndSizePutIt) {
    struct Case {
        const char* what;
        Vec3 position;
        float scale;
        Vec2 size;   ///< Canvas units.
        Vec2 pivot;  ///< Of the canvas.
        Rect metres;
    };
    // Size times scale gives metres, and the pivot is the point that sits at the position. In the
    // last case 20 x 10 units at 0.1 make 2 x 1 metres, and pivot (0, 0) at (-2, -1) puts the far
    // corner at (0, 0).
    for (const Case& c : {
             Case{"a metre square at the origin",
                  {0, 0, 0},
                  0.1f,
                  {10, 10},
                  {0.5f, 0.5f},
                  {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
             Case{"shifted up and right", {1.5f, 2, 0}, 0.1f, {10, 10}, {0.5f, 0.5f}, {{1, 1.5f}, {2, 2.5f}}},
             Case{"scaled up and taller", {0, 0, 0}, 0.2f, {10, 20}, {0.5f, 0.5f}, {{-1, -2}, {1, 2}}},
             Case{"from its bottom left corner", {-2, -1, 0}, 0.1f, {20, 10}, {0, 0}, {{-2, -1}, {0, 0}}},
         }) {
        canvas.SetLocalPosition(c.position);
        canvas.SetLocalScale(Vec3(c.scale));
        canvas.Get<RectNode>()->size = c.size;
        canvas.Get<RectNode>()->pivot = c.pivot;
        Step();
        const Rect drawn = RedPixels(), expected = Projected(c.metres.min, c.metres.max);
        for (const auto& [actual, wanted] : {std::pair(drawn.min, expected.min), {drawn.max, expected.max}}) {
            EXPECT_NEAR(actual.x, wanted.x, 1.5f) << c.what;
            EXPECT_NEAR(actual.y, wanted.y, 1.5f) << c.what;
        }
    }
}

TEST_F(WorldCanvasTest, ItFollowsItsObjectsTurnAndDepth) {
    canvas.SetLocalScale(Vec3(0.1f));
    canvas.Get<RectNode>()->size = {20, 20};
    Step();
    const float facing = RedPixels().Width();
    // Without this lower bound a canvas that is not drawn would pass the next check, since half of
    // nothing is nothing.
    EXPECT_GT(facing, 20);
    canvas.SetLocalEulerAngles({0, 60, 0});
    // The cosine of 60 degrees is one half. The near and far edges differ slightly in perspective,
    // which the tolerance takes up.
    EXPECT_NEAR(RedPixels().Width(), facing / 2, 2) << "turned 60 degrees, it shows half as wide";
    canvas.SetLocalEulerAngles({0, 0, 0});

    auto grey = std::make_shared<Material>("wall", Shading::Unlit);
    grey->SetMainColor(Color::Hex(0x808080));
    // The wall stands at z = -2, between the camera at -10 and the canvas at 0, and is larger than
    // the canvas on every side. Moving it to z = 2 later puts it behind.
    MeshRenderer& wall = AddRenderer("wall", std::make_shared<Mesh>(MakeBox({6, 6, 0.2f})), grey, {0, 0, -2});
    EXPECT_TRUE(RedPixels().IsEmpty()) << "a wall in front hides it";
    wall.Object().SetPosition({0, 0, 2});
    EXPECT_NEAR(RedPixels().Width(), facing, 1.5f) << "it stands in front of a wall behind it";
}

TEST_F(WorldCanvasTest, FingersPassThroughItAndTheScreensInterfaceStaysOnTop) {
    canvas.SetLocalScale(Vec3(0.1f));
    canvas.Get<RectNode>()->size = {60, 60};
    GameObject& overlay = Kit::Canvas("overlay");
    GameObject& green = Kit::Shape(overlay, "green", Color::Hex(0x20FF20));
    green.Get<RectNode>()->Anchor({0.5f, 0.5f}, {200, 200});
    Step();
    const Vec2 centre = Vec2(camera.WorldToScreenPoint({0, 0, 0}));
    EXPECT_EQ(Interface::HitTest(centre), &green);
    // Sixty pixels from the centre is outside the green square. The last check finds red there, so
    // the canvas is visible at this point and still takes no touch.
    EXPECT_EQ(Interface::HitTest(centre + Vec2(0, 60)), nullptr) << "over the world canvas alone";
    const Image image = Draw();
    EXPECT_TRUE(ColorsNear(image.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), Color::Hex(0x20FF20)));
    EXPECT_TRUE(ColorsNear(image.At(static_cast<int>(centre.x), static_cast<int>(centre.y) + 60), Red));
}

}  // namespace
}  // namespace test
