/*
 * Checks how a ball's number turns into its size. The mapping is tested first on bare numbers,
 * then through a built scene in which one size amount drives the model, both colliders and the
 * label height. The last test follows the size to zero when the ball dies.
 */
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/player/player_presentation.h"
#include "support/run_scene.h"

namespace test {
namespace {

class BallScaleTest : public EngineTest {};

TEST_F(BallScaleTest, NumberMapsOntoTheLevelsSizeRange) {
    struct Case {
        float min, max;
        int number;
        float amount;
    };
    // Sizes run from 0.5 to 1.4 and numbers outside the range are clamped. 35 in 10..60 is
    // halfway, so 0.5 + 0.5 * 0.9 = 0.95. A limit of zero counts as unset: the minimum becomes 10
    // and the maximum 100, which puts 55 halfway in the case with no maximum.
    for (const Case c : {Case{10, 60, 10, 0.5f},
                         {10, 60, 3, 0.5f},
                         {10, 60, 35, 0.95f},
                         {10, 60, 60, 1.4f},
                         {10, 60, 99, 1.4f},
                         {0, 60, 35, 0.95f},
                         {10, 0, 55, 0.95f},
                         {0, 0, 100, 1.4f}})
        EXPECT_FLOAT_EQ(gameplay::BallScaleHandler::MappedAmount(static_cast<float>(c.number), c.min, c.max), c.amount)
            << c.number << " in " << c.min << ".." << c.max;
}

TEST_F(BallScaleTest, BallModelColliderAndLabelFollowTheNumber) {
    RunScene scene =
        RunScene::Build({.name = "sizes", .minPlayerLevel = 10, .maxPlayerLevel = 60, .road = StraightRoad(100)});
    Step();
    auto& ball = scene.Ball();
    auto& handler = *ball.ScaleHandler();
    struct Case {
        int number;
        float amount;
        float labelHeight;
    };
    // The label sits at 0.75 plus twice the amount: 0.75 + 2 * 0.95 = 2.65. The numbers go up and
    // then down, so both directions are covered, and the values are read without a step in
    // between.
    for (const Case c : {Case{10, 0.5f, 1.75f}, {60, 1.4f, 3.55f}, {35, 0.95f, 2.65f}}) {
        ball.SetNumberLevel(c.number);
        EXPECT_FLOAT_EQ(handler.CurrentScaleAmount(), c.amount);
        EXPECT_FLOAT_EQ(handler.targetTransform->LocalScale().x, c.amount);
        EXPECT_FLOAT_EQ(handler.targetTransform->LocalPosition().y, c.amount);
        EXPECT_FLOAT_EQ(handler.collider->radius, c.amount);
        EXPECT_FLOAT_EQ(handler.levelTextHolder->LocalPosition().y, c.labelHeight);
        // The bonus walls see the same size through the ball's bonus collider.
        const auto* bonus = FindInScene<gameplay::PlayerBonusCollision>()->bonusCollisionCollider.Get();
        EXPECT_FLOAT_EQ(bonus->radius, c.amount);
        // Centre height and radius are equal, so the bottom of the collider stays at height zero
        // whatever the size.
        EXPECT_FLOAT_EQ(bonus->center.y, c.amount);
    }
}

TEST_F(BallScaleTest, DeathShrinksTheBallToNothing) {
    RunScene scene = RunScene::Build({.name = "death", .road = StraightRoad(100)});
    Step();
    scene.Play();
    auto& ball = scene.Ball();
    ball.SetNumberLevel(1);
    // Takes the number from 1 to 0, which kills the ball. Shrinking takes time, so the size is
    // read 0.3 seconds later.
    ball.DecreaseNumberLevel(1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ball.ScaleHandler()->CurrentScaleAmount(), 0);
    EXPECT_EQ(ball.Follower()->followSpeed, 0);
}

}  // namespace
}  // namespace test
