/*
 * Checks how failed eats shrink the player's model and how the player container passes its fire
 * calls on to subscribers. The first case drives PlayerScaleConfigurator through simulated time
 * and reads the model's scale during and after the shrinking. The second looks the container up by
 * its asset name, turns what the subscribers hear into strings and compares the list in firing
 * order.
 */
#include "gameplay/player/player_container.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace gameplay;

using PlayerContainerTest = EngineTest;

TEST_F(PlayerContainerTest, FailedEatsShrinkTheModelByStepsDownToTheFloor) {
    PlayerScaleConfigurator* shrink = nullptr;
    World::Get().Build([&] {
        shrink = &GameObject::Create("ball").Add<PlayerScaleConfigurator>();
        shrink->minScaleValue = 0.8f;
        shrink->targetModel = GameObject::Create("model").SetLocalScale(Vec3(1.2f));
    });
    GameObject& model = *shrink->targetModel;
    shrink->OnEatFail();
    StepSeconds(0.15);
    EXPECT_GT(model.LocalScale().x, 1.0f);
    EXPECT_LT(model.LocalScale().x, 1.2f);
    // A second failure mid-way divides the target, not the half-shrunk model; later ones stop at the floor.
    shrink->OnEatFail();
    StepSeconds(PlayerScaleConfigurator::ShrinkSeconds + 0.05);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 1.2f / 1.2f / 1.2f);
    for (int fail = 0; fail < 2; ++fail) {
        shrink->OnEatFail();
        StepSeconds(PlayerScaleConfigurator::ShrinkSeconds + 0.05);
        // Another division would give 1.2 / 1.2^3 / 1 = about 0.694, so the target is held at
        // minScaleValue 0.8, and a further failure leaves it there.
        EXPECT_FLOAT_EQ(model.LocalScale().x, 0.8f);
    }
}

TEST_F(PlayerContainerTest, EachFireRaisesItsEventWithItsArguments) {
    PlayerContainer& container = *PlayerContainer::Find(PlayerContainer::AssetName);
    EXPECT_EQ(PlayerContainer::Find("other"), nullptr);
    std::vector<std::string> heard;
    container.OnHorizontalMove.Subscribe(this, [&](float diff) { heard.push_back("move " + std::to_string(diff)); });
    // Weighting the two arguments differently exposes a swap: radius 1 and speed 2 give 21, while
    // swapped they would give 12.
    container.OnWheelSizeOrSpeedChanged.Subscribe(
        this, [&](float radius, float speed) { heard.push_back("wheel " + std::to_string(radius + 10 * speed)); });
    container.OnChangeFriction.Subscribe(
        this, [&](float percent, float seconds) { heard.push_back("friction " + std::to_string(percent - seconds)); });
    container.OnEatFail.Subscribe(this, [&] { heard.push_back("fail"); });
    container.FireOnHorizontalMove(0.5f);
    container.FireOnWheelSizeOrSpeedChanged(1, 2);
    container.FireOnChangeFriction(30, 2);
    // Has no subscriber here, so it must run without one and add nothing to the list.
    container.FireOnEatSuccess();
    container.FireOnEatFail();
    EXPECT_THAT(heard, testing::ElementsAre("move 0.500000", "wheel 21.000000", "friction 28.000000", "fail"));
    container.ChangePlayerLevel(7);
    EXPECT_EQ(container.PlayerLevel(), 7);
    container.ChangePlayerLevel(1);
}

}  // namespace
}  // namespace test
