/*
 * Plays the game through a driver and checks how its offers behave around the start of a run: one
 * is claimed by watching an advertisement, one is put away by the first touch, and one covers the
 * start upgrades until it is claimed. Each test sends commands, steps until the game shows what it
 * waits for, then reads buttons and errors from the driver's state. Ball numbers, upgrade values
 * and the saved record are read straight from the game's own objects, which live in the test's
 * process. A saved player and remote values have to be in place before the driver starts.
 */
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "support/publisher_driver_test.h"

namespace test {
namespace {

class OffersThroughTheGameTest : public DriverTest {
protected:
    /// The pre-run offer waits for the advertisements to be ready.
    static Json StepToPreRunOffer(playtest::Driver& driver) {
        // The result is the state the stepping ended in, so callers still check it for the button
        // instead of taking the return as proof that the offer came.
        return StepUntil(driver, [](const Json& s) { return HasButton(s, "mini_offer"); }, 60 * 20);
    }
};

// Gives -1 while there is no player. A missing player cannot pass for a raise of 5, since -1
// before and -1 after differ by 0.
int BallNumber() {
    const auto* ball = gameplay::PlayerManager::Instance();
    return ball ? ball->NumberLevel() : -1;
}

TEST_F(OffersThroughTheGameTest, ThePreRunOfferRaisesTheStartOnceItsAdvertisementIsWatched) {
    auto driver = StartToFirstTouch();
    ASSERT_TRUE(HasButton(StepToPreRunOffer(*driver), "mini_offer"));
    // Time for the first rewarded advertisement to load.
    Run(*driver, ToFirstTouch);
    // Read after the second wait and just before the claim, so that the difference measured below
    // comes from the offer alone.
    const int before = BallNumber();
    ASSERT_TRUE(WatchAdFor(*driver, "mini_offer"));
    Run(*driver, "step 30");
    EXPECT_EQ(BallNumber(), before + 5);
    EXPECT_FALSE(HasButton(driver->State(), "mini_offer")) << "a claimed offer closes";
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(OffersThroughTheGameTest, TheFirstTouchPutsThePreRunOfferAway) {
    auto driver = StartToFirstTouch();
    ASSERT_TRUE(HasButton(StepToPreRunOffer(*driver), "mini_offer"));
    // The autopilot supplies the touch that starts the run; the offer itself is not tapped.
    Run(*driver, "auto on");
    StepUntil(*driver, [](const Json& s) { return s["game_state"] == "InGame"; }, 60 * 5);
    Run(*driver, "step 30");
    EXPECT_FALSE(HasButton(driver->State(), "mini_offer")) << "the run starts without it";
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(OffersThroughTheGameTest, TheStoreCoversTheStartUpgradesWhileItIsOpen) {
    SavePlayer(4, 0);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    // Without this check, the button's absence under the open store would prove nothing.
    ASSERT_TRUE(HasButton(driver->State(), "upgrade_level"));
    Run(*driver, "tap store_open");
    Run(*driver, "step 60");
    EXPECT_FALSE(HasButton(driver->State(), "upgrade_level"));
    Run(*driver, "tap store_close");
    Run(*driver, "step 60");
    const Json state = driver->State();
    EXPECT_TRUE(HasButton(state, "upgrade_level")) << "they come back for the run";
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(OffersThroughTheGameTest, AGenericOfferShowsOnceForALevelNumberAndItsClaimIsSaved) {
    SavePlayer(4, 0);
    // Set before the start, so that the game's first session already runs with these values.
    remoteValues = {
        {"v1_generic_offer_enable", "true"},
        {"v1_generic_offer_enable_first_show", "true"},
        {"v1_generic_offer_weight_settings", "0,0,0,0,100"},           // Always the power offer.
        {"v1_generic_offer_end_upgrade_power_value_settings", "1,3"},  // Free, three levels.
    };
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    Json state = driver->State();
    ASSERT_TRUE(HasButton(state, "popup_claim")) << DumpJson(state["buttons"]);
    EXPECT_FALSE(HasButton(state, "upgrade_level")) << "the offer covers the start upgrades";
    Run(*driver, "tap popup_claim");
    Run(*driver, "step 30");
    state = driver->State();
    EXPECT_FALSE(HasButton(state, "popup_claim"));
    EXPECT_TRUE(HasButton(state, "upgrade_level")) << "the claim closes the offer";
    EXPECT_EQ(gameplay::UpgradeValues::CurrentPowerValue(), 3);
    Run(*driver, "quit");
    // The first session has to be gone before another driver starts on the same saved files.
    driver.reset();

    // The value outlives the driver because both sessions share one process. Zeroing it means that
    // the 3 expected below can only have come from the saved record.
    gameplay::UpgradeValues::ChangeCurrentPowerValue(0);
    driver = StartToFirstTouch();
    Run(*driver, "step 30");
    state = driver->State();
    EXPECT_FALSE(HasButton(state, "popup_claim")) << "this level number has had its offer";
    const auto& record = framework::Singleton::Get<framework::GameManager>()->Record();
    EXPECT_EQ(record.endUpgradePowerLevel, 3);
    EXPECT_EQ(record.lastGenericOfferShownLevelNumber, 4);
    EXPECT_EQ(gameplay::UpgradeValues::CurrentPowerValue(), 3) << "the saved levels come back before the run";
    EXPECT_EQ(state["errors"], 0);
}

using OfferReportsTest = PublisherDriverTest;

TEST_F(OfferReportsTest, AWatchedPreRunOfferIsReportedWithTheNameItShows) {
    auto driver = StartToFirstTouch();
    ASSERT_TRUE(
        HasButton(StepUntil(*driver, [](const Json& s) { return HasButton(s, "mini_offer"); }, 60 * 20), "mini_offer"));
    Run(*driver, ToFirstTouch);
    ASSERT_TRUE(WatchAdFor(*driver, "mini_offer"));
    // Matches every event type containing the offer's name, so a second or differently named
    // report would also break the comparison.
    const auto claims = [this] {
        return Events([](std::string_view type) { return type.find("mini_offer") != type.npos; });
    };
    StepInRealTime(*driver, [&](const Json&) { return !claims().empty(); }, 20);
    // Steps on after the first claim arrives, which gives a repeated report time to show up.
    Run(*driver, "step 60");
    const std::vector<ReportedEvent> expected = {{"rw_mini_offer_claimed", {{"name", "+5"}}}};
    EXPECT_EQ(claims(), expected);
}

}  // namespace
}  // namespace test
