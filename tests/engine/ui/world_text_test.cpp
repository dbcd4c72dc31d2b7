#include "engine/ui/ui_renderer.h"
#include "engine/ui/world_text.h"
#include "support/render_test.h"

namespace test {
namespace {

class WorldTextTest : public RenderTest {
protected:
    WorldTextTest() : RenderTest(180, 320) {
        Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
        camera.clearFlags = ClearFlags::SolidColor;
        camera.backgroundColor = Color::Hex(0x2050C0);
        GameObject& object = GameObject::Create("number");
        number = &object.Add<WorldText>();
        number->text = "8";
        number->size = 3;
        number->outlineWidth = 0.12f;
        number->outlineColor = Black;
    }

    /// Pixels near white and near black in the middle of the frame.
    std::pair<int, int> WhiteAndBlack() {
        const Image image = Draw();
        int white = 0, black = 0;
        for (int y = 100; y < 220; ++y)
            for (int x = 40; x < 140; ++x) {
                const Color c = image.At(x, y);
                white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
                black += c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
            }
        return {white, black};
    }

    UiRenderer interface{*renderer};
    WorldText* number = nullptr;
};

TEST_F(WorldTextTest, NumbersAreDrawnFilledAndOutlined) {
    Step();
    const auto [white, black] = WhiteAndBlack();
    EXPECT_GT(white, 200);
    EXPECT_GT(black, 50) << "the outline";
    EXPECT_GT(renderer->LastFrame().drawCalls, 0);
    display->SaveFrame("/tmp/world_text_number.png");
}

TEST_F(WorldTextTest, WhatStandsInFrontHidesItUnlessItSkipsTheDepthTest) {
    auto wall = std::make_shared<Material>("wall", Shading::Unlit);
    wall->SetMainColor(Color::Hex(0x808080));
    AddRenderer("wall", std::make_shared<Mesh>(MakeBox({6, 6, 0.2f})), wall, {0, 0, -2});
    Step();
    EXPECT_EQ(WhiteAndBlack().first, 0);
    number->depthTest = false;
    EXPECT_GT(WhiteAndBlack().first, 200);
}

TEST_F(WorldTextTest, ATextFixedToItsObjectTurnsWithIt) {
    number->facesCamera = false;
    number->Object().SetLocalEulerAngles({0, 90, 0});  // edge on to the camera
    Step();
    EXPECT_LT(WhiteAndBlack().first, 20);
    number->Object().SetLocalEulerAngles({0, 0, 0});
    EXPECT_GT(WhiteAndBlack().first, 200);
}

}  // namespace
}  // namespace test
