/*
 * Builds every obstacle kind in turn along a straight road and checks its type, its trigger size
 * and what a contact costs the ball. The ball is shared by all kinds, so its number keeps falling
 * and the expected value falls with it.
 */
#include "content/levels/level_file.h"
#include "content/track/obstacle_kinds.h"
#include "content/track/track_objects.h"
#include "engine/physics/collider.h"
#include "gameplay/ball_fixture.h"

namespace test {
namespace {

using TrackObjectsTest = EngineTest;

TEST_F(TrackObjectsTest, EveryObstacleKindIsBuiltAsItselfAndHurtsThroughItsDetector) {
    gameplay::PlayerManager& ball = BuildRollingBall(100);
    Spline* road = nullptr;
    World::Get().Build([&] {
        road = &GameObject::Create("road").Add<Spline>();
        road->SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 100}}});
    });
    int expected = 100;
    double metres = 10;
    for (const content::ObstacleKind& kind : content::ObstacleKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(content::ObstacleKindNamed(kind.name), kind.type);
        gameplay::ObstacleBase* obstacle = nullptr;
        World::Get().Build(
            [&] { obstacle = &content::BuildObstacle(GameObject::Create("o"), *road, metres++, 0, kind.type, 2); });
        Step();
        EXPECT_EQ(obstacle->MyType(), kind.type);
        EXPECT_EQ(obstacle->Object().Get<engine::BoxCollider>()->size, kind.triggerSize);
        ASSERT_TRUE(obstacle->playerDetector);
        // The contact is raised by hand, so the ball need not roll into the obstacle.
        obstacle->playerDetector->OnContactEnterEvent.Raise(ball, true);
        // Each contact costs the 2 passed to BuildObstacle: 98 after the first kind, 96 after the
        // second.
        EXPECT_EQ(ball.NumberLevel(), expected -= 2);
    }
    StepSeconds(3);  // every kind's motion runs without fault
}

}  // namespace
}  // namespace test
