#pragma once

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_renderer.h"
#include "support/engine_test.h"

#include <optional>

namespace test {

/// The engine on a stepped clock with an offscreen display and a renderer that draws only when asked.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(int width = 180, int height = 320);

    /// A camera at `position` looking at `target`.
    Camera& AddCamera(Vec3 position, Vec3 target);
    /// An object drawing `mesh` with `material`.
    MeshRenderer& AddRenderer(std::string name, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                              Vec3 position = {});
    /// Draws one frame and gives its pixels.
    Image Draw();

    std::optional<Display> display;
    std::optional<Renderer> renderer;
};

/// Draws the interface alone over a plain background into the display's frame, as the game's last pass does, and
/// finishes the frame; gives its draw calls.
int DrawInterfaceOver(Display& display, UiRenderer& renderer, Color background);

/// Red, green and blue each within `tolerance` of the other colour's.
testing::AssertionResult ColorsNear(Color actual, Color expected, float tolerance = 0.03f);

}  // namespace test
