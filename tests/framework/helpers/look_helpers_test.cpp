/*
 * Checks the progress values derived from a score, then the tweens that fly objects to a target or
 * shake their scale. The flight and shake tests advance time in parts and kill tweens midway,
 * because an interrupted tween must still leave its object in the final state.
 */
#include "framework/helpers/look_helpers.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::LookHelpers;
using framework::TweenHelper;

TEST(LookHelpersTest, ProgressOfAScoreAgainstItsMaximum) {
    struct Case {
        float score, scale, color;
    };
    // Scale progress for a negative score is what remains up to the maximum: -5 of 10 gives 1 -
    // 0.5 = 0.5 and -10 gives 0. Colour progress uses the distance from zero, so -10 gives 1. Both
    // stay within 0 and 1.
    for (const Case test :
         {Case{5, 0.5f, 0.5f}, Case{-5, 0.5f, 0.5f}, Case{-10, 0, 1}, Case{20, 1, 1}, Case{-20, 0, 1}}) {
        EXPECT_FLOAT_EQ(LookHelpers::ScaleProgress(test.score, 10), test.scale) << test.score;
        EXPECT_FLOAT_EQ(LookHelpers::ColorProgress(test.score, 10), test.color) << test.score;
    }
    // A maximum of zero gives 0 instead of a division by zero.
    EXPECT_EQ(LookHelpers::ScaleProgress(3, 0), 0);
    EXPECT_EQ(LookHelpers::ColorProgress(3, 0), 0);
}

using TweenHelperTest = EngineTest;

TEST_F(TweenHelperTest, DynamicFlightKilledHalfWayStillLandsOnItsParent) {
    GameObject& coin = GameObject::Create("coin");
    GameObject& parent = GameObject::Create("counter").SetPosition({10, 0, 0});
    const Tween flight = TweenHelper::GoToDynamicPosition(coin, parent, {0, 1, 0}, 1, 2);
    StepSeconds(0.5);
    // The target moves in mid-flight, so the landing point must be its present position plus the
    // offset: (12, 1, 0), not (10, 1, 0).
    parent.SetPosition({12, 0, 0});
    flight.Kill();
    EXPECT_EQ(coin.Parent(), &parent);
    EXPECT_EQ(coin.Position(), Vec3(12, 1, 0));

    GameObject& hidden = GameObject::Create("hidden");
    // An inactive object is still moved to the target but is not attached to it.
    hidden.SetActive(false);
    TweenHelper::GoToDynamicPosition(hidden, parent, {0, 0, 0}, 0.5f, 1).Kill();
    EXPECT_EQ(hidden.Parent(), nullptr);
    EXPECT_EQ(hidden.Position(), Vec3(12, 0, 0));
}

TEST_F(TweenHelperTest, StaticFlightEndsAtItsPointAtFullScaleAndShakesEndAtScaleOne) {
    GameObject& coin = GameObject::Create("coin").SetLocalScale(0.2f);
    TweenHelper::GoToStaticPosition(coin, {0, 0, 5}, 0.5f, 3, 90);
    StepSeconds(0.6);
    EXPECT_NEAR(glm::distance(coin.Position(), Vec3(0, 0, 5)), 0, 1e-4);
    EXPECT_NEAR(coin.LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(coin.LocalEulerAngles().y, 90, 1e-3);

    LookHelpers::ShakeScale(coin, 0.3f, 0.5f, 90);
    StepSeconds(0.1);
    // Starts while the first shake has the scale off its rest value. Taking that scale as the one
    // to restore would leave the coin distorted.
    LookHelpers::ShakeScale(coin, 0.3f, 0.5f, 90).Kill();
    StepSeconds(0.4);
    EXPECT_EQ(coin.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace test
