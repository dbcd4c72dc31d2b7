/*
 * Runs the game's ads manager end to end: a request from the win screen's wheel or a
 * level-completed event passes through the manager and the wrapper to the local mediation, and the
 * answer comes back as score, level change or reward callback. Remote values are set before
 * Start(), which builds the scene, the wheel and the manager. The tests then step time and act as
 * the player through the wheel's buttons and the mediation's Close() and Skip(). The last test
 * drives two reward adapters directly, without a manager.
 */
#include "ads/ads_manager.h"

#include "ads/reward_adapters.h"
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "content/ads/game_ads.h"
#include "framework/remote/publisher_events.h"
#include "gameplay/level_end/spin_controller.h"
#include "platform/local/local_mediation.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "support/game_scene.h"

namespace test {
namespace {

using ads::AdsManager;
using ads::PentraxAdNetworkIDs;
using gameplay::SpinController;
using platform::LocalAdScript;

/// Counts the answers it gets.
struct CountingReward final : ads::IAdReward {
    void OnReward() override { ++rewards; }
    void OnRewardFailed() override { ++failures; }
    void OnRewardSkipped() override { ++skips; }
    std::string GetRewardName() const override { return "counting"; }
    float GetRewardAmount() const override { return 0; }
    int rewards = 0, failures = 0, skips = 0;
};

/// The game's ads manager over the real wrapper and the local mediation, with the win screen's wheel asking it.
class AdsManagerTest : public EngineTest {
protected:
    // The wrapper is reached through a static Instance(), so it is reset here to keep its state
    // out of the next test.
    ~AdsManagerTest() override { ads::PXAdvertisementManager::Reset(); }

    static void Remote(const std::vector<std::pair<std::string, std::string>>& values) {
        publisher::RemoteConfig::GetInstance().InitValues(values);
    }

    /// The scene with its wheel and the ads manager; true once ads are initialised.
    bool Start(bool awaitInit = true) {
        scene = GameScene::Build();
        Step();
        World::Get().Build([&] {
            wheel = &MakeBareWheel();
            content::PayWheelByAds(*wheel);
            content::AddAdsManager();
        });
        scene.game->ExecuteWinCaseSaveActions();
        // For tests that expect no initialisation to wait for; this false means "not awaited" and
        // is no sign of failure.
        if (!awaitInit) return false;
        return StepUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsAdsInit; }, 5);
    }

    bool AwaitRewarded() {
        return StepUntil([] { return ads::PXAdvertisementManager::Instance().isRewardedVideoAvailable(); }, 5);
    }

    GameScene scene;
    SpinController* wheel = nullptr;
    platform::LocalMediation& local = platform::LocalAds();
};

TEST_F(AdsManagerTest, AWatchedAdPaysTheWheelsAmountOnceAndLoadsTheNextLevel) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AwaitRewarded());
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    // Waits until the ad is on screen with its countdown running, so that the early Close() below
    // is refused because of the countdown and not because no ad is open.
    ASSERT_TRUE(StepUntil([&] { return local.CountdownLeft() > 0 && local.CountdownLeft() < 3; }, 1));
    EXPECT_EQ(local.ShowingFullScreen(), "rewarded");
    EXPECT_FALSE(local.Close()) << "no reward before the countdown ran out";
    StepSeconds(3);
    EXPECT_TRUE(local.Close());
    StepSeconds(3);
    EXPECT_EQ(local.ShowingFullScreen(), "");
    // The wheel built with 37 pays 37 x 5 = 185; a second payout would show as 370.
    EXPECT_EQ(scene.score->GameScore(), 185);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
    EXPECT_EQ(scene.game->Record().levelNumber, 1);
}

TEST_F(AdsManagerTest, ASkippedOrUndisplayedAdPaysNothingAndMovesOn) {
    ASSERT_TRUE(Start());
    // The rounds build on each other: the skipped ad leads to d1 and the undisplayed one then to
    // d2, so each round has to advance exactly one level.
    const std::pair<bool, std::string> cases[] = {{true, "d1"}, {false, "d2"}};
    for (const auto& [isDisplayed, nextLevel] : cases) {
        SCOPED_TRACE(isDisplayed ? "skipped" : "not displayed");
        ASSERT_TRUE(AwaitRewarded());
        local.Script(PentraxAdNetworkIDs::RewardedAdUnitAndroid, LocalAdScript{.display = isDisplayed});
        wheel->Build(37);
        wheel->OnSpinButtonPressed();
        if (isDisplayed) {
            // Skip() is tried on each step until it is accepted, as the ad does not open inside
            // the button call.
            ASSERT_TRUE(StepUntil([&] { return local.Skip(); }, 1));
        }
        StepSeconds(3);
        EXPECT_EQ(scene.score->GameScore(), 0);
        EXPECT_EQ(scene.CurrentLevelName(), nextLevel);
        EXPECT_EQ(local.ShowingFullScreen(), "");
        // Removes the script so that the rewarded unit can load and display normally again.
        local.Script(PentraxAdNetworkIDs::RewardedAdUnitAndroid, std::nullopt);
        // Repeats the win-case save that Start() made for the first round, so that the next spin
        // again follows a won level.
        scene.game->ExecuteWinCaseSaveActions();
    }
}

TEST_F(AdsManagerTest, WithNoFillNothingAnswersAndThePlayerCanStillSkipToTheNextLevel) {
    // Scripted before Start(), so the very first load of the rewarded unit already finds no ad.
    local.Script(PentraxAdNetworkIDs::RewardedAdUnitAndroid, LocalAdScript{.fill = false});
    ASSERT_TRUE(Start());
    StepSeconds(10);
    AdsManager& manager = *AdsManager::Instance();
    auto reward = std::make_shared<CountingReward>();
    manager.PlayRewardedAd(reward);
    // A rewarded request restarts the pacing even when no ad is there to show: after 10 seconds of
    // stepping the timer is back at 0.
    EXPECT_FALSE(manager.CanTriggerInterAd);
    EXPECT_EQ(manager.InterAdTimer(), 0);
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    StepSeconds(4);
    EXPECT_EQ(local.ShowingFullScreen(), "");
    // The sum catches an answer of any of the three kinds.
    EXPECT_EQ(reward->rewards + reward->failures + reward->skips, 0);
    ASSERT_TRUE(wheel->skipButton->Object().IsActiveSelf());
    wheel->OnSkipButtonPressed();
    StepSeconds(2);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
    EXPECT_EQ(scene.score->GameScore(), 0);
}

TEST_F(AdsManagerTest, InterstitialsWaitForThePacingTimeAndTheStartLevel) {
    Remote({{"mt_enable_inter_ad_on_level_completed", "true"}, {"mt_inter_ad_trigger_time", "30"}});
    ASSERT_TRUE(Start());
    AdsManager& manager = *AdsManager::Instance();
    ASSERT_TRUE(StepUntil([] { return ads::PXAdvertisementManager::Instance().isInterstitialReady(); }, 5));
    // Level 5 is above the start level, so the pacing time alone holds this interstitial back.
    framework::PublisherEvents::PlayInterAdOnLevelCompleted(5);
    Step(2);
    EXPECT_EQ(local.ShowingFullScreen(), "") << "the pacing time has not passed";

    // With the scale at 0, the 40 stepped seconds would exceed the 30-second pacing if the timer
    // ran on real time.
    Time::SetScale(0);
    const float frozen = manager.InterAdTimer();
    StepSeconds(40);
    EXPECT_EQ(manager.InterAdTimer(), frozen) << "paced on game time";
    Time::SetScale(1);
    ASSERT_TRUE(StepUntil([&] { return manager.CanTriggerInterAd; }, 31));
    EXPECT_GE(manager.InterAdTimer(), 30);

    // The pacing now allows an ad, which leaves the level as the deciding rule: 2 is refused, 3 is
    // let through.
    framework::PublisherEvents::PlayInterAdOnLevelCompleted(2);
    Step(2);
    EXPECT_EQ(local.ShowingFullScreen(), "") << "below the start level";
    framework::PublisherEvents::PlayInterAdOnLevelCompleted(3);
    // The pacing restarts inside the request itself, before the ad is seen on screen two steps
    // later.
    EXPECT_FALSE(manager.CanTriggerInterAd);
    EXPECT_EQ(manager.InterAdTimer(), 0);
    Step(2);
    EXPECT_EQ(local.ShowingFullScreen(), "interstitial");
    EXPECT_TRUE(local.Close());
    // A new ad has to be ready first; otherwise the empty screen below could come from a missing
    // ad and would prove nothing about the pacing.
    ASSERT_TRUE(StepUntil([] { return ads::PXAdvertisementManager::Instance().isInterstitialReady(); }, 5));
    framework::PublisherEvents::PlayInterAdOnLevelCompleted(3);
    Step(2);
    EXPECT_EQ(local.ShowingFullScreen(), "") << "the pacing starts again after a shown interstitial";
}

TEST_F(AdsManagerTest, GodModeGrantsAtOnceAndShowsNoInterstitialOrBanner) {
    // A pacing time of 1 second has long passed after the 5 stepped below, so the pacing cannot be
    // what keeps the interstitial away.
    Remote({{"mt_enable_ads_god_mode", "true"}, {"mt_inter_ad_trigger_time", "1"}});
    ASSERT_TRUE(Start());
    StepSeconds(5);
    AdsManager& manager = *AdsManager::Instance();
    ASSERT_TRUE(manager.CanTriggerInterAd);
    auto reward = std::make_shared<CountingReward>();
    manager.PlayRewardedAd(reward);
    EXPECT_EQ(reward->rewards, 1) << "inside the call";
    EXPECT_TRUE(manager.CanTriggerInterAd) << "the pacing is left as it was";
    manager.PlayInterAd();
    StepSeconds(1);
    EXPECT_EQ(local.ShowingFullScreen(), "");
    EXPECT_EQ(local.BannerHeight(), 0);
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 185);
}

TEST_F(AdsManagerTest, WithoutAManagerEveryRequesterGrantsAtOnce) {
    Remote({{"mt_destroy_ads", "true"}});
    // The result is ignored, since Start(false) returns false in any case; the steps below give a
    // manager time to appear if one were going to.
    Start(false);
    StepSeconds(3);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    auto reward = std::make_shared<CountingReward>();
    ads::PlayRewardedOrGrant(reward);
    EXPECT_EQ(reward->rewards, 1);
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    StepSeconds(2);
    EXPECT_EQ(scene.score->GameScore(), 185);
    EXPECT_FALSE(ads::PXAdvertisementManager::Instance().IsMediationInitialized()) << "the wrapper never started";
}

TEST_F(AdsManagerTest, AdsDisabledByTheBackendNeverStartAndTheWheelCanBeSkipped) {
    // The core must exist with its response filled in before Start() builds the ads manager, so
    // that the disabled flag is there from the beginning.
    World::Get().Build([] { GameObject::Create("sdk").Add<publisher::TundrelCore>(); });
    publisher::TundrelCore::Instance()->openResponse.internal_config.ads_disabled = true;
    EXPECT_FALSE(Start());
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    StepSeconds(4);
    EXPECT_EQ(local.ShowingFullScreen(), "");
    wheel->OnSkipButtonPressed();
    StepSeconds(2);
    EXPECT_EQ(scene.CurrentLevelName(), "d1");
}

TEST_F(AdsManagerTest, TheBannerShowsOnceAdsStart) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(StepUntil([&] { return local.BannerHeight() > 0; }, 5));
}

TEST_F(AdsManagerTest, GameTimeStoppedTwiceOrStartedWithoutAStopNeverStaysFrozen) {
    ASSERT_TRUE(Start());
    AdsManager& manager = *AdsManager::Instance();
    // A scale other than 1 shows that the earlier value is restored and not a fixed default. If
    // the second stop saved the scale again, it would store 0 and the game would stay frozen after
    // the start.
    Time::SetScale(0.5f);
    manager.StopGameTime();
    manager.StopGameTime();
    EXPECT_TRUE(ads::GameLauncher::IsGamePaused);
    manager.StartGameTime();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(ads::GameLauncher::IsGamePaused);
    // A start with no stop pending has to leave the scale alone.
    manager.StartGameTime();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
}

TEST_F(AdsManagerTest, AnAnswerForARemovedComponentDoesNothing) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AwaitRewarded());
    wheel->Build(37);
    wheel->OnSpinButtonPressed();
    ASSERT_TRUE(StepUntil([&] { return local.ShowingFullScreen() == "rewarded"; }, 1));
    // Removes the wheel while its ad is still open, so the reward arrives for a component that no
    // longer exists.
    wheel->Object().Destroy();
    // Long enough for the countdown to end, so Close() succeeds and the reward is really sent.
    StepSeconds(3.5);
    EXPECT_TRUE(local.Close());
    StepSeconds(3);
    EXPECT_EQ(scene.score->GameScore(), 0);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(AdsManagerTest, TheStoresRewardSucceedsOnceAndTheOpenerKeepsOrRemovesItsObject) {
    ads::StoreAdReward store;
    int successes = 0;
    store.OnRewardedSuccess.Subscribe(Lifetime::Process(), [&] { ++successes; });
    store.OnReward();
    store.OnReward();
    EXPECT_EQ(successes, 1);

    struct Case {
        bool destroyOnPurchase, dontDestroyObject, isWatched, isKept;
    };
    // After a watched ad the opener goes only if destroyOnPurchase is set and dontDestroyObject is
    // not. After a skipped one destroyOnPurchase is false in both rows, and dontDestroyObject
    // alone decides: without it the object goes, with it the object stays.
    const Case cases[] = {
        {true, false, true, false},   {true, true, true, true},   {false, false, true, true},
        {false, false, false, false}, {false, true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.destroyOnPurchase << test.dontDestroyObject << test.isWatched);
        GameObject* shown = nullptr;
        ads::ObjectOpenerAdReward* opener = nullptr;
        World::Get().Build([&] {
            shown = &GameObject::Create("shown");
            shown->SetActive(false);
            opener = &GameObject::Create("opener").Add<ads::ObjectOpenerAdReward>();
            opener->destroyOnPurchase = test.destroyOnPurchase;
            opener->dontDestroyObject = test.dontDestroyObject;
            opener->openOnPurchase = {*shown};
        });
        // Taken before the answer, because the opener pointer may dangle afterwards; the Ref turns
        // false once the object is gone.
        const Ref<GameObject> object = opener->Object();
        if (test.isWatched)
            opener->OnReward();
        else
            opener->OnRewardSkipped();
        Step();
        EXPECT_EQ(static_cast<bool>(object), test.isKept);
        EXPECT_EQ(shown->IsActiveSelf(), test.isWatched);
    }
}

}  // namespace
}  // namespace test
