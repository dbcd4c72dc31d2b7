/*
 * Counts draw calls, instances and heap allocations to check how the renderer groups and orders
 * its work. One test fills a DrawList by hand and reads back its batches; the others put objects
 * in the scene, call Step to bring it up to date and look at the result after Draw or after a Step
 * with drawing switched on.
 */
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/allocations.h"
#include "support/render_test.h"

namespace test {
namespace {

using DrawBatchingTest = RenderTest;

TEST_F(DrawBatchingTest, RepeatedMeshesWithOneMaterialAreOneInstancedDrawEach) {
    auto sphere = std::make_shared<Mesh>(MakeSphere(0.5f, 16, 8));
    auto box = std::make_shared<Mesh>(MakeBox());
    auto green = std::make_shared<Material>("green");
    auto red = std::make_shared<Material>("red");
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        // A ten by ten grid from -4.5 to 4.5 both ways, 20 m ahead, so that nothing falls outside
        // the view and out of the instance count.
        const Vec3 at{static_cast<float>(i % 10) - 4.5f, static_cast<float>(row) - 4.5f, 20};
        AddRenderer("ball", sphere, i % 2 ? green : red, at);
        AddRenderer("box", box, green, at + Vec3(0, 0, 3));
    }
    AddCamera({0, 0, 0}, {0, 0, 1}).clearFlags = ClearFlags::SolidColor;
    Step();
    Draw();
    // Spheres in two materials and boxes in one.
    EXPECT_EQ(renderer->LastFrame().drawCalls, 3);
    EXPECT_EQ(renderer->LastFrame().instances, 200);

    // An own copy that changes only the colour stays in its batch, tinted; one that changes more leaves it.
    MeshRenderer::All()[0]->GetMaterial().SetMainColor(Color::Hex(0x123456));
    Draw();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 3);
    MeshRenderer::All()[2]->GetMaterial().SetFloat("_Smoothness", 0.9f);
    Draw();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 4);
    // Setting the value back is enough although the renderer keeps its own copy, so batching must
    // compare what materials hold, not which object they are. The 0.5 has to match the shared
    // material's value.
    MeshRenderer::All()[2]->GetMaterial().SetFloat("_Smoothness", 0.5f);
    Draw();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 3) << "back to the shared look";
}

TEST_F(DrawBatchingTest, OpaqueBatchesGoFromNearToFarAndTransparentItemsFromFarToNearAfterThem) {
    const Mesh box = MakeBox();
    const GpuMesh& mesh = GpuMesh::Of(box);
    Material near("near"), far("far"), middle("middle"), glass("glass"), smoke("smoke");
    glass.MakeTransparent();
    smoke.MakeTransparent();
    // Items hold plain pointers to the materials and the mesh, so those are declared first and
    // outlive the list.
    DrawList list;
    // The far material has a near item too late in the list to matter; its batch's nearest decides.
    for (const auto& [material, distance] : std::vector<std::pair<const Material*, float>>{
             {&glass, 3}, {&far, 40}, {&near, 2}, {&glass, 20}, {&smoke, 10}, {&middle, 15}, {&far, 30}, {&near, 9}})
        list.Add({material, &mesh, 0, distance, Mat4(1)});
    list.Sort();
    std::vector<std::pair<std::string, std::size_t>> batches;
    list.ForEachBatch(
        [&](std::span<const DrawItem> batch) { batches.emplace_back(batch.front().material->name, batch.size()); });
    using Batches = std::vector<std::pair<std::string, std::size_t>>;
    // Opaque batches sort by their nearest item: near 2, middle 15, far 30. The transparent items
    // at 20, 10 and 3 stay in three batches, since joining the two glass ones would break the
    // far-to-near order around the smoke.
    EXPECT_EQ(batches, (Batches{{"near", 2}, {"middle", 1}, {"far", 2}, {"glass", 1}, {"smoke", 1}, {"glass", 1}}));
    std::vector<float> transparent;
    // With true, only the transparent batches are passed on.
    list.ForEachBatch(true, [&](std::span<const DrawItem> batch) { transparent.push_back(batch.front().distance); });
    EXPECT_EQ(transparent, (std::vector<float>{20, 10, 3}));
}

TEST_F(DrawBatchingTest, OutOfViewObjectsAreNotDrawn) {
    auto sphere = std::make_shared<Mesh>(MakeSphere());
    auto material = std::make_shared<Material>();
    AddRenderer("ahead", sphere, material, {0, 0, 10});
    AddRenderer("behind", sphere, material, {0, 0, -10});
    AddRenderer("far aside", sphere, material, {100, 0, 10});
    AddCamera({0, 0, 0}, {0, 0, 1}).clearFlags = ClearFlags::SolidColor;
    Step();
    Draw();
    EXPECT_EQ(renderer->LastFrame().instances, 1);
}

TEST_F(DrawBatchingTest, DrawsOnTheFrameStepOnlyWhileSwitchedOnWithTheInterfaceAfterEachCameraScene) {
    std::vector<std::string> calls;
    // Made first but with the higher depth, this camera must come second. It keeps the name
    // "camera" that AddCamera gives it.
    AddCamera({0, 0, 0}, {0, 0, 1}).depth = 1;
    Camera& first = AddCamera({0, 0, 0}, {0, 0, 1});
    first.Object().name = "first";
    renderer->OnWorldPass().Subscribe(this, [&](const Camera& camera) { calls.push_back(camera.Object().name); });
    renderer->OnAfterScene().Subscribe(this, [&] { calls.emplace_back("interface"); });
    Step(2);
    EXPECT_THAT(calls, testing::IsEmpty());
    renderer->SetDrawing(true);
    Step();
    // The interface comes once, after both cameras.
    EXPECT_THAT(calls, testing::ElementsAre("first", "camera", "interface"));
    renderer->SetDrawing(false);
    Step();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(DrawBatchingTest, FrameInWhichNothingSpawnsAllocatesNothing) {
    if (!Allocations::AreCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    auto sphere = std::make_shared<Mesh>(MakeSphere());
    auto materials = std::vector{std::make_shared<Material>("a"), std::make_shared<Material>("b")};
    materials[1]->MakeTransparent();
    for (int i = 0; i < 50; ++i) AddRenderer("ball", sphere, materials[i % 2], {i % 7, i / 7, 15});
    AddCamera({0, 0, 0}, {0, 0, 1});
    // Effects that keep emitting and moving: particles come and go, the trail grows and ages.
    GameObject& effects = GameObject::Create("effects");
    ParticleSystem& stream = effects.Add<ParticleSystem>();
    stream.isLooping = true;
    stream.rateOverTime = 120;
    // At 120 a second and 0.05 s each, about six particles are alive at a time, so some appear and
    // expire throughout.
    stream.startLifetime = Vec2(0.05f);
    TrailRenderer& trail = effects.Add<TrailRenderer>();
    trail.time = 0.05f;
    trail.minVertexDistance = 0;
    effects.SetPosition({0, 0, 10});
    renderer->SetDrawing(true);
    // Ten frames of warm-up let storage grow to its working size before the count starts.
    for (int frame = 0; frame < 10; ++frame) {
        effects.SetPosition({frame * 0.1f, 0, 10});
        Step();
    }
    // Without live particles and trail points, a count of zero would prove nothing.
    ASSERT_GT(stream.ParticleCount(), 0);
    ASSERT_GT(trail.Points().size(), 1u);
    const auto before = Allocations::Count();
    for (int frame = 10; frame < 15; ++frame) {
        effects.SetPosition({frame * 0.1f, 0, 10});
        Step();
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
    AddRenderer("spawned", sphere, materials[0]);
    EXPECT_GT(Allocations::Count() - before, 0) << "the count works";
}

}  // namespace
}  // namespace test
