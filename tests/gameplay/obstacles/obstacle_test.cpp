/*
 * Checks how often an obstacle of each kind hurts the ball. The detector's contact event is raised
 * by hand, so no collision has to be staged and the number of contacts is exact.
 */
#include "gameplay/ball_fixture.h"
#include "gameplay/obstacles/obstacle_base.h"

namespace test {
namespace {

using namespace gameplay;

class ObstacleTest : public EngineTest {
protected:
    template <class Kind>
    PlayerDetector& BuildObstacle(int damage) {
        PlayerDetector* detector = nullptr;
        World::Get().Build([&] {
            GameObject& object = GameObject::Create("obstacle");
            detector = &object.Add<PlayerDetector>();
            auto& obstacle = object.Add<Kind>();
            obstacle.playerDetector = *detector;
            obstacle.damageAmount = damage;
        });
        return *detector;
    }

    template <class Kind>
    int NumberAfterTwoContacts() {
        PlayerManager& ball = BuildRollingBall(20);
        PlayerDetector& detector = BuildObstacle<Kind>(3);
        Step();
        // Two contacts of 3 damage take a ball of 20 to 14 when both count, and to 17 when the
        // obstacle is spent after the first.
        detector.OnContactEnterEvent.Raise(ball, true);
        detector.OnContactEnterEvent.Raise(ball, true);
        return ball.NumberLevel();
    }
};

TEST_F(ObstacleTest, DefaultKindsHurtOnEveryContactAndTheStabbaOnlyOnce) {
    EXPECT_EQ(NumberAfterTwoContacts<SmasherObstacle>(), 14);
    EXPECT_EQ(NumberAfterTwoContacts<BreakableDoorObstacle>(), 14);
    EXPECT_EQ(NumberAfterTwoContacts<StabbaObstacle>(), 17);
}

}  // namespace
}  // namespace test
