#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/player/player_manager.h"
#include "support/driver_test.h"

namespace test {
namespace {

using gameplay::BallScaleHandler;

/// Part of the view, from 0 to 1 on each axis.
struct ViewRect {
    engine::Vec2 low{1};
    engine::Vec2 high{0};

    void Add(engine::Vec3 world) {
        const engine::Vec3 seen = engine::Camera::Main()->WorldToViewportPoint(world);
        // Behind the camera counts as outside.
        const engine::Vec2 point = seen.z > 0 ? engine::Vec2(seen) : engine::Vec2(-1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool IsWithinView() const { return low.x >= 0 && low.y >= 0 && high.x <= 1 && high.y <= 1; }
};

std::ostream& operator<<(std::ostream& out, const ViewRect& rect) {
    return out << "x " << rect.low.x << " to " << rect.high.x << ", y " << rect.low.y << " to " << rect.high.y;
}

/// The ball's outline on the screen, from points all over its sphere.
ViewRect BallOnScreen(const gameplay::PlayerManager& ball) {
    const BallScaleHandler& scale = *ball.ScaleHandler();
    const engine::Vec3 centre = scale.targetTransform->Position();
    const float radius = scale.CurrentScale();
    ViewRect rect;
    constexpr int Steps = 24;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j < Steps; ++j) {
            const float polar = engine::Pi * static_cast<float>(i) / Steps;
            const float around = 2 * engine::Pi * static_cast<float>(j) / Steps;
            rect.Add(centre + radius * engine::Vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                                                    std::sin(polar) * std::sin(around)));
        }
    return rect;
}

/// The number's box, which turns to face the camera.
ViewRect LabelOnScreen(const gameplay::PlayerManager& ball) {
    const engine::WorldText& label = *ball.numberLevelTextHolder;
    const engine::Vec2 half = label.Layout().size / 2.0f * label.Object().WorldScale().x;
    const engine::Quat facing = engine::Camera::Main()->Object().Rotation();
    ViewRect rect;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            rect.Add(label.Object().Position() + facing * engine::Vec3(x * half.x, y * half.y, 0));
    return rect;
}

struct FramingCase {
    const char* name;
    int width;
    int height;
    int startUpgrade;  ///< The start number's upgrade level: 0 leaves the ball at its smallest, 60 makes it the
                       ///< largest.
    float scale;
};

class BallInViewTest : public DriverTest, public testing::WithParamInterface<FramingCase> {};

// The widest road of the designed levels: a ball held against either edge, at its smallest and at its largest, stays
// whole on the screen with its number, on the narrowest and the widest screens.
TEST_P(BallInViewTest, TheBallAndItsNumberStayOnScreenAtEitherEdgeOfTheWidestRoad) {
    const FramingCase& framing = GetParam();
    std::filesystem::create_directories(folder.path);
    ReplaceFile(RecordFile(),
                fmt::format("{}{{\"levelNumber\":24,\"levelIndex\":24,\"startUpgradeLevelValueLevel\":{}}}",
                            ByteOrderMark, framing.startUpgrade));
    app::LaunchOptions options;
    options.dataFolder = folder.path;
    options.width = framing.width;
    options.height = framing.height;
    playtest::Driver driver(options);
    ASSERT_EQ(StepToFirstTouch(driver)["level"], 25);

    const int row = framing.height * 7 / 10;
    Run(driver, fmt::format("down {} {}", framing.width / 2, row));
    Run(driver, "step 5");  // The first press starts the run; steering begins with it.
    for (const int edge : {0, framing.width, 0}) {
        Run(driver, fmt::format("move {} {}", edge, row));
        // A second and a half: the camera has settled, and the ball has not yet met the level's first wall of foes.
        Run(driver, "step 90");
        const gameplay::PlayerManager& ball = *gameplay::PlayerManager::Instance();
        // The small ball may have taken a gem or two on its way to the edge.
        ASSERT_NEAR(ball.ScaleHandler()->CurrentScale(), framing.scale, 0.15f);
        ASSERT_NEAR(std::abs(ball.Object().LocalPosition().x), ball.playerController->XBound(), 0.01f)
            << "the ball rests against the road's edge";
        EXPECT_TRUE(BallOnScreen(ball).IsWithinView()) << "ball at " << edge << ": " << BallOnScreen(ball);
        EXPECT_TRUE(LabelOnScreen(ball).IsWithinView()) << "number at " << edge << ": " << LabelOnScreen(ball);
    }
    EXPECT_EQ(driver.State()["errors"], 0);
}

// A ball big enough to pass every wall jumps onto the podium, where the level's end looks round at it.
TEST_F(DriverTest, TheLargestBallStaysWholeOnScreenOnThePodium) {
    std::filesystem::create_directories(folder.path);
    ReplaceFile(
        RecordFile(),
        fmt::format("{}{{\"levelNumber\":15,\"levelIndex\":15,\"startUpgradeLevelValueLevel\":300}}", ByteOrderMark));
    auto driver = StartToFirstTouch();
    Run(*driver, "auto on");
    const Json end = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Finished"; }, 60 * 120);
    ASSERT_EQ(end["game_state"], "Finished");
    const gameplay::PlayerManager& ball = *gameplay::PlayerManager::Instance();
    ASSERT_FLOAT_EQ(ball.ScaleHandler()->CurrentScale(), BallScaleHandler::LargestAmount);
    for (int second = 0; second < 3; ++second) {
        Run(*driver, "step 30");
        EXPECT_TRUE(BallOnScreen(ball).IsWithinView()) << second << ": " << BallOnScreen(ball);
    }
    EXPECT_EQ(driver->State()["errors"], 0);
}

constexpr float Smallest = BallScaleHandler::SmallestAmount;
constexpr float Largest = BallScaleHandler::LargestAmount;

INSTANTIATE_TEST_SUITE_P(Screens, BallInViewTest,
                         testing::Values(FramingCase{"SmallBallOnAPhone", 540, 960, 0, Smallest},
                                         FramingCase{"LargeBallOnAPhone", 540, 960, 60, Largest},
                                         FramingCase{"SmallBallOnATallPhone", 540, 1260, 0, Smallest},
                                         FramingCase{"LargeBallOnATallPhone", 540, 1260, 60, Largest},
                                         FramingCase{"SmallBallOnATablet", 768, 1024, 0, Smallest},
                                         FramingCase{"LargeBallOnATablet", 768, 1024, 60, Largest}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
