/*
 * Checks how a camera maps between pixels and world points, and how cameras are ranked. Points go
 * from screen to world and back under both projections, then hand-computed positions pin down the
 * origin, the axes and the depth, which a round trip alone would not catch. The last test marks,
 * orders and deactivates cameras to see which one counts as the main one.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace test {
namespace {

class CameraTest : public EngineTest {
protected:
    Camera& Make(Vec3 position, Vec3 eulerDegrees) {
        GameObject& object = GameObject::Create("camera");
        object.SetPosition(position).SetLocalEulerAngles(eulerDegrees);
        return object.Add<Camera>();
    }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
    Screen::Resize(540, 960);
    struct Case {
        const char* name;
        bool isOrthographic;
        Vec3 position, euler;
    };
    const Case cases[] = {
        {"perspective, level", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective, turned and pitched", false, {3, 5, -7}, {25, 40, 0}},
        {"orthographic, rolled", true, {-2, 1, 4}, {10, 300, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = Make(c.position, c.euler);
        camera.isOrthographic = c.isOrthographic;
        for (const Vec3 screen : {Vec3(270, 480, 10), Vec3(0, 0, 2), Vec3(540, 960, 50), Vec3(100, 800, 0.5f)}) {
            const Vec3 world = camera.ScreenToWorldPoint(screen);
            // The tolerance grows with depth, since a world point's rounding error does: 0.1 at
            // depth 50, but 0.002 at depth 1 or less.
            ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
            const Ray ray = camera.ScreenPointToRay(Vec2(screen));
            // The ray passes through the point, so the point's screen position is the ray's.
            const Vec3 along = camera.WorldToScreenPoint(ray.GetPoint(7));
            // Depth is zeroed on both sides, as the point 7 m along the ray lies at another depth
            // than the screen point; only x and y must agree.
            ExpectNear(Vec3(Vec2(along), 0), Vec3(Vec2(screen), 0), 0.05f);
        }
        camera.Object().Destroy();
        Step();
    }
}

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftWithDepthAlongTheView) {
    Screen::Resize(200, 100);
    Camera& camera = Make({0, 0, -10}, {0, 0, 0});
    camera.isOrthographic = true;
    camera.orthographicSize = 5;
    // Half height 5 m and aspect 2: the view spans x from -10 to 10 and y from -5 to 5.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {100, 50, 10}, 1e-3f);
    // Depth counts from the camera at z = -10, so z = 3 is at 13.
    ExpectNear(camera.WorldToScreenPoint({-10, -5, 3}), {0, 0, 13}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({10, 5, -9}), {200, 100, 1}, 1e-3f);
    const Ray ray = camera.ScreenPointToRay({200, 0});
    // Orthographic rays run parallel to the view, even from a corner; only their origins differ.
    ExpectNear(ray.direction, AxisZ, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 10, 1e-3f);
    EXPECT_NEAR(ray.origin.y, -5, 1e-3f);

    camera.isOrthographic = false;
    camera.fieldOfView = 90;
    // Ninety degrees: the top edge at 10 m away is 10 m up.
    ExpectNear(camera.WorldToScreenPoint({0, 10, 0}), {100, 100, 10}, 1e-3f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, MainIsTheMarkedOneElseTheLowestScreenCameraAndAllAreInDepthOrder) {
    Camera& high = Make({}, {});
    high.depth = 5;
    Camera& low = Make({}, {});
    low.depth = -1;
    Camera& lowest = Make({}, {});
    lowest.depth = -9;
    Step();
    // The cameras were made with depths 5, -1 and -9, so the list must have been sorted by depth.
    EXPECT_THAT(Camera::All(), testing::ElementsAre(&lowest, &low, &high));
    high.isMain = true;
    EXPECT_EQ(Camera::Main(), &high);
    // An inactive camera loses out even with its mark set, and at once, without a Step.
    high.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &lowest);
    EXPECT_THAT(Camera::All(), testing::ElementsAre(&lowest, &low));
}

}  // namespace
}  // namespace test
