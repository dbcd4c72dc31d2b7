#include "support/render_test.h"

namespace test {
namespace {

using SceneDrawingTest = RenderTest;

std::shared_ptr<Material> Lit(Color color, float smoothness = 0.3f, float rim = 0) {
    auto material = std::make_shared<Material>("lit");
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Rim", rim);
    return material;
}

TEST_F(SceneDrawingTest, DemoBallOnARoadUnderSkyWithFogAndShadow) {
    auto road = std::make_shared<Mesh>(MakeBox({6, 0.4f, 400}));
    auto edge = std::make_shared<Mesh>(MakeBox({0.4f, 0.6f, 400}));
    auto ball = std::make_shared<Mesh>(MakeSphere(0.5f, 48, 24));
    AddRenderer("road", road, Lit(Color::Hex(0x6B7BD6), 0.2f), {0, -0.2f, 190});
    AddRenderer("left edge", edge, Lit(Color::Hex(0xFF8A3D)), {-3.2f, -0.1f, 190});
    AddRenderer("right edge", edge, Lit(Color::Hex(0xFF8A3D)), {3.2f, -0.1f, 190});
    AddRenderer("ball", ball, Lit(Color::Hex(0x35D46A), 0.85f, 0.6f), {0, 0.5f, 4});
    auto cube = std::make_shared<Mesh>(MakeRoundedBox(Vec3(2), 0.3f, 3));
    const auto scenery = Lit(Color::Hex(0xFFD1E8));
    for (int i = 0; i < 20; ++i)
        AddRenderer("scenery", cube, scenery,
                    {(i % 2 ? -1 : 1) * (8.0f + static_cast<float>(i % 3)), -3, 6.0f + i * 12.0f});
    AddCamera({0, 4, -3}, {0, 0.5f, 6});
    Step();

    const Image image = Draw();
    SavePng(image, "/tmp/tallyball_demo.png");
    EXPECT_LT(renderer->LastFrame().drawCalls, 10);
}

}  // namespace
}  // namespace test
