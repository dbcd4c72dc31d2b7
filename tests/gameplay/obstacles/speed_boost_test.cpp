/*
 * Checks that speed pads stack, expire and clean up after themselves. A touch raises the ball's
 * speed and a static count of running boosts; when a boost runs out the count drops, and the speed
 * is reset once none is left. Touches are raised directly on the detector, and time is advanced
 * with StepSeconds.
 */
#include "gameplay/ball_fixture.h"
#include "gameplay/obstacles/speed_boost_controller.h"

namespace test {
namespace {

using gameplay::PlayerDetector;
using gameplay::PlayerManager;
using gameplay::SpeedBoostController;

class SpeedBoostTest : public EngineTest {
protected:
    // With a parent given, the pad is destroyed along with it.
    PlayerDetector& BuildPad(GameObject* parent = nullptr) {
        PlayerDetector* detector = nullptr;
        World::Get().Build([&] {
            GameObject& pad = GameObject::Create("pad", parent);
            detector = &pad.Add<PlayerDetector>();
            pad.Add<SpeedBoostController>().playerDetector = *detector;
        });
        return *detector;
    }
    static void Touch(PlayerDetector& pad, PlayerManager& ball) { pad.OnContactEnterEvent.Raise(ball, true); }
};

TEST_F(SpeedBoostTest, OverlappingPadsStackAndOnlyTheLastEndResetsTheRunSpeed) {
    PlayerManager& ball = BuildRollingBall(10);
    PlayerDetector& first = BuildPad();
    PlayerDetector& second = BuildPad();
    ASSERT_FLOAT_EQ(ball.GetSpeed(), 16);

    struct Moment {
        double at;  ///< Real seconds after the first pad.
        float speed;
        int running;
    };
    // The first boost takes 16 to 24, the second only to 25.2. At 2.5 s the first is over but the
    // speed holds, because the second, begun at 1 s, still runs; by 3.5 s both are done.
    const Moment expected[] = {{0.5, 24, 1}, {1.5, 25.2f, 2}, {2.5, 25.2f, 1}, {3.5, 16, 0}};
    Touch(first, ball);
    double now = 0;
    for (const Moment& moment : expected) {
        // True only on the way from 0.5 to 1.5 s: time is first brought to exactly 1 s, the second
        // pad is touched, and the remaining half second follows below.
        if (now < 1 && moment.at > 1) {
            StepSeconds(1 - now);
            now = 1;
            Touch(second, ball);
        }
        StepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_NEAR(ball.GetSpeed(), moment.speed, 1e-4) << "at " << moment.at << " s";
        EXPECT_EQ(SpeedBoostController::BoosterCount(), moment.running) << "at " << moment.at << " s";
    }
}

TEST_F(SpeedBoostTest, APadTouchedTwiceBoostsOnce) {
    PlayerManager& ball = BuildRollingBall(10);
    PlayerDetector& pad = BuildPad();
    Touch(pad, ball);
    Touch(pad, ball);
    EXPECT_FLOAT_EQ(ball.GetSpeed(), 24);
    EXPECT_EQ(SpeedBoostController::BoosterCount(), 1);
}

TEST_F(SpeedBoostTest, BoostEndsAfterRealTimeEvenWhenTheGameIsPaused) {
    PlayerManager& ball = BuildRollingBall(10);
    Touch(BuildPad(), ball);
    // Scale 0 stops game time, so a boost timed by it would never end here.
    Time::SetScale(0);
    StepSeconds(2.1);
    Time::SetScale(1);
    EXPECT_FLOAT_EQ(ball.GetSpeed(), 16);
    EXPECT_EQ(SpeedBoostController::BoosterCount(), 0);
}

TEST_F(SpeedBoostTest, BoostThatOutlivesItsLevelStillBringsTheCountBack) {
    PlayerManager& ball = BuildRollingBall(10);
    GameObject& level = GameObject::Create("level");
    Touch(BuildPad(&level), ball);
    // Pad and ball are both gone before the boost ends. The count is shared by all pads, so one
    // left over would keep later boosts from resetting the speed.
    level.Destroy();
    ball.Object().Destroy();
    StepSeconds(2.5);
    EXPECT_EQ(SpeedBoostController::BoosterCount(), 0);
}

TEST_F(SpeedBoostTest, BoostEndLeavesAStoppedBallStanding) {
    PlayerManager& ball = BuildRollingBall(10);
    Touch(BuildPad(), ball);
    ball.StopAllMovement();
    StepSeconds(2.5);
    // The end of a boost normally restores 16, which would set a stopped ball rolling again.
    EXPECT_FLOAT_EQ(ball.GetSpeed(), 0);
    EXPECT_EQ(SpeedBoostController::BoosterCount(), 0);
}

}  // namespace
}  // namespace test
