/*
 * Compares pictures drawn with multisampling and with the edge filter, and drives the governor
 * that picks between them. The picture tests draw the same scene under two settings and measure
 * how far the results differ. The governor test needs no window: it plays made-up frame costs to
 * Record and applies each answer before the next frame.
 */
#include "engine/render/smoothing_governor.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "support/render_test.h"

namespace test {
namespace {

using EdgeSmoothingTest = RenderTest;

/// Levels of 255 between two pictures of one size: the mean over every colour channel.
double MeanDifference(const Image& a, const Image& b) {
    // Both pictures must hold the same, non-zero number of bytes: a's length bounds the index into
    // b and divides the sum.
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

/// Pixels neither wholly the background nor wholly the shape: the edge's steps in between.
int BlendedPixels(const Image& image) {
    // Pixels are four bytes wide and only the first is read, which is enough for shapes in black
    // and white. The cut-offs at 10 and 245 keep nearly plain pixels out.
    int blended = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        blended += image.pixels[i] > 10 && image.pixels[i] < 245 ? 1 : 0;
    return blended;
}

TEST_F(EdgeSmoothingTest, TheFilterSmoothsEdgesAsSamplesDoAndShowsInTheFrameRead) {
    auto white = std::make_shared<Material>("white", Shading::Unlit);
    white->receivesFog = false;
    // A slanted square: long edges that step across the pixels.
    AddRenderer("square", std::make_shared<Mesh>(MakeQuad(Vec2(4))), white, {0, 0, 10})
        .Object()
        .SetRotation(Quat(glm::radians(Vec3(0, 0, 20))));
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0x000000);
    Step();
    const Image sampled = Draw();
    // The picture drawn with samples must itself have smooth edges, or asking the filter for half
    // as many would prove little.
    ASSERT_GT(BlendedPixels(sampled), 100);
    display->SetEdgeSmoothing(EdgeSmoothing::Filter);
    EXPECT_EQ(display->Frame().Samples(), 1);
    const Image filtered = Draw();

    // One sample alone would leave no pixel between white and black.
    EXPECT_GT(BlendedPixels(filtered), BlendedPixels(sampled) / 2);
    // One level of 255 on average; large flat areas keep the mean low, so the blended count is
    // checked as well.
    EXPECT_LT(MeanDifference(filtered, sampled), 1.0);
    // Away from the edges nothing moves.
    EXPECT_EQ(filtered.At(90, 160), sampled.At(90, 160));
    EXPECT_EQ(filtered.At(5, 5), sampled.At(5, 5));

    display->SetEdgeSmoothing(EdgeSmoothing::Samples);
    EXPECT_EQ(display->Frame().Samples(), 4);
    EXPECT_EQ(Draw().pixels, sampled.pixels);
}

TEST_F(EdgeSmoothingTest, TheInterfaceIsDrawnOverTheFilteredSceneAsSharpAsWithSamples) {
    UiRenderer interfaceRenderer(*renderer);
    Kit::Label(Kit::Canvas("canvas"), "LEVEL 16", 90, White, 6);
    Step();
    const Image sampled = Draw();
    display->SetEdgeSmoothing(EdgeSmoothing::Filter);
    const Image filtered = Draw();
    // The text smooths its own edges; filtered again, its outline would blur into the letters.
    EXPECT_LT(MeanDifference(filtered, sampled), 0.01);
}

TEST_F(EdgeSmoothingTest, TheDepthPassShadesEachShownPixelOnceWithThePictureUnchanged) {
    display->SetEdgeSmoothing(EdgeSmoothing::Filter);
    RenderSettings::Current().fog = false;
    // The ground's nearest point is nearer than the road's, so near-to-far order draws it first, under the road.
    AddRenderer("ground", std::make_shared<Mesh>(MakePlane(Vec2(200))), std::make_shared<Material>("ground"));
    auto road = std::make_shared<Material>("road");
    road->SetMainColor(Color::Hex(0xE04040));
    // The box is 0.2 high and centred at 0.1, so it rests on the ground with its top just above
    // it; it runs from z = 5 to z = 65.
    AddRenderer("road", std::make_shared<Mesh>(MakeBox(Vec3(4, 0.2f, 60))), road, {0, 0.1f, 35});
    AddCamera({0, 2, 0}, {0, 0, 12});
    Step();

    renderer->SetDepthPass(false);
    const double without = renderer->MeasureFragmentsPerPixel();
    const Image before = Draw();
    renderer->SetDepthPass(true);
    const double with = renderer->MeasureFragmentsPerPixel();
    const Image after = Draw();

    // Without the pass, pixels under the road are shaded twice, for the ground and then for the
    // road. The gap of 0.2 is in shadings per pixel over the whole picture.
    EXPECT_GT(without, with + 0.2);
    EXPECT_LE(with, 1.0);
    EXPECT_GT(with, 0.5) << "the ground and the road cover the lower half and more";
    EXPECT_GT(renderer->LastFrame().depthDrawCalls, 0);
    EXPECT_LT(MeanDifference(before, after), 0.01);
}

/// A frame's cost at each step, for so many frames.
struct Load {
    // Seconds a frame takes while the samples are on; the next field is the same for the filter.
    double samples;
    double filter;
    int frames;
};

struct GovernorCase {
    const char* name;
    std::vector<Load> loads;
    EdgeSmoothing last;
    int changes;
    // Last and with a default, so rows can leave it out and start with samples.
    EdgeSmoothing first = EdgeSmoothing::Samples;
};

TEST(SmoothingGovernorTest, LowersWhenFramesRunLongAndRaisesWhenSamplesFitAgain) {
    constexpr double Interval = 1.0 / 60;
    // The interval is about 0.0167 s. With samples at 0.024 and the filter at 0.0096, the governor
    // drops to the filter, tries samples once, finds them too long and drops back: three changes.
    // With the filter itself at 0.024 there is no room to try, so the one change is the first
    // drop.
    const std::vector<GovernorCase> cases{
        {"fast frames keep samples", {{0.010, 0.004, 600}}, EdgeSmoothing::Samples, 0},
        {"slow frames move to the filter and stay", {{0.100, 0.040, 600}}, EdgeSmoothing::Filter, 1},
        {"a few slow frames change nothing",
         {{0.010, 0.004, 15}, {0.2, 0.1, 4}, {0.010, 0.004, 15}, {0.2, 0.1, 4}, {0.010, 0.004, 100}},
         EdgeSmoothing::Samples,
         0},
        {"room brings samples back", {{0.100, 0.040, 100}, {0.012, 0.0048, 400}}, EdgeSmoothing::Samples, 2},
        {"near the interval samples are tried again after a while and kept when they fit",
         {{0.100, 0.040, 100}, {0.019, 0.0076, 3000}},
         EdgeSmoothing::Samples,
         2},
        {"samples that still do not fit go back to the filter",
         {{0.100, 0.040, 100}, {0.024, 0.0096, 2500}},
         EdgeSmoothing::Filter,
         3},
        {"far from fitting, samples are never tried",
         {{0.100, 0.040, 100}, {0.060, 0.024, 3000}},
         EdgeSmoothing::Filter,
         1},
        // A window that opens with the filter has not measured samples.
        {"opened with the filter, room brings samples",
         {{0.012, 0.0048, 600}},
         EdgeSmoothing::Samples,
         1,
         EdgeSmoothing::Filter},
        {"opened with the filter, a frame as long as the interval still tries samples",
         {{0.040, 0.0167, 600}},
         EdgeSmoothing::Filter,
         2,
         EdgeSmoothing::Filter},
        {"opened with the filter, slow frames never try samples",
         {{0.100, 0.040, 3000}},
         EdgeSmoothing::Filter,
         0,
         EdgeSmoothing::Filter},
    };
    for (const GovernorCase& test : cases) {
        SCOPED_TRACE(test.name);
        SmoothingGovernor governor(Interval);
        // The loop stands in for the display: it feeds back the cost of the mode now in use, so
        // each decision changes what the governor measures next.
        EdgeSmoothing current = test.first;
        int changes = 0;
        for (const Load& load : test.loads)
            for (int i = 0; i < load.frames; ++i)
                if (const auto next =
                        governor.Record(current == EdgeSmoothing::Samples ? load.samples : load.filter, current)) {
                    EXPECT_NE(*next, current);
                    current = *next;
                    ++changes;
                }
        EXPECT_EQ(current, test.last);
        // Counting changes catches flicker between modes that the final mode alone would hide.
        EXPECT_EQ(changes, test.changes);
    }
}

}  // namespace
}  // namespace test
