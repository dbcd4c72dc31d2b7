/*
 * Sends level events through PublisherEvents and checks the review and interstitial requests that
 * result. These depend on the remote configuration and on flags in the player's record, which
 * Start sets up with a full game scene.
 */
#include "engine/core/stored_settings.h"
#include "framework/remote/publisher_events.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::PublisherEvents;

class PublisherEventsTest : public EngineTest {
protected:
    // The configuration goes in before the scene is built, so nothing in the scene starts without
    // it. The default has no keys, which leaves the built-in values in force.
    void Start(std::string_view config = R"({"tag":"t","data":{"keys":[],"values":[]}})") {
        publisher::RemoteConfig::GetInstance().Init(config);
        scene = GameScene::Build();
        Step();
        PublisherEvents::OnReviewRequested().Subscribe(this, [this] { ++reviews; });
    }

    GameScene scene;
    int reviews = 0;
};

TEST_F(PublisherEventsTest, CompletingLevelTwoAsksForAReviewOnceAndSavesIt) {
    Start();
    PublisherEvents::LevelCompleted(2);
    EXPECT_EQ(reviews, 1);
    EXPECT_TRUE(scene.game->Record().ratingPopupShown);
    // Reads the record back from disk, which shows that it was saved within the call.
    EXPECT_TRUE(framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>()->ratingPopupShown);
    PublisherEvents::LevelCompleted(3);
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_LEVEL"), 3);
    PublisherEvents::LevelStarted(4);
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_LEVEL"), 4);
}

// The first prompt is marked as shown and the second is set for level 5. Completing level 7 still
// brings it, so passing the level is enough.
TEST_F(PublisherEventsTest, SecondPromptComesToAPlayerWhoMissedItsLevel) {
    Start(R"({"tag":"t","data":{"keys":["mt_rate_us","mt_rate_us_2"],"values":["2","5"]}})");
    scene.game->Record().ratingPopupShown = true;
    PublisherEvents::LevelCompleted(7);
    EXPECT_EQ(reviews, 1);
    EXPECT_TRUE(scene.game->Record().ratingPopupShownSecondTime);
}

// The start level is not configured, so its default applies: level 2 is too early and level 3
// counts.
TEST_F(PublisherEventsTest, InterstitialAtALevelEndOnlyWhenSwitchedOnAndFromItsStartLevel) {
    Start(R"({"tag":"t","data":{"keys":["mt_enable_inter_ad_on_level_completed"],"values":["true"]}})");
    int wanted = 0;
    PublisherEvents::OnInterstitialWanted().Subscribe(this, [&] { ++wanted; });
    PublisherEvents::PlayInterAdOnLevelCompleted(2);
    PublisherEvents::PlayInterAdOnLevelCompleted(3);
    EXPECT_EQ(wanted, 1);
}

}  // namespace
}  // namespace test
