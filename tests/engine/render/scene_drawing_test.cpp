/*
 * Draws whole scenes into a fixed-size frame and checks both the picture and the renderer's
 * counters. Each test places meshes and a camera and takes a step before it draws. The fog tests
 * then change one thing, a switch or a mesh, and draw again, so that a difference between two
 * pictures has one cause. World points are projected through the main camera to find the pixels to
 * look at.
 */
#include "support/render_test.h"

namespace test {
namespace {

// Makes a new material on each call, so objects that should share one must be given the same
// pointer.
std::shared_ptr<Material> Lit(Color color, float smoothness = 0.3f, float rim = 0) {
    auto material = std::make_shared<Material>("lit");
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Rim", rim);
    return material;
}

/// Light and dark bands across, `bands` to the texture: a road that shows its speed, a ball that shows its roll.
std::shared_ptr<Texture> Bands(Color light, Color dark, int bands) {
    Image image(8, 64);
    // Integer division picks the band. With 2 bands, rows 0 to 31 give 0 and are light, rows 32 to
    // 63 give 1 and are dark. An even number of bands keeps light and dark alternating where the
    // texture repeats.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.Set(x, y, (y * bands / image.height) % 2 ? dark : light);
    // Repeat is needed for tiling beyond 1, as on the road; mipmaps average the thin far bands
    // instead of letting them flicker.
    return std::make_shared<Texture>(image, TextureOptions{TextureFilter::Mipmapped, TextureWrap::Repeat});
}

// The size matters to checks that name pixels directly, such as the sky at (270, 940).
class SceneDrawingTest : public RenderTest {
protected:
    SceneDrawingTest() : RenderTest(540, 960) {}
};

TEST_F(SceneDrawingTest, DemoBallOnARoadUnderSkyWithFogAndShadow) {
    auto road = Lit(Color::Hex(0xFFFFFF), 0.2f);
    road->SetTexture("_MainTex", Bands(Color::Hex(0x7C8CF0), Color::Hex(0x6E7DE2), 2));
    // Tiles 100 times in v and once in u, with no offset.
    road->SetVector("_MainTex_ST", {1, 100, 0, 0});
    // Half the height of 0.4 below zero puts the road's top at y = 0, where balls raised by their
    // own radius touch it.
    AddRenderer("road", std::make_shared<Mesh>(MakeBox({6, 0.4f, 400})), road, {0, -0.2f, 190});
    auto edge = std::make_shared<Mesh>(MakeRoundedBox({0.4f, 0.6f, 400}, 0.15f, 3));
    AddRenderer("left edge", edge, Lit(Color::Hex(0xFF8A3D)), {-3.2f, -0.1f, 190});
    AddRenderer("right edge", edge, Lit(Color::Hex(0xFF8A3D)), {3.2f, -0.1f, 190});
    auto ball = Lit(Color::Hex(0xFFFFFF), 0.85f, 0.6f);
    ball->SetTexture("_MainTex", Bands(Color::Hex(0x3BE070), Color::Hex(0x22B455), 6));
    AddRenderer("ball", std::make_shared<Mesh>(MakeSphere(0.5f, 48, 24)), ball, {0, 0.5f, 4})
        .Object()
        .SetLocalEulerAngles({0, 0, 90});
    auto enemy = Lit(Color::Hex(0xFF4057), 0.85f, 0.6f);
    AddRenderer("enemy", std::make_shared<Mesh>(MakeSphere(0.7f, 48, 24)), enemy, {1.5f, 0.7f, 12});
    auto pillar = std::make_shared<Mesh>(MakeCylinder(0.8f, 30, 24));
    auto cube = std::make_shared<Mesh>(MakeRoundedBox(Vec3(2), 0.3f, 3));
    const auto scenery = Lit(Color::Hex(0xFFB3D9));
    // Forty renderers share two meshes and one material, which is what lets the draw call limit
    // below hold. Blocks alternate sides: i = 4 gives x = 8 + 1 * 2 = 10 and z = 6 + 48 = 54.
    // Pillars are 30 high, so centred at -15.5 they end at -0.5, just under the road.
    for (int i = 0; i < 20; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        AddRenderer("scenery", cube, scenery, {side * (8.0f + static_cast<float>(i % 3) * 2), -4, 6.0f + i * 12.0f});
        AddRenderer("pillar", pillar, scenery, {0, -15.5f, 10.0f + i * 20.0f});
    }
    AddCamera({0, 3.2f, -3.5f}, {0, 0.6f, 8});
    Step();

    const Path file = "/tmp/tallyball_demo.png";
    renderer->SaveScreenshot(file);
    // There are 45 renderers, so drawing them one by one would go far over this limit.
    EXPECT_LT(renderer->LastFrame().drawCalls, 12);
    const Image image = LoadImage(file);
    // Sky above, the green ball where it stands, its shadow darker than the road beside it.
    const Camera& camera = *Camera::Main();
    const auto at = [&](Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return image.At(RoundToInt(screen.x), RoundToInt(screen.y));
    };
    // Rows count from the bottom, so 940 of 960 is near the top.
    EXPECT_GT(image.At(270, 940).b, image.At(270, 940).r + 0.2f);
    const Color ballColor = at({-0.2f, 0.6f, 3.6f});
    EXPECT_GT(ballColor.g, ballColor.r + 0.3f);
    const auto brightness = [](Color c) { return c.r + c.g + c.b; };
    // Both points lie on the road at the same z, so distance and banding along the road do not
    // explain the difference.
    EXPECT_LT(brightness(at({0.6f, 0, 4.3f})), brightness(at({-1.5f, 0, 4.3f})) - 0.2f);
}

TEST_F(SceneDrawingTest, WhatTheFogWhollyHidesLooksAsLitButSkipsTheLight) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogStart = 20;
    settings.fogEnd = 60;
    AddRenderer("near ball", std::make_shared<Mesh>(MakeSphere(1, 32, 16)), Lit(Color::Hex(0x3BE070), 0.85f, 0.6f),
                {0, 1, 8});
    // Tall shapes far past the fog's end stand out against the sky above the horizon as fog-coloured shapes.
    auto pillar = std::make_shared<Mesh>(MakeCylinder(3, 60, 24));
    // Emission must vanish in full fog as well, so a glowing object is a harder case than a plain
    // one.
    auto glowing = Lit(Color::Hex(0xFF4057));
    glowing->SetColor("_EmissionColor", Color::Hex(0x802020));
    glowing->EnableKeyword("_EMISSION");
    auto inside = std::make_shared<Material>("inside", Shading::Unlit);
    // Culling front faces here, and the negative scale of the mirrored pillar below, make sure the
    // shortcut keeps each object's visible side.
    inside->cull = Cull::Front;
    AddRenderer("far lit", pillar, glowing, {-12, 0, 120});
    AddRenderer("far unlit from inside", pillar, inside, {12, 0, 120});
    AddRenderer("far mirrored", pillar, Lit(Color::Hex(0xFFB3D9)), {0, 0, 150}).Object().SetLocalScale({-1, 1, 1});
    // Reaching back from past the end to within it: lit as a whole.
    AddRenderer("across the end", std::make_shared<Mesh>(MakeBox({4, 8, 80})), Lit(Color::Hex(0xFFB3D9)), {6, 4, 90});
    auto glass = Lit(Color::Hex(0x80C0FF));
    glass->MakeTransparent();
    AddRenderer("far glass", pillar, glass, {24, 0, 130});
    AddCamera({0, 3, -4}, {0, 4, 20});
    Step();

    // The full lighting is measured and drawn first as the reference. No step lies between the two
    // pictures, so the scene stands still.
    renderer->SetFogShortcut(false);
    const double litFragments = renderer->MeasureFragmentsPerPixel(false);
    const Image lit = Draw();
    EXPECT_EQ(renderer->LastFrame().foggedTriangles, 0);
    renderer->SetFogShortcut(true);
    // The far pillars no longer run the surface shader.
    EXPECT_LT(renderer->MeasureFragmentsPerPixel(false), litFragments - 0.02);
    const Image fogged = Draw();
    EXPECT_GT(renderer->LastFrame().foggedTriangles, 0);
    // The near ball and the box across the end still need light, so not all triangles may take the
    // shortcut.
    EXPECT_LT(renderer->LastFrame().foggedTriangles, renderer->LastFrame().triangles);
    // Compared exactly, without tolerance: the shortcut may save work but not alter a single
    // channel.
    EXPECT_TRUE(fogged.pixels == lit.pixels) << "the picture changed";
    // The far shapes still show against the sky.
    const Camera& camera = *Camera::Main();
    const auto at = [&](Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return fogged.At(RoundToInt(screen.x), RoundToInt(screen.y));
    };
    EXPECT_NE(at({-12, 40, 120}), at({-30, 40, 120}));
}

TEST_F(SceneDrawingTest, WhatTheFogWhollyHidesDrawsItsFarOutlineAndTheSamePicture) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogStart = 20;
    settings.fogEnd = 60;
    // Round shapes high against the sky, where their outlines show.
    const Mesh fine = MakeSphere(4, 64, 32);
    auto plain = std::make_shared<Mesh>(fine);
    // Keeps the fine sphere as the mesh itself and carries the coarse one beside it in
    // `farOutline`.
    auto outlined = std::make_shared<Mesh>(WithFarOutline(fine, MakeSphere(4, 16, 8)));
    const auto fineTriangles = static_cast<int>(fine.indices.size() / 3);
    const auto outlineTriangles = static_cast<int>(outlined->farOutline->indices.size() / 3);
    MeshRenderer& far = AddRenderer("far", plain, Lit(Color::Hex(0xFF4057)), {-6, 30, 110});
    auto glass = Lit(Color::Hex(0x80C0FF));
    glass->MakeTransparent();
    AddRenderer("far glass", outlined, glass, {8, 30, 110});
    AddCamera({0, 3, -4}, {0, 12, 20});
    Step();
    const Image before = Draw();
    // The glass shows more than the fog: it keeps its own mesh.
    EXPECT_EQ(renderer->LastFrame().foggedTriangles, fineTriangles);
    // Both spheres at full detail, plus one further triangle that the frame counts in each of
    // these checks.
    EXPECT_EQ(renderer->LastFrame().triangles, 2 * fineTriangles + 1);

    // Only the mesh is swapped, so changed pixels come from the coarser outline.
    far.mesh = outlined;
    const Image after = Draw();
    EXPECT_EQ(renderer->LastFrame().foggedTriangles, outlineTriangles);
    EXPECT_EQ(renderer->LastFrame().triangles, fineTriangles + outlineTriangles + 1);
    const Camera& camera = *Camera::Main();
    const Vec3 centre = camera.WorldToScreenPoint({-6, 30, 110});
    // The second point is 4 units, the sphere's radius, to the side of its centre, so this is the
    // radius in pixels.
    const float radius = glm::distance(Vec2(camera.WorldToScreenPoint({-2, 30, 110})), Vec2(centre));
    // On a smaller disc the pixel limit below would say little.
    ASSERT_GT(radius, 20);
    int changed = 0;
    // Counts channels, not pixels, hence the factor 3 in the limit: a radius of 20 would allow
    // about 377.
    for (std::size_t i = 0; i < after.pixels.size(); ++i) changed += after.pixels[i] != before.pixels[i] ? 1 : 0;
    // A sliver along the edge at most: fewer pixels than its circumference, each in its three colours.
    EXPECT_LT(changed, 3 * 2 * Pi * radius) << "channels changed";
    EXPECT_EQ(after.At(RoundToInt(centre.x), RoundToInt(centre.y)),
              before.At(RoundToInt(centre.x), RoundToInt(centre.y)));
    EXPECT_NE(after.At(RoundToInt(centre.x), RoundToInt(centre.y)), after.At(5, after.height - 5))
        << "not against the sky";

    // Near, the fine mesh is drawn and lit.
    far.Object().SetPosition({0, 3, 12});
    Step();
    Draw();
    // At about 16 units from the camera the sphere lies before the fog's start at 20, so the
    // outline must not replace it.
    EXPECT_EQ(renderer->LastFrame().triangles, 2 * fineTriangles + 1);
}

}  // namespace
}  // namespace test
