/*
 * Opens displays of several sizes and checks what they report, what a frame holds when saved and
 * loaded again, and how failures are worded. Pictures are read with row 0 at the bottom, as GL
 * counts, while window points and SVG files count from the top, so several checks use pictures or
 * points whose upper and lower parts differ.
 */
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <cstdlib>

namespace test {
namespace {

using DisplayTest = EngineTest;

// Two steps of an 8-bit channel are allowed for rounding; alpha is not compared.
void ExpectColorNear(Color actual, Color expected, float tolerance = 2.0f / 255) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(DisplayTest, OffscreenFrameIsMultisampledAndReadsBackThroughAPng) {
    Display display({.width = 90, .height = 160});
    EXPECT_EQ(display.DrawableSize(), glm::ivec2(90, 160));
    EXPECT_EQ(display.Frame().Samples(), 4);
    EXPECT_EQ(Screen::Size(), Vec2(90, 160));

    display.BeginFrame();
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The lower half only, to see which way up the rows come back.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 90, 80);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor box also limits later clears and framebuffer copies, so it must be off before
    // the frame is finished.
    glDisable(GL_SCISSOR_TEST);
    display.EndFrame();

    const Path file = dataFolder.path / "shots/frame.png";
    display.SaveFrame(file);
    const Image image = LoadImage(file);
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 160);
    ExpectColorNear(image.At(45, 10), Color{1, 0, 0});
    ExpectColorNear(image.At(45, 150), Color{0.2f, 0.4f, 0.6f});
    display.Swap();
}

TEST_F(DisplayTest, WindowWiderThanTheGameGetsSideBars) {
    Display display({.width = 400, .height = 300});
    const Viewport area = display.GameViewport();
    // The game area comes out at 3:4 here: 300 * 3 / 4 = 225. The remaining 175 pixels split into
    // 87 on the left and 88 on the right, as the integer division rounds down.
    EXPECT_EQ(area.width, 225);
    EXPECT_EQ(area.x, (400 - 225) / 2);
    display.BeginFrame();
    EXPECT_EQ(Screen::Size(), Vec2(225, 300));
    EXPECT_EQ(display.Frame().Width(), 225);
    // The mouse in window points from the top left; the game counts from its own bottom left.
    EXPECT_EQ(display.WindowToScreen({area.x, 0}), Vec2(0, 300));
    EXPECT_EQ(display.WindowToScreen({200, 299}), Vec2(200 - area.x, 1));
}

TEST_F(DisplayTest, NoVideoDeviceEndsWithOneClearLine) {
    // SDL reads its driver from this variable, so an unknown name makes video start-up fail on a
    // machine that has a display too.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Display display;
        FAIL() << "opened a display";
    } catch (const DisplayError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, testing::StartsWith("No display to draw on"));
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST_F(DisplayTest, ShaderThatDoesNotCompileIsNamedInTheError) {
    // Compiling needs a GL context, which the display provides.
    Display display({.width = 8, .height = 8});
    try {
        ShaderProgram program("broken.frag", "#version 300 es\nvoid main() { gl_Position = vec4(0); }\n",
                              "#version 300 es\nvoid main() { nonsense; }\n");
        FAIL() << "compiled";
    } catch (const DisplayError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("broken.frag"));
    }
}

TEST_F(DisplayTest, SvgRasterisesAtTheAskedSizeWithItsTopRowLast) {
    const Path file = dataFolder.path / "icon.svg";
    ReplaceFile(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
        <rect x="0" y="0" width="10" height="5" fill="#ff0000"/>
        <rect x="0" y="5" width="10" height="5" fill="#0000ff"/></svg>)");
    const Image image = LoadSvg(file, 40, 40);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 40);
    // The 10-unit drawing is scaled by 4, so the red top half fills rows 20 to 39 and the blue one
    // rows 0 to 19.
    ExpectColorNear(image.At(20, 35), Color{1, 0, 0});
    ExpectColorNear(image.At(20, 4), Color{0, 0, 1});

    // Only the texture needs a GL context; the picture was rasterised before this display existed.
    Display display({.width = 8, .height = 8});
    const Texture texture(image);
    EXPECT_EQ(texture.Width(), 40);
    EXPECT_THROW(LoadImage(dataFolder.path / "missing.png"), FileError);
}

}  // namespace
}  // namespace test
