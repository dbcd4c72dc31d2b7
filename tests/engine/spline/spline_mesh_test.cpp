#include "engine/spline/spline_mesh.h"
#include "support/engine_test.h"

namespace test {
namespace {

Spline& Road(std::vector<SplinePoint> points) {
    auto& spline = GameObject::Create("road").Add<Spline>();
    spline.SetPoints(std::move(points));
    return spline;
}

SplineMesh& Sweep(Spline& spline, std::vector<ExtrusionChannel> channels, GameObject* holder = nullptr) {
    GameObject& object = holder ? *holder : spline.Object();
    auto& mesh = object.Add<SplineMesh>();
    mesh.spline = &spline;
    mesh.channels = std::move(channels);
    mesh.ringSpacing = 1;
    mesh.Rebuild();
    return mesh;
}

/// Every triangle faces the way of its vertices' normals.
void ExpectWoundAlongNormals(const ExtrudedMesh& mesh) {
    for (const auto& triangles : mesh.submeshes)
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = mesh.positions[triangles[i]];
            const Vec3 face = glm::cross(mesh.positions[triangles[i + 1]] - a, mesh.positions[triangles[i + 2]] - a);
            ASSERT_GT(glm::dot(face, mesh.normals[triangles[i]]), 0) << "triangle " << i / 3;
        }
}

using SplineMeshTest = EngineTest;

TEST_F(SplineMeshTest, RoadRibbonHasItsTopEdgesAndSidesWithTheTextureRepeatingByDistance) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {0, 0, 10}}});
    const ExtrudedMesh& mesh = Sweep(spline, RoadChannels(4, 0.5f, 0.5f, 2)).Mesh();
    ASSERT_EQ(mesh.submeshes.size(), 3u);
    // Eleven rings: the top is one band, the edges two, the body three faces.
    EXPECT_EQ(mesh.submeshes[0].size(), 10u * 6);
    EXPECT_EQ(mesh.submeshes[1].size(), 2 * 10u * 6);
    EXPECT_EQ(mesh.submeshes[2].size(), 3 * 10u * 6);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    ExpectWoundAlongNormals(mesh);

    for (const std::uint32_t index : mesh.submeshes[0]) {
        EXPECT_EQ(mesh.normals[index], AxisY);
        EXPECT_NEAR(mesh.uvs[index].y, mesh.positions[index].z / 2, 1e-5f);
        EXPECT_LE(std::abs(mesh.positions[index].x), 1.5f + 1e-5f);
    }
    float lowest = 0, widest = 0;
    for (const Vec3 position : mesh.positions) {
        lowest = std::min(lowest, position.y);
        widest = std::max(widest, std::abs(position.x));
    }
    EXPECT_FLOAT_EQ(lowest, -0.5f);
    EXPECT_FLOAT_EQ(widest, 2);
}

TEST_F(SplineMeshTest, WallsAndRailsFaceOutwardAndFollowTheBendAndSize) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {5, 0, 10}, .size = 2}, {.position = {15, 0, 15}}});
    const ExtrusionChannel wall{.section = CrossSection::Block(0.2f, 1), .offset = {3, 0}, .submesh = 0};
    const ExtrusionChannel rail{
        .section = CrossSection::Tube(0.1f, 8), .offset = {-1, 0.3f}, .submesh = 1, .scalesWithSize = false};
    const ExtrudedMesh& mesh = Sweep(spline, {wall, rail}).Mesh();
    ExpectWoundAlongNormals(mesh);

    for (const std::uint32_t index : mesh.submeshes[1]) {
        const Vec3 position = mesh.positions[index];
        const SplineSample sample = spline.Evaluate(spline.Project(position));
        const Vec3 axis = sample.position - sample.right + sample.up * 0.3f;
        EXPECT_NEAR(glm::distance(position, axis), 0.1f, 2e-3f);
        EXPECT_GT(glm::dot(mesh.normals[index], Normalized(position - axis)), 0.99f);
    }
    // The wall stands out by the point's size where the road is widest.
    const double middle = spline.Project({5, 0, 10});
    const SplineSample wide = spline.Evaluate(middle);
    const auto nearest = std::ranges::min(mesh.submeshes[0], {}, [&](std::uint32_t index) {
        return glm::distance(mesh.positions[index], wide.position + wide.right * 6.0f);
    });
    EXPECT_LT(glm::distance(mesh.positions[nearest], wide.position + wide.right * 6.0f), 0.3f);
}

TEST_F(SplineMeshTest, MeshIsInItsOwnObjectsSpaceAndCoversOnlyItsStretch) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {0, 0, 20}}});
    GameObject& holder = GameObject::Create("holder");
    holder.SetPosition({0, 0, 5}).SetLocalEulerAngles({0, 90, 0});
    SplineMesh& sweep = Sweep(spline, {{.section = CrossSection::Band(-1, 1)}}, &holder);
    sweep.fromPercent = 0.25;
    sweep.toPercent = 0.5;
    int built = 0;
    sweep.OnBuilt.Subscribe(this, [&] { ++built; });
    const ExtrudedMesh& mesh = sweep.Rebuild();
    EXPECT_EQ(built, 1);
    for (const Vec3 local : mesh.positions) {
        const Vec3 world = holder.TransformPoint(local);
        EXPECT_GE(world.z, 5 - 1e-4f);
        EXPECT_LE(world.z, 10 + 1e-4f);
    }
    EXPECT_LT(glm::distance(holder.Rotation() * mesh.normals.front(), AxisY), 1e-5f);
    EXPECT_EQ(mesh.uvs.front().y, 5);
}

}  // namespace
}  // namespace test
