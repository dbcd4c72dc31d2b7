/*
 * Opens a display with a renderer, fills the scene with cameras and meshes, and reads back what
 * was drawn so that tests can compare colors.
 */
#include "support/render_test.h"

#include "engine/render/gl.h"

#include <fmt/format.h>

namespace test {

RenderTest::RenderTest(int width, int height) {
    display.emplace(Display::Options{.width = width, .height = height, .hasVsync = false});
    // The renderer is built on the display, so the display has to come first.
    renderer.emplace(*display);
}

Camera& RenderTest::AddCamera(Vec3 position, Vec3 target) {
    GameObject& object = GameObject::Create("camera");
    object.SetPosition(position);
    // The camera looks along target minus position: from (0, 0, -5) to the origin that is (0, 0,
    // 5). The two points must differ to give a direction.
    object.SetRotation(LookRotation(target - position));
    return object.Add<Camera>();
}

MeshRenderer& RenderTest::AddRenderer(std::string name, std::shared_ptr<const Mesh> mesh,
                                      std::shared_ptr<Material> material, Vec3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Image RenderTest::Draw() {
    renderer->DrawFrame();
    return display->ReadFrame();
}

// The background is cleared inside the frame and before the interface, so that translucent parts
// blend over a known color. The result is the count that `DrawInterface` returns.
int DrawInterfaceOver(Display& display, UiRenderer& renderer, Color background) {
    display.BeginFrame();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const int calls = renderer.DrawInterface();
    display.EndFrame();
    return calls;
}

// Each channel is compared by itself and a difference equal to the tolerance passes: 0.5 against
// 0.25 is near at 0.25. Alpha is not compared. A NaN channel fails, as its comparison is false.
testing::AssertionResult ColorsNear(Color actual, Color expected, float tolerance) {
    const Color difference = actual - expected;
    if (std::abs(difference.r) <= tolerance && std::abs(difference.g) <= tolerance &&
        std::abs(difference.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format(
               "({:.3f}, {:.3f}, {:.3f}) is not within {} of ({:.3f}, {:.3f}, {:.3f})", actual.r, actual.g, actual.b,
               tolerance, expected.r, expected.g, expected.b);
}

}  // namespace test
