/*
 * Checks which points a trail keeps behind a moving object and the ribbon mesh built from them.
 * Each frame moves the object first and then steps, so the trail samples the new position. Points
 * run from oldest to newest, and the ribbon adds the object's present place at its head.
 */
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace test {
namespace {

using TrailRendererTest = EngineTest;

TEST_F(TrailRendererTest, KeepsThePathOfItsTimeAndLeavesPointsOnlyAfterTheMinimumDistance) {
    auto& object = GameObject::Create("ball");
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    // 6 m/s: 0.1 m a frame, so a point stays behind every fifth frame.
    for (int frame = 0; frame < 20; ++frame) {
        object.SetPosition({0, 0, 0.1f * static_cast<float>(frame)});
        Step();
    }
    const auto points = trail.Points();
    // Stops here if there are too few points, since `front()` and the spacing loop below need
    // some.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(trail.RibbonPointCount(), points.size() + 1) << "the ribbon runs on to the object";
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_GE(glm::distance(points[i].position, points[i - 1].position), 0.5f - 1e-4f);
    // Half a second at 6 m/s is 3 m; the extra 0.6 allows one spacing of 0.5 and one frame of 0.1.
    EXPECT_GT(points.front().position.z, object.Position().z - 0.5f * 6 - 0.6f) << "older than its time is gone";

    StepSeconds(1);
    EXPECT_LE(trail.RibbonPointCount(), 1u) << "a still object leaves no trail";
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(TrailRendererTest, RibbonFacesTheEyeWithItsWidthAndColourAlongIt) {
    auto& object = GameObject::Create("ball");
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = 1;
    trail.minVertexDistance = 0.01f;
    trail.widthMultiplier = 2;
    trail.widthCurve = Curve::Linear(0, 1, 1, 0);
    trail.colorGradient.keys = {{0, Color::Hex(0xFF0000)}, {1, Color::Hex(0x0000FF, 0)}};
    // 90 frames last 1.5 seconds, longer than the trail's time of 1, so its tail has reached the
    // end of both curve and gradient.
    for (int frame = 0; frame < 90; ++frame) {
        object.SetPosition({0, 0, 0.2f * static_cast<float>(frame)});
        Step();
    }
    Mesh ribbon;
    const Vec3 eye{0, 10, 0};
    trail.BuildRibbon(eye, ribbon);
    ASSERT_EQ(ribbon.vertices.size(), 2 * trail.RibbonPointCount());
    // Each point gives two vertices, tail first, so the last pair is the head.
    const Vertex& headLeft = ribbon.vertices[ribbon.vertices.size() - 2];
    const Vertex& headRight = ribbon.vertices.back();
    // Moving along z and seen from above: the ribbon spreads along x, full width at the head.
    EXPECT_NEAR(glm::distance(headLeft.position, headRight.position), 2, 1e-3f);
    EXPECT_NEAR(std::abs(headLeft.position.x - headRight.position.x), 2, 1e-3f);
    EXPECT_EQ(headLeft.color, Color::Hex(0xFF0000));
    const Vertex& tail = ribbon.vertices[0];
    EXPECT_LT(glm::distance(tail.position, ribbon.vertices[1].position), 0.2f);
    EXPECT_LT(tail.color.a, 0.2f);
    // Each gap between neighbouring points is one quad of two triangles: n points give 6 * (n - 1)
    // indices.
    EXPECT_EQ(ribbon.indices.size(), 6 * (trail.RibbonPointCount() - 1));
}

}  // namespace
}  // namespace test
