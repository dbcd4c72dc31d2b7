/*
 * Sweeps cross-sections along splines and checks the resulting triangles: their counts, winding,
 * texture coordinates, placement and use as a collider. Sweep builds a mesh at a ring spacing of
 * one metre, Triangles picks out one submesh, and the tests compare its vertices with samples
 * evaluated from the same spline. The last two tests hand the mesh to a MeshCollider and cast rays
 * at it, so they cover the surface between the vertices too.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/spline/spline_mesh.h"
#include "support/engine_test.h"

namespace test {
namespace {

Spline& Road(std::vector<SplinePoint> points) {
    auto& spline = GameObject::Create("road").Add<Spline>();
    spline.SetPoints(std::move(points));
    return spline;
}

// Without a holder the mesh sits on the spline's own object and shares its space. The mesh is
// built once before returning, so a test that changes a field afterwards has to call Rebuild
// again.
SplineMesh& Sweep(Spline& spline, std::vector<ExtrusionChannel> channels, GameObject* holder = nullptr) {
    GameObject& object = holder ? *holder : spline.Object();
    auto& mesh = object.Add<SplineMesh>();
    mesh.spline = &spline;
    mesh.channels = std::move(channels);
    mesh.ringSpacing = 1;
    mesh.Rebuild();
    return mesh;
}

// The span looks into the mesh's own index list, so it must not be used after the mesh is rebuilt.
std::span<const std::uint32_t> Triangles(const Mesh& mesh, std::size_t submesh) {
    const Submesh run = mesh.SubmeshAt(submesh);
    return std::span(mesh.indices).subspan(run.firstIndex, run.indexCount);
}

Vec3 PositionOf(const Mesh& mesh, std::uint32_t index) {
    return mesh.vertices[index].position;
}

/// Every triangle faces the way of its vertices' normals.
void ExpectWoundAlongNormals(const Mesh& mesh) {
    const auto& triangles = mesh.indices;
    // The bound i + 2 keeps a trailing incomplete triangle from being read past the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = PositionOf(mesh, triangles[i]);
        const Vec3 face = glm::cross(PositionOf(mesh, triangles[i + 1]) - a, PositionOf(mesh, triangles[i + 2]) - a);
        // The cross product of two edges points to the side the winding faces. A triangle without
        // area gives 0 and fails as well, so collapsed faces are caught here too.
        ASSERT_GT(glm::dot(face, mesh.vertices[triangles[i]].normal), 0) << "triangle " << i / 3;
    }
}

using SplineMeshTest = EngineTest;

// The road is 4 m wide: the top reaches 1.5 m to either side, the edges go on to 2 m and the body
// goes down 0.5 m. The texture repeats every 2 m, so v is 5 at z = 10.
TEST_F(SplineMeshTest, RoadRibbonHasItsTopEdgesAndSidesWithTheTextureRepeatingByDistance) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {0, 0, 10}}});
    const Mesh& mesh = Sweep(spline, RoadChannels(4, 0.5f, 0.5f, 2)).Mesh();
    ASSERT_EQ(mesh.SubmeshCount(), 3u);
    // A straight road needs its two end rings alone: the top is one band, the edges two, the body three faces.
    EXPECT_EQ(Triangles(mesh, 0).size(), 6u);
    // Between two rings each band is one quad, that is two triangles or 6 indices. Two edges give
    // 12 and three body faces 18; any ring left in the middle would double these counts.
    EXPECT_EQ(Triangles(mesh, 1).size(), 2 * 6u);
    EXPECT_EQ(Triangles(mesh, 2).size(), 3 * 6u);
    ExpectWoundAlongNormals(mesh);

    for (const std::uint32_t index : Triangles(mesh, 0)) {
        const Vertex& vertex = mesh.vertices[index];
        EXPECT_EQ(vertex.normal, AxisY);
        EXPECT_NEAR(vertex.uv.y, vertex.position.z / 2, 1e-5f);
        EXPECT_LE(std::abs(vertex.position.x), 1.5f + 1e-5f);
    }
    float lowest = 0, widest = 0;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 position = vertex.position;
        lowest = std::min(lowest, position.y);
        widest = std::max(widest, std::abs(position.x));
    }
    EXPECT_FLOAT_EQ(lowest, -0.5f);
    EXPECT_FLOAT_EQ(widest, 2);
}

// The wall scales with the point's size and the rail does not. At the middle point of size 2 the
// wall's offset of 3 becomes 6 m, while the rail keeps its offset of -1 and its radius of 0.1 all
// along.
TEST_F(SplineMeshTest, WallsAndRailsFaceOutwardAndFollowTheBendAndSize) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {5, 0, 10}, .size = 2}, {.position = {15, 0, 15}}});
    const ExtrusionChannel wall{.section = CrossSection::Block(0.2f, 1), .offset = {3, 0}, .submesh = 0};
    const ExtrusionChannel rail{
        .section = CrossSection::Tube(0.1f, 8), .offset = {-1, 0.3f}, .submesh = 1, .scalesWithSize = false};
    const Mesh& mesh = Sweep(spline, {wall, rail}).Mesh();
    ExpectWoundAlongNormals(mesh);

    for (const std::uint32_t index : Triangles(mesh, 1)) {
        const Vec3 position = PositionOf(mesh, index);
        const SplineSample sample = spline.Evaluate(spline.Project(position));
        // Rebuilds the tube's centre line from the spline at the place nearest the vertex. Each
        // vertex then has to lie one radius away, with its normal pointing straight out from that
        // line.
        const Vec3 axis = sample.position - sample.right + sample.up * 0.3f;
        EXPECT_NEAR(glm::distance(position, axis), 0.1f, 2e-3f);
        EXPECT_GT(glm::dot(mesh.vertices[index].normal, Normalized(position - axis)), 0.99f);
    }
    // The wall stands out by the point's size where the road is widest.
    const double middle = spline.Project({5, 0, 10});
    const SplineSample wide = spline.Evaluate(middle);
    // Takes the wall vertex closest to the expected place. The 0.3 m allowance is for the
    // section's own width and the distance to the nearest ring; an unscaled wall would miss by
    // about 3 m.
    const auto nearest = std::ranges::min(Triangles(mesh, 0), {}, [&](std::uint32_t index) {
        return glm::distance(PositionOf(mesh, index), wide.position + wide.right * 6.0f);
    });
    EXPECT_LT(glm::distance(PositionOf(mesh, nearest), wide.position + wide.right * 6.0f), 0.3f);
}

// The holder is moved and turned away from the spline, so vertices left in world space or in the
// spline's space would land outside the stretch. A quarter to a half of 20 m is z from 5 to 10.
TEST_F(SplineMeshTest, MeshIsInItsOwnObjectsSpaceAndCoversOnlyItsStretch) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {0, 0, 20}}});
    GameObject& holder = GameObject::Create("holder");
    holder.SetPosition({0, 0, 5}).SetLocalEulerAngles({0, 90, 0});
    SplineMesh& sweep = Sweep(spline, {{.section = CrossSection::Band(-1, 1)}}, &holder);
    sweep.fromPercent = 0.25;
    sweep.toPercent = 0.5;
    int built = 0;
    // Subscribed after Sweep has done its first build, so the count covers just the Rebuild below.
    sweep.OnBuilt.Subscribe(this, [&] { ++built; });
    const Mesh& mesh = sweep.Rebuild();
    EXPECT_EQ(built, 1);
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 world = holder.TransformPoint(vertex.position);
        EXPECT_GE(world.z, 5 - 1e-4f);
        EXPECT_LE(world.z, 10 + 1e-4f);
    }
    EXPECT_LT(glm::distance(holder.Rotation() * mesh.vertices.front().normal, AxisY), 1e-5f);
    // The texture coordinate counts metres from the start of the spline, not of the stretch, so
    // the first vertex at 5 m has v = 5.
    EXPECT_EQ(mesh.vertices.front().uv.y, 5);
}

TEST_F(SplineMeshTest, TheStraightKeepsItsEndsAndTheBendItsRingsAndTheRoadLiesWhereTheSplineRuns) {
    // Straight for twenty metres, then bends and a rise.
    Spline& spline = Road({{.position = {0, 0, 0}},
                           {.position = {0, 0, 20}},
                           {.position = {0, 0, 40}},
                           {.position = {10, 0, 60}},
                           {.position = {30, 3, 70}}});
    SplineMesh& road = Sweep(spline, RoadChannels(8, 0.5f, 0.5f, 2));
    const Mesh& mesh = road.Mesh();
    ExpectWoundAlongNormals(mesh);
    // The top band has two vertices a ring.
    std::vector<float> rings;
    // The texture repeats every 2 m, so v times 2 turns each vertex back into the metres of its
    // ring.
    for (const std::uint32_t index : Triangles(mesh, 0)) rings.push_back(mesh.vertices[index].uv.y * 2);
    // Sorting puts the equal values of a ring side by side, which unique needs to reduce them to
    // one.
    std::ranges::sort(rings);
    rings.erase(std::ranges::unique(rings).begin(), rings.end());
    // The limit of 19.5 leaves out a ring at 20 m, where the straight ends.
    const auto onStraight = std::ranges::count_if(rings, [](float metres) { return metres < 19.5f; });
    EXPECT_EQ(onStraight, 1) << "the straight's first ring alone";
    EXPECT_GT(rings.size(), 10u) << "the bend keeps its rings";

    // Where every ring would stand a metre apart, the road lies on the spline, whether its ring was kept or not.
    road.Object().Add<MeshCollider>().SetTriangles(mesh);
    // Rounding up makes each gap at most the ring spacing of one metre. A spline 70.4 m long would
    // have 71 gaps of about 0.99 m.
    const double gaps = std::ceil(spline.Length());
    for (double ring = 1; ring < gaps; ++ring) {
        const double metres = spline.Length() * ring / gaps;
        const SplineSample sample = spline.Evaluate(spline.PercentAtDistance(metres));
        // The top of this 8 m road reaches 3.5 m to each side, so rays at 3 m still strike it
        // rather than an edge.
        for (const float across : {-3.0f, 0.0f, 3.0f}) {
            const Vec3 onTop = sample.position + sample.right * across;
            const auto hit = Physics::Raycast(onTop + sample.up * 3.0f, -sample.up);
            // Asserted, since hit is dereferenced on the next line.
            ASSERT_TRUE(hit) << metres;
            EXPECT_LT(glm::distance(hit->point, onTop), 1e-3f) << metres << " m along, " << across << " across";
        }
    }
}

// These percents need not fall on a ring, so a ray may strike the flat face between two of them.
// That is why 5 cm are allowed here.
TEST_F(SplineMeshTest, RoadMeshServesAsTheGroundOfRayCasts) {
    Spline& spline = Road({{.position = {0, 0, 0}}, {.position = {6, 2, 20}}, {.position = {0, 4, 40}}});
    SplineMesh& road = Sweep(spline, RoadChannels(4, 0.5f, 0.5f, 2));
    road.Object().Add<MeshCollider>().SetTriangles(road.Mesh());
    for (const double percent : {0.1, 0.5, 0.9}) {
        const SplineSample sample = spline.Evaluate(percent);
        const auto hit = Physics::Raycast(sample.position + sample.up * 3.0f, -sample.up);
        ASSERT_TRUE(hit) << percent;
        EXPECT_LT(glm::distance(hit->point, sample.position), 0.05f) << percent;
        EXPECT_GT(glm::dot(hit->normal, sample.up), 0.99f) << percent;
    }
}

}  // namespace
}  // namespace test
