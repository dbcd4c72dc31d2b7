/*
 * Exercises the bonus wheel shown after a win: the needle's position picks a multiplier for the
 * level score, and a watched advertisement or the skip button leads on to the next level. The
 * advertisement is replaced by a counter, so each test delivers the reward itself by calling
 * OnReward. Reward and skip compete, and the first to finish settles the wheel.
 */
#include "gameplay/level_end/spin_controller.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::SpinController;

class SpinControllerTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        Step();
        World::Get().Build([&] { wheel = &MakeBareWheel(); });
        wheel->playRewardedAd = [this](SpinController& asking) {
            EXPECT_EQ(&asking, wheel);
            ++adsAsked;
        };
        // The win is saved before any wheel is opened, so the wheel has only the payout and the
        // level change left to do.
        scene.game->ExecuteWinCaseSaveActions();
    }

    /// Steps until the needle's sweep position is t, from the middle where the wheel starts.
    void SweepTo(float t) { StepSeconds(t - SpinController::StartPosition); }

    GameScene scene;
    SpinController* wheel = nullptr;
    int adsAsked = 0;
};

TEST_F(SpinControllerTest, BandsGiveTheirMultipliersAndTheEndsKeepTheLastOne) {
    // A band includes its lower edge: 0.19 gives 2 and 0.2 gives 3. The sweep covers 0 up to but
    // not including 1; outside it the second argument comes back.
    const std::pair<float, float> cases[] = {{0, 2},     {0.19f, 2}, {0.2f, 3},  {0.5f, 5}, {0.6f, 3},
                                             {0.79f, 3}, {0.8f, 2},  {0.99f, 2}, {1, 7},    {-0.01f, 7}};
    for (const auto& [t, multiplier] : cases) EXPECT_FLOAT_EQ(SpinController::MultiplierAt(t, 7), multiplier) << t;
}

TEST_F(SpinControllerTest, LabelShowsTheLevelScoreTimesTheNeedlesBand) {
    wheel->Build(37);
    EXPECT_FLOAT_EQ(wheel->CurrentMultiplier(), 5);
    EXPECT_EQ(wheel->claimTextField->text, "185");
    SweepTo(0.7f);
    EXPECT_FLOAT_EQ(wheel->CurrentMultiplier(), 3);
    EXPECT_EQ(wheel->claimTextField->text, "111");
    EXPECT_FALSE(wheel->skipButton->Object().IsActiveSelf());
    StepSeconds(3);
    EXPECT_TRUE(wheel->skipButton->Object().IsActiveSelf());
}

TEST_F(SpinControllerTest, WatchedAdvertisementPaysOnceAndLoadsTheNextLevelOnce) {
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    EXPECT_FALSE(wheel->CanSpin());
    wheel->OnSpinButtonPressed();  // no advertisement was ready: the player may ask again
    EXPECT_EQ(adsAsked, 2);
    // The second reward, the skip and the failure all arrive after the wheel is settled: the score
    // stays at 37 * 5 = 185, not twice that.
    wheel->OnReward();
    wheel->OnReward();
    wheel->OnSkipButtonPressed();
    wheel->OnRewardFailed();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 185);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
    EXPECT_EQ(scene.game->Record().levelNumber, 1);
}

TEST_F(SpinControllerTest, SkipWhileAnAdvertisementIsOnItsWayIgnoresItsLateReward) {
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    StepSeconds(3);
    wheel->OnSkipButtonPressed();
    StepSeconds(2);
    ASSERT_EQ(scene.CurrentLevelName(), "d1");
    wheel->OnReward();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 0);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
    EXPECT_FALSE(wheel->root->IsActiveSelf());
}

TEST_F(SpinControllerTest, WithoutAnAdsManagerTheRewardComesAtOnce) {
    wheel->playRewardedAd = nullptr;
    // A score of 0 pays nothing at any multiplier, so the level change is what shows that the
    // reward came.
    wheel->Build(0);
    wheel->OnSpinButtonPressed();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 0);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
}

}  // namespace
}  // namespace test
