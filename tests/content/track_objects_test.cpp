#include "content/track/track_objects.h"
#include "gameplay/ball_fixture.h"

namespace test {
namespace {

using gameplay::ObstacleType;

using TrackObjectsTest = EngineTest;

TEST_F(TrackObjectsTest, EveryObstacleKindIsBuiltAsItselfAndHurtsThroughItsDetector) {
    gameplay::PlayerManager& ball = BuildRollingBall(100);
    Spline* road = nullptr;
    World::Get().Build([&] {
        road = &GameObject::Create("road").Add<Spline>();
        road->SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 100}}});
    });
    int expected = 100;
    for (int k = 0; k <= static_cast<int>(ObstacleType::BreakableDoor); ++k) {
        const auto kind = static_cast<ObstacleType>(k);
        gameplay::ObstacleBase* obstacle = nullptr;
        World::Get().Build(
            [&] { obstacle = &content::BuildObstacle(GameObject::Create("o"), *road, 10 + k, 0, kind, 2); });
        Step();
        EXPECT_EQ(obstacle->MyType(), kind);
        ASSERT_TRUE(obstacle->playerDetector);
        obstacle->playerDetector->OnContactEnterEvent.Raise(ball, true);
        EXPECT_EQ(ball.NumberLevel(), expected -= 2) << k;
    }
    StepSeconds(3);  // every kind's motion runs without fault
}

}  // namespace
}  // namespace test
