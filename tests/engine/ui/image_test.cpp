/*
 * Checks the geometry and textures of images. The geometry tests set fields on one shared image,
 * collect vertices with Interface::Fill and compare positions, without drawing anything. The icon
 * tests draw real frames, because an icon's texture appears in the image's sprite only through
 * drawing, and then look at pixels, texture identity and the number of draw calls. The image is
 * 200 by 100 pixels, so width and height cannot be confused.
 */
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_batch.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "support/interface_fixture.h"
#include "support/render_test.h"

namespace test {
namespace {

class ImageTest : public InterfaceTest {
protected:
    // The canvas is not kept; a test that needs it goes through the image's parent.
    ImageTest() : image(*MakeBox(MakeCanvas(), "image", {{100, 100}, {500, 300}}).Get<UiImage>()) {}

    /// The screen rectangle that the image's vertices cover.
    Rect Covered() {
        UiBatch batch;
        Interface::Fill(batch);
        // Starts inside out so that the first vertex sets both corners. With no vertices it is
        // returned that way, so an empty result has to be checked on the batch itself.
        Rect covered{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiVertex& vertex : batch.Vertices()) {
            covered.min = glm::min(covered.min, vertex.position);
            covered.max = glm::max(covered.max, vertex.position);
        }
        return covered;
    }

    UiImage& image;  ///< 50..250 by 50..150 pixels.
};

// A quarter of the 200 pixel width is 50, giving 50..100 from the start and 200..250 from the end.
// Radial filling begins at the top and runs clockwise, so a quarter covers the top right part, or
// the top left when it runs from the end. An amount of 1.5 counts as 1.
TEST_F(ImageTest, FillAmountCutsTheImageAlongItsMethod) {
    struct Case {
        FillMethod method;
        bool fromEnd;
        float amount;
        Rect covered;
    };
    image.type = ImageType::Filled;
    for (const Case& c : {Case{FillMethod::Horizontal, false, 0.25f, {{50, 50}, {100, 150}}},
                          Case{FillMethod::Horizontal, true, 0.25f, {{200, 50}, {250, 150}}},
                          Case{FillMethod::Vertical, false, 0.5f, {{50, 50}, {250, 100}}},
                          Case{FillMethod::Radial, false, 0.25f, {{150, 100}, {250, 150}}},
                          Case{FillMethod::Radial, true, 0.25f, {{50, 100}, {150, 150}}},
                          Case{FillMethod::Horizontal, false, 1.5f, {{50, 50}, {250, 150}}}}) {
        image.fillMethod = c.method;
        image.fillFromEnd = c.fromEnd;
        image.fillAmount = c.amount;
        const Rect covered = Covered();
        for (const auto& [actual, expected] : {std::pair(covered.min, c.covered.min), {covered.max, c.covered.max}}) {
            EXPECT_NEAR(actual.x, expected.x, 0.01f)
                << static_cast<int>(c.method) << " " << c.fromEnd << " " << c.amount;
            EXPECT_NEAR(actual.y, expected.y, 0.01f)
                << static_cast<int>(c.method) << " " << c.fromEnd << " " << c.amount;
        }
    }
    // An amount of zero must give no vertices at all, not a rectangle without width.
    image.fillAmount = 0;
    UiBatch batch;
    Interface::Fill(batch);
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST_F(ImageTest, ARoundedShapeKeepsItsRadiusWithinHalfItsSide) {
    image.cornerRadius = 500;
    UiBatch batch;
    Interface::Fill(batch);
    ASSERT_FALSE(batch.Vertices().empty());
    const UiVertex& corner = batch.Vertices().front();
    // After the shade come half the width, half the height and the radius, in pixels. 500 units
    // would be a radius of 250, which is cut to 50, half the shorter side.
    EXPECT_EQ(corner.shape, Vec4(static_cast<float>(UiShade::RoundedRect), 100, 50, 50));
    EXPECT_EQ(corner.uv, Vec2(-100, -50)) << "shapes measure from their centre";
}

TEST_F(ImageTest, SlicedBordersKeepTheirSizeAndTheMiddleStretches) {
    Display display({.width = 540, .height = 960});
    image.sprite = Sprite::Of(std::make_shared<Texture>(Image(32, 32, White)));
    image.sprite.border = {8, 8, 8, 8};
    image.type = ImageType::Sliced;
    UiBatch batch;
    Interface::Fill(batch);
    // Three by three cells with four vertices each; the assertion also guards the indexing below.
    ASSERT_EQ(batch.Vertices().size(), 36u);
    // The bottom left cell: 8 units of border, 4 pixels, and 8 texels of the 32.
    EXPECT_EQ(batch.Vertices()[2].position, Vec2(54, 54));
    EXPECT_EQ(batch.Vertices()[2].uv, Vec2(0.25f, 0.25f));
    // The middle cell stretches over the rest.
    EXPECT_EQ(batch.Vertices()[4 * 4 + 2].position, Vec2(246, 146));
}

TEST_F(ImageTest, AnIconIsDrawnFromItsSvgAtTheSizeItShows) {
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    const Path svg = dataFolder.path / "dot.svg";
    ReplaceFile(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                     R"(<rect width="10" height="10" fill="#FF0000"/></svg>)");
    image.icon = svg.string();
    DrawInterfaceOver(display, renderer, Color{0, 0, 1});
    // The sprite was never set by the test: drawing the interface filled it in from the icon path.
    ASSERT_TRUE(image.sprite.texture);
    // Square, as drawn, at the first of its sizes at or above the 100 pixels shown.
    EXPECT_EQ(image.sprite.size.x, image.sprite.size.y);
    EXPECT_GE(image.sprite.size.x, 100);
    EXPECT_LT(image.sprite.size.x, 125);
    const Image frame = display.ReadFrame();
    EXPECT_GT(frame.At(150, 100).r, 0.95f);
    EXPECT_LT(frame.At(150, 100).b, 0.05f);
    // The icon takes 100..200 of the image's 50..250 pixels, so 70 is inside the image but shows
    // the blue behind it.
    EXPECT_GT(frame.At(70, 100).b, 0.95f) << "beside the square icon in the wide image";
    const auto* loaded = image.sprite.texture.get();
    // A second frame at an unchanged size must keep the texture instead of making a new one.
    display.BeginFrame();
    renderer.DrawInterface();
    EXPECT_EQ(image.sprite.texture.get(), loaded) << "drawn once for its size";
}

TEST_F(ImageTest, ImagesOfOneIconAtAboutOneSizeShareItsTextureAndDrawAtOnce) {
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    const Path svg = dataFolder.path / "coin.svg";
    ReplaceFile(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                     R"(<circle cx="5" cy="5" r="5" fill="#FFC93C"/></svg>)");
    image.icon = svg.string();
    // Flying coins: the same icon at sizes a few pixels apart.
    GameObject& canvas = *image.Object().Parent();
    std::vector<UiImage*> coins;
    for (int i = 0; i < 6; ++i) {
        // From 80 to 85 units, so 40 to 42.5 pixels: close enough for one texture size to serve
        // all six.
        const float size = 80.0f + static_cast<float>(i);
        UiImage& coin =
            *MakeBox(canvas, "coin", {{0, 400 + 100.0f * i}, {size, 400 + 100.0f * i + size}}).Get<UiImage>();
        coin.icon = svg.string();
        coin.preserveAspect = true;
        coins.push_back(&coin);
    }
    const int calls = DrawInterfaceOver(display, renderer, Color{0, 0, 1});
    for (const UiImage* coin : coins) {
        ASSERT_TRUE(coin->sprite.texture);
        EXPECT_EQ(coin->sprite.texture, coins.front()->sprite.texture);
    }
    // The large image shows the icon at 100 pixels, so sharing the coins' texture would blur it.
    EXPECT_NE(image.sprite.texture, coins.front()->sprite.texture) << "the large image has a larger one";
    // The background, the large image, and all the coins in one.
    EXPECT_LE(calls, 3);
}

}  // namespace
}  // namespace test
