/*
 * Draws small scenes and reads single pixels back to check sky, fog, lighting, materials, render
 * targets and effects. Each test sets up the render settings, objects and camera, calls Step so
 * that the scene is ready, and then draws. Pixel (90, 160) is the centre of the picture and row
 * 319 its top; elsewhere a world point is turned into a pixel through the camera. Tests that are
 * not about fog switch it off, as it would tint the expected colours.
 */
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/render_test.h"

namespace test {
namespace {

using FramePixelsTest = RenderTest;

std::shared_ptr<Material> Unlit(Color color) {
    // The colour comes out without any light or shade, so a pixel can be compared with it
    // directly. Fog still applies, which the fog test relies on.
    auto material = std::make_shared<Material>("unlit", Shading::Unlit);
    material->SetMainColor(color);
    return material;
}

/// sRGB channel to linear and back, as the shaders blend.
float Linear(float c) {
    // A plain power of 2.2 in place of the exact sRGB curve, close enough for the tolerances used
    // here.
    return std::pow(c, 2.2f);
}
Color Mixed(Color from, Color to, float t) {
    // Blends in linear light: half way from 0 to 1 gives 0.5 to the power 1 / 2.2, about 0.73, not
    // 0.5. Alpha is left out and set to 1.
    const auto channel = [t](float a, float b) { return std::pow(Lerp(Linear(a), Linear(b), t), 1 / 2.2f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 1};
}

TEST_F(FramePixelsTest, SkyRunsFromTopColourThroughHorizonToBottom) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = false;
    const Color top = Color::Hex(0x0000FF), horizon = Color::Hex(0xFFFFFF), bottom = Color::Hex(0x00FF00);
    settings.skybox = MakeSkyMaterial(top, horizon, bottom);
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.fieldOfView = 90;  // 45 degrees up and down at the edges.
    Step();
    const Image image = Draw();
    EXPECT_TRUE(ColorsNear(image.At(90, 319), top, 0.1f));
    EXPECT_TRUE(ColorsNear(image.At(90, 160), horizon, 0.02f));
    EXPECT_TRUE(ColorsNear(image.At(90, 0), bottom, 0.1f));
    // Steadily bluer going up.
    float previousRed = 2;
    // Red falls from 1 at the white horizon towards 0 at the blue top. The check is strict, so the
    // rows stop at 250, before the part of the sky where red may have levelled off.
    for (int y = 170; y < 260; y += 10) {
        EXPECT_LT(image.At(90, y).r, previousRed) << y;
        previousRed = image.At(90, y).r;
    }
}

TEST_F(FramePixelsTest, FogBlendsTowardsItsColourBetweenStartAndEnd) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = Color::Hex(0xFFFFFF);
    settings.fogStart = 10;
    settings.fogEnd = 30;
    const Color red = Color::Hex(0xFF2000);
    struct Case {
        float distance;
        float fog;
    };
    // The share of fog is (distance - 10) / (30 - 10), held between 0 and 1: 20 gives 0.5, 25
    // gives 0.75, while 5 and 60 fall outside and give 0 and 1.
    for (const Case c : {Case{5, 0}, Case{20, 0.5f}, Case{25, 0.75f}, Case{60, 1}}) {
        SCOPED_TRACE(c.distance);
        // A wall that fills the view, straight ahead at that distance.
        auto wall = std::make_shared<Mesh>(MakeQuad(Vec2(400)));
        MeshRenderer& renderer = AddRenderer("wall", wall, Unlit(red), {0, 0, c.distance});
        AddCamera({0, 0, 0}, {0, 0, 1}).farClip = 100;
        Step();
        // The fog counts the distance to the pixel, which at the centre is the wall's.
        EXPECT_TRUE(ColorsNear(Draw().At(90, 160), Mixed(red, settings.fogColor, c.fog), 0.02f));
        // Both must be gone before the next case: a nearer wall left over would hide the next one,
        // and Camera::Main could return the old camera.
        renderer.Object().Destroy();
        Camera::Main()->Object().Destroy();
        Step();
    }
}

TEST_F(FramePixelsTest, ObjectsShowTheirColourWhereTheyStandAndOnlyToCamerasOfTheirLayer) {
    RenderSettings::Current().fog = false;
    auto quad = std::make_shared<Mesh>(MakeQuad(Vec2(1)));
    auto red = Unlit(Color::Hex(0xFF0000));
    MeshRenderer& left = AddRenderer("left", quad, red, {-1.5f, 0, 10});
    MeshRenderer& right = AddRenderer("right", quad, red, {1.5f, 0, 10});
    right.Object().layer = 5;
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    Step();

    const Vec3 leftPixel = camera.WorldToScreenPoint(left.Object().Position());
    const Vec3 rightPixel = camera.WorldToScreenPoint(right.Object().Position());
    const auto at = [](const Image& image, Vec3 point) { return image.At(RoundToInt(point.x), RoundToInt(point.y)); };
    Image image = Draw();
    EXPECT_TRUE(ColorsNear(at(image, leftPixel), Color::Hex(0xFF0000), 0.01f));
    EXPECT_TRUE(ColorsNear(at(image, rightPixel), Color::Hex(0xFF0000), 0.01f));
    EXPECT_FALSE(ColorsNear(image.At(90, 300), Color::Hex(0xFF0000), 0.3f)) << "sky above";

    // A copy of its own changes one renderer; the other keeps the shared material.
    right.GetMaterial().SetMainColor(Color::Hex(0x0000FF));
    EXPECT_EQ(left.SharedMaterial(), red);
    EXPECT_NE(right.SharedMaterial(), red);
    EXPECT_EQ(red->MainColor(), Color::Hex(0xFF0000));
    image = Draw();
    EXPECT_TRUE(ColorsNear(at(image, leftPixel), Color::Hex(0xFF0000), 0.01f));
    EXPECT_TRUE(ColorsNear(at(image, rightPixel), Color::Hex(0x0000FF), 0.01f));

    // Mirrored, it still shows its front.
    right.Object().SetLocalScale({-1, 1, 1});
    // A negative scale reverses the winding of the triangles, so with back faces culled the quad
    // would vanish unless the renderer allows for it.
    EXPECT_TRUE(ColorsNear(at(Draw(), rightPixel), Color::Hex(0x0000FF), 0.01f));

    // Clears bit 5 alone, so the left quad's layer stays visible.
    camera.cullingMask = ~(1u << 5);
    image = Draw();
    EXPECT_FALSE(ColorsNear(at(image, rightPixel), Color::Hex(0x0000FF), 0.3f));
    EXPECT_TRUE(ColorsNear(at(image, leftPixel), Color::Hex(0xFF0000), 0.01f));
}

TEST_F(FramePixelsTest, LitBallIsBrighterTowardsTheSunWithAHighlightAndRimAndCastsAShadow) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = false;
    // Light travels down and towards +z at 45 degrees. The ball's centre, 1 m up, therefore casts
    // its shadow around z = 1; the shadow reaches to about 2.4 and covers the point at z = 2
    // measured below.
    settings.sunDirection = Normalized(Vec3(0, -1, 1));
    auto ball = std::make_shared<Material>("ball");
    ball->SetMainColor(Color::Hex(0x808080));
    ball->SetFloat("_Smoothness", 0.9f);
    ball->SetFloat("_Specular", 1);
    auto ground = std::make_shared<Material>("ground");
    ground->SetMainColor(Color::Hex(0xC0C0C0));
    AddRenderer("ball", std::make_shared<Mesh>(MakeSphere(1, 48, 24)), ball, {0, 1, 0});
    AddRenderer("ground", std::make_shared<Mesh>(MakePlane(Vec2(40))), ground);
    // The small step back in z keeps the view from running exactly along the vertical, where a
    // look-at has no defined up direction.
    Camera& camera = AddCamera({0, 8, -0.01f}, {0, 0, 0});
    Step();

    const auto brightness = [](Color c) { return c.r + c.g + c.b; };
    const auto pixel = [&](const Image& image, Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return image.At(RoundToInt(screen.x), RoundToInt(screen.y));
    };
    // The first two points compared lie on the ball, 45 degrees up on either side. The one at z =
    // -0.7 faces the sun straight on; at z = 0.7 the light only grazes the surface.
    const Image image = Draw();
    // Seen from above with the sun behind, slanting forward: lit at the back, dark at the front, shadow beyond.
    EXPECT_GT(brightness(pixel(image, {0, 1.7f, -0.7f})), brightness(pixel(image, {0, 1.7f, 0.7f})));
    const float shaded = brightness(pixel(image, {0, 0, 2}));
    EXPECT_GT(brightness(pixel(image, {0, 0, -4})), shaded + 0.2f) << "shadow";
    MeshRenderer::All()[0]->castsShadows = false;
    EXPECT_GT(brightness(pixel(Draw(), {0, 0, 2})), shaded + 0.2f) << "no shadow from what casts none";
    // The rim shows at the silhouette only when it is on.
    const float edge = brightness(pixel(image, {0.98f, 1.1f, 0}));
    ball->SetFloat("_Rim", 1);
    ball->SetColor("_RimColor", White);
    EXPECT_GT(brightness(pixel(Draw(), {0.98f, 1.1f, 0})), edge + 0.2f);
}

TEST_F(FramePixelsTest, EmissionShowsOnlyWhileItsKeywordIsOn) {
    RenderSettings::Current().fog = false;
    auto material = std::make_shared<Material>("glow");
    // Black, so that any strong colour in the pixel has to come from the emission.
    material->SetMainColor(Black);
    material->SetColor("_EmissionColor", Color::Hex(0xFF8000));
    AddRenderer("glow", std::make_shared<Mesh>(MakeQuad(Vec2(4))), material, {0, 0, 5});
    AddCamera({0, 0, 0}, {0, 0, 1});
    Step();
    EXPECT_LT(Draw().At(90, 160).r, 0.3f);
    material->EnableKeyword("_EMISSION");
    EXPECT_TRUE(ColorsNear(Draw().At(90, 160), Color::Hex(0xFF8000), 0.15f));
}

TEST_F(FramePixelsTest, EdgesAreSmoothedByMultisampling) {
    RenderSettings::Current().fog = false;
    AddRenderer("slanted", std::make_shared<Mesh>(MakeQuad(Vec2(4))), Unlit(Color::Hex(0xFF0000)), {0, 0, 10})
        .Object()
        .SetLocalEulerAngles({0, 0, 20});
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Black;
    Step();
    const Image image = Draw();
    int between = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (const float red = image.At(x, y).r; red > 0.1f && red < 0.9f) ++between;
    // A hard edge would leave every pixel red or black; four samples blend the pixels along the edges.
    EXPECT_GT(between, 100);
}

TEST_F(FramePixelsTest, CameraWithATargetDrawsIntoItsTexture) {
    RenderSettings::Current().fog = false;
    AddRenderer("quad", std::make_shared<Mesh>(MakeQuad(Vec2(10))), Unlit(Color::Hex(0x00FF00)), {0, 0, 5});
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.targetTexture = std::make_shared<RenderTarget>(32, 16);
    camera.clearFlags = ClearFlags::SolidColor;
    Step();
    EXPECT_EQ(camera.PixelSize(), Vec2(32, 16));
    const Image screen = Draw();
    EXPECT_TRUE(ColorsNear(camera.targetTexture->Read().At(16, 8), Color::Hex(0x00FF00), 0.01f));
    EXPECT_FALSE(ColorsNear(screen.At(90, 160), Color::Hex(0x00FF00), 0.3f)) << "the screen has no camera of its own";
}

TEST_F(FramePixelsTest, ParticlesAndTrailsShowTheirColoursOverTheScene) {
    RenderSettings::Current().fog = false;
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Black;
    GameObject& effect = GameObject::Create("effect");
    ParticleSystem& particles = effect.Add<ParticleSystem>();
    particles.playOnEnable = false;
    // With no speed and no radius, the one particle from Emit stays at the origin; it must outlive
    // the ten steps below.
    particles.startSpeed = Vec2(0);
    particles.shapeRadius = 0;
    particles.startSize = Vec2(3);
    particles.startColor = Color::Hex(0x00FF00);
    particles.Emit(1);
    GameObject& mover = GameObject::Create("mover");
    TrailRenderer& trail = mover.Add<TrailRenderer>();
    trail.colorGradient.keys = {{0, Color::Hex(0xFF00FF)}};
    trail.widthMultiplier = 1;
    // The mover goes from x = -4 to x = -1.3 at height 3; the pixel checked at -2.5 is where it
    // stands at frame 5.
    for (int frame = 0; frame < 10; ++frame) {
        mover.SetPosition({-4 + 0.3f * static_cast<float>(frame), 3, 0});
        Step();
    }
    const Image image = Draw();
    const auto at = [&](Vec3 world) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return image.At(RoundToInt(screen.x), RoundToInt(screen.y));
    };
    EXPECT_TRUE(ColorsNear(at({0, 0, 0}), Color::Hex(0x00FF00), 0.05f)) << "the sprite's solid middle";
    // Size 3 means a half width of 1.5, so 1.45 is still inside the sprite, where it has faded to
    // the background.
    EXPECT_TRUE(ColorsNear(at({1.45f, 0, 0}), Black, 0.05f)) << "its rim fades out";
    EXPECT_TRUE(ColorsNear(at({-2.5f, 3, 0}), Color::Hex(0xFF00FF), 0.05f));
}

}  // namespace
}  // namespace test
