/*
 * Checks text drawn in the 3D world by counting pixels of known colours in rendered frames, then
 * checks the rule that fades cluttered labels on plain numbers. The fixture places one white,
 * black-outlined digit at the origin before a blue background, so white, black and background
 * cannot be mistaken for each other. Tests change the label, its object or its surroundings and
 * draw again.
 */
#include "engine/ui/label_clutter.h"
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
    // The wall at z = -2 lies between the camera at -6 and the digit at 0. Once the depth test is
    // off, the digit shows through the same wall.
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

TEST_F(WorldTextTest, ALabelBehindANearerOneOrTooSmallToReadGivesWay) {
    GameObject& farObject = GameObject::Create("far number");
    farObject.SetLocalPosition({0, 0, 6});
    auto& far = farObject.Add<WorldText>();
    far.text = "8";
    far.size = 3;
    far.color = Color::Hex(0x00FF00);
    // Reads the whole frame because the green label moves about. The white digit has too much red
    // to count, and the blue background too little green.
    const auto greenPixels = [&] {
        const Image image = Draw();
        int green = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Color c = image.At(x, y);
                green += c.g > 0.5f && c.r < 0.3f && c.b < 0.5f;
            }
        return green;
    };
    Step();
    EXPECT_EQ(greenPixels(), 0) << "a pile of labels reads as one smudge";
    // This and the later moves are followed by a draw without another step, so the drawing has to
    // use the position as it stands then.
    farObject.SetLocalPosition({4, 0, 6});
    EXPECT_GT(greenPixels(), 100) << "beside the nearer one it stays whole";
    farObject.SetLocalPosition({40, 0, 160});
    EXPECT_EQ(greenPixels(), 0) << "far off it is a speck";
    farObject.SetLocalPosition({0, 0, 6});
    // The camera is at z = -6, so this label is 0.15 in front of it. The far label is back where
    // it was hidden at first and must now show.
    number->Object().SetLocalPosition({0, 0, -5.85f});
    EXPECT_GT(greenPixels(), 100) << "a label nearer than the view begins is cut away and hides nothing";
}

TEST(LabelClutterTest, CoveredLabelsFadeByHowMuchIsCovered) {
    const Rect box{{0, 0}, {100, 50}};
    const auto shifted = [&](float x) { return Rect{box.min + Vec2(x, 0), box.max + Vec2(x, 0)}; };
    struct Case {
        const char* what;
        std::vector<LabelFootprint> labels;  ///< In drawing order.
        std::vector<float> expected;
    };
    // Labels later in the list cover earlier ones. A shift of 70 leaves 30 of 100 covered, and the
    // lower label keeps 0.25. A cover counts by its own opacity: the one of 8.5 shows at 0.25, so
    // hiding a label wholly with it acts like a quarter covered and leaves 0.375. Both results fit
    // 1 - 2.5 x coverage. The legibility values 0.25 at 8.5 and 0.5 at 10 likewise fit a straight
    // ramp from 0 at 7 to 1 at 13.
    const std::vector<Case> cases{
        {"alone and legible", {{box, 40}}, {1}},
        {"too small to read", {{box, 5}}, {0}},
        {"half legible", {{box, 10}}, {0.5f}},
        {"three tenths covered", {{box, 40}, {shifted(70), 40}}, {0.25f, 1}},
        {"wholly covered", {{box, 40}, {box, 40}}, {0, 1}},
        {"under a speck", {{box, 40}, {box, 5}}, {1, 0}},
        {"under a mostly faded one", {{box, 40}, {box, 8.5f}}, {0.375f, 0.25f}},
    };
    for (const Case& c : cases) {
        // The result has to be sized beforehand, one opacity for each label.
        std::vector<float> opacities(c.labels.size());
        LabelOpacities(c.labels, opacities);
        for (std::size_t i = 0; i < opacities.size(); ++i)
            EXPECT_NEAR(opacities[i], c.expected[i], 1e-4f) << c.what << ", label " << i;
    }
}

}  // namespace
}  // namespace test
