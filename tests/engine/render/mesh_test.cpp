/*
 * Checks generated and edited meshes by measuring their geometry instead of comparing vertex
 * lists. The helpers walk the index list three at a time: one sums signed volume, one looks for
 * edges without a partner. Together they show that a surface is closed, wound one way and turned
 * outwards. The tests apply them to the basic shapes and to combined meshes, and check flat shapes
 * by area, facing and texture corner.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <map>

namespace test {
namespace {

using namespace engine;

/// Volume enclosed by the triangles, by signed tetrahedra against the origin. Negative when they face inwards, and
/// off when a face is missing.
float EnclosedVolume(const Mesh& mesh) {
    double volume = 0;
    // Written as `i + 2 < size` so that an empty list or an incomplete last triangle is skipped
    // without unsigned wraparound.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Each term is the signed volume of the tetrahedron from the origin to one triangle. Parts
        // outside the solid are added by far faces and taken away by near ones, so the origin may
        // lie anywhere.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

/// Directed edges between welded positions that have no twin running the other way: none for a closed surface that
/// is consistently wound.
int UnpairedEdges(const Mesh& mesh) {
    // Vertices doubled for separate normals or texture coordinates must count as one point, so
    // positions are compared on a grid of 1/10000 unit: 0.50001 and 0.49999 both become 5000.
    const auto key = [&](std::uint32_t index) {
        const glm::ivec3 cell = glm::round(mesh.vertices[index].position * 1e4f);
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int corner = 0; corner < 3; ++corner) {
            const auto from = key(mesh.indices[i + corner]);
            const auto to = key(mesh.indices[i + (corner + 1) % 3]);
            // An edge adds one to its own entry and takes one from its twin's. A neighbour running
            // B to A undoes what A to B did, leaving both at 0. An edge that collapses to a point,
            // as at a pole, cancels itself.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    int unpaired = 0;
    // A lone edge leaves +1 and -1, so it counts as 2; the tests rely only on zero or not.
    for (const auto& [edge, count] : edges) unpaired += std::abs(count);
    return unpaired;
}

/// An inner box, slabs on its faces, quarter cylinders on its edges and eighths of a sphere on its corners.
float RoundedBoxVolume(Vec3 size, float radius) {
    // Needs a radius of at most half the shortest side, or the inner box turns negative. For size
    // 1, 2, 3 and radius 0.2 the inner box is 0.6, 1.6, 2.6 and the whole comes to about 5.80,
    // against 6 for the sharp box.
    const Vec3 inner = size - 2 * radius;
    return inner.x * inner.y * inner.z + 2 * radius * (inner.x * inner.y + inner.y * inner.z + inner.x * inner.z) +
           Pi * radius * radius * (inner.x + inner.y + inner.z) + 4.0f / 3 * Pi * radius * radius * radius;
}

struct ClosedShape {
    const char* name;
    Mesh mesh;
    float volume;
    Vec3 size;
    float volumeTolerance;  ///< Relative: curved shapes lose a little to their facets.
};

TEST(MeshTest, ClosedShapesAreWatertightFaceOutwardsAndHaveTheirSizeAndVolume) {
    const float r = 0.5f;
    // The radius of 5 on a unit box expects the volume of a ball of radius 0.5, so the radius must
    // be limited to half the side. The torus spans 2 * (1 + 0.25) = 2.5 across and 2 * 0.25 = 0.5
    // in height.
    const ClosedShape shapes[] = {
        {"sphere", MakeSphere(r, 48, 24), 4.0f / 3 * Pi * r * r * r, Vec3(1), 0.01f},
        {"box", MakeBox({1, 2, 3}), 6, {1, 2, 3}, 1e-5f},
        {"rounded box", MakeRoundedBox({1, 2, 3}, 0.2f, 6), RoundedBoxVolume({1, 2, 3}, 0.2f), {1, 2, 3}, 0.01f},
        {"rounded box, round as a sphere", MakeRoundedBox(Vec3(1), 5, 8), 4.0f / 3 * Pi * r * r * r, Vec3(1), 0.02f},
        {"cylinder", MakeCylinder(r, 2, 64), Pi * r * r * 2, {1, 2, 1}, 0.01f},
        {"cone", MakeCone(r, 3, 64), Pi * r * r * 3 / 3, {1, 3, 1}, 0.01f},
        {"torus", MakeTorus(1, 0.25f, 64, 32), 2 * Pi * Pi * 1 * 0.25f * 0.25f, {2.5f, 0.5f, 2.5f}, 0.02f},
    };
    for (const ClosedShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(UnpairedEdges(shape.mesh), 0);
        // An inward-facing shape gives a negative volume and fails here, though its edges still
        // pair up.
        EXPECT_NEAR(EnclosedVolume(shape.mesh), shape.volume, shape.volume * shape.volumeTolerance);
        const Bounds bounds = shape.mesh.ComputeBounds();
        EXPECT_NEAR(glm::length(bounds.max - bounds.min - shape.size), 0, 1e-4f);
        EXPECT_NEAR(glm::length(bounds.Center()), 0, 1e-4f);
        for (const Vertex& vertex : shape.mesh.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
    }
}

TEST(MeshTest, RoundedBoxNormalsFollowTheRoundAndFlatFacesStayFlat) {
    const Mesh box = MakeRoundedBox({2, 2, 2}, 0.5f, 4);
    for (const Vertex& vertex : box.vertices) {
        // Every point lies at the radius from the inner box, along its normal.
        const Vec3 core = glm::clamp(vertex.position, Vec3(-0.5f), Vec3(0.5f));
        ASSERT_NEAR(glm::distance(vertex.position, core), 0.5f, 1e-4f);
        ASSERT_GT(glm::dot(Normalized(vertex.position - core), vertex.normal), 0.9999f);
    }
}

TEST(MeshTest, QuadAndPlaneFaceTheirWayWithTextureOriginAtTheBottomLeft) {
    struct Case {
        const char* name;
        Mesh mesh;
        Vec3 normal;
        Vec3 bottomLeft;
        float area;
    };
    const Case cases[] = {
        {"quad", MakeQuad({2, 4}), -AxisZ, {-1, -2, 0}, 8},
        {"plane", MakePlane({6, 10}, 3, 5), AxisY, {-3, 0, -5}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float area = 0;
        for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            const Vec3 a = c.mesh.vertices[c.mesh.indices[i]].position;
            // The cross product points where the triangle faces, and its length is twice the
            // triangle's area.
            const Vec3 face = glm::cross(c.mesh.vertices[c.mesh.indices[i + 1]].position - a,
                                         c.mesh.vertices[c.mesh.indices[i + 2]].position - a);
            EXPECT_GT(glm::dot(face, c.normal), 0);
            area += glm::length(face) / 2;
        }
        EXPECT_NEAR(area, c.area, 1e-4f);
        const auto corner = std::ranges::find_if(c.mesh.vertices, [](const Vertex& v) { return v.uv == Vec2(0); });
        ASSERT_NE(corner, c.mesh.vertices.end());
        EXPECT_EQ(corner->position, c.bottomLeft);
    }
}

TEST(MeshTest, CombineKeepsMaterialSlotsMovesPartsAndRewindsMirroredOnes) {
    Mesh twoMaterials = MakeBox();
    // Splits the box's 36 indices into two material slots of 18 each.
    twoMaterials.submeshes = {{0, 18}, {18, 18}};
    const Mesh sphere = MakeSphere(0.5f, 16, 8);
    const Mat4 moved = glm::translate(Mat4(1), Vec3(10, 0, 0));
    const Mat4 mirrored = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    const MeshPart parts[] = {{twoMaterials, moved}, {sphere, mirrored}, {twoMaterials}};

    const Mesh combined = Combine(parts);
    ASSERT_EQ(combined.SubmeshCount(), 2u);
    // Slot 0 takes the first half of both boxes and the whole sphere, which has just one slot;
    // slot 1 takes the two second halves.
    EXPECT_EQ(combined.SubmeshAt(0).indexCount, 18 + sphere.indices.size() + 18);
    EXPECT_EQ(combined.SubmeshAt(1).indexCount, 36u);
    EXPECT_EQ(combined.vertices.size(), 2 * twoMaterials.vertices.size() + sphere.vertices.size());
    EXPECT_EQ(combined.ComputeBounds().max.x, 10.5f);
    EXPECT_EQ(UnpairedEdges(combined), 0);
    // Still outward after the mirror: three closed parts add up.
    EXPECT_NEAR(EnclosedVolume(combined), 2 + EnclosedVolume(sphere), 1e-4f);

    const Mesh merged = Combine(parts, false);
    EXPECT_EQ(merged.SubmeshCount(), 1u);
    EXPECT_EQ(merged.indices.size(), combined.indices.size());
}

TEST(MeshTest, RecalculatedNormalsPointOutOfTheSurface) {
    Mesh sphere = MakeSphere(2, 24, 12);
    const Mesh original = sphere;
    sphere.RecalculateNormals();
    // Going through the indices checks just the vertices that a triangle uses; 0.95 allows about
    // 18 degrees of deviation from the exact sphere normal.
    for (const std::uint32_t i : sphere.indices)
        ASSERT_GT(glm::dot(sphere.vertices[i].normal, original.vertices[i].normal), 0.95f) << i;
    EXPECT_NE(sphere.Version(), original.Version());
}

}  // namespace
}  // namespace test
