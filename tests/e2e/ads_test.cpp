/*
 * Plays the first level through the test driver up to the win screen's wheel, then checks what
 * each ad setup does to the screen, the coins and the stored revenue. Remote values and the
 * settings file have to be in place before the game starts, so the fixture's helpers set them
 * first and then call Start. From there a test sends commands such as a tap and steps frames until
 * the reported JSON state fits a predicate. StepUntil hands back a state even when its frame
 * budget runs out, so results are checked again after the wait.
 */
#include "ads/wrapper/revenue_forwarding.h"
#include "engine/core/files.h"
#include "engine/core/stored_settings.h"
#include "support/driver_test.h"

#include <algorithm>
#include <charconv>

namespace test {
namespace {

// 9000 frames, the most PlayToWheel steps while it waits for the wheel.
constexpr int FrameBudget = 60 * 150;

// Compares whole texts, so a label that merely contains the text does not count.
bool Shows(const Json& state, std::string_view text) {
    return std::ranges::find(state["texts"], Json(text)) != state["texts"].end();
}

/// What the wheel's claim label shows: the last number among the texts before "SPIN".
int ClaimShown(const Json& state) {
    // With the texts "40", "x3", "120", "SPIN", "9" the claim goes 40, stays 40 because "x3" does
    // not begin with a number, becomes 120, and the loop ends before the 9. Without any number the
    // result is 0.
    int claim = 0;
    for (const Json& text : state["texts"]) {
        const std::string value = text.get<std::string>();
        if (value == "SPIN") break;
        int number = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc()) claim = number;
    }
    return claim;
}

// Either state counts as having moved on. It serves both as a StepUntil predicate and as the check
// afterwards, which tells a reached state from a spent budget.
bool HasLeftTheWin(const Json& state) {
    return state["game_state"] == "Init" || state["game_state"] == "InGame";
}

class AdsThroughTheGameTest : public DriverTest {
protected:
    /// Plays the first level with the autopilot up to the win screen's wheel.
    static Json PlayToWheel(playtest::Driver& driver) {
        Run(driver, "auto on");
        Json state = StepUntil(driver, [](const Json& s) { return HasButton(s, "spin"); }, FrameBudget);
        Run(driver, "auto off");
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(HasButton(state, "spin")) << DumpJson(state);
        return state;
    }

    /// Whether the wheel's skip at the first level's end brings an interstitial, with ads starting at `startLevel` and
    /// `triggerSeconds` of game time between them. The game keeps the first remote value it reads for the life of the
    /// process, so each pair needs a test of its own.
    bool SkipBringsAnInterstitial(const char* startLevel, const char* triggerSeconds = "5") {
        remoteValues = {{"mt_start_all_inter_ads_level_number", startLevel},
                        {"mt_inter_ad_trigger_time", triggerSeconds}};
        auto driver = Start();
        PlayToWheel(*driver);
        StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 4);
        Run(*driver, "tap skip");
        // The comparison is repeated on the returned state, since the wait may also end after 30
        // frames with no ad on screen.
        const bool isShown =
            StepUntil(*driver, [](const Json& s) { return s["ad"] == "interstitial"; }, 30)["ad"] == "interstitial";
        // With or without an ad, the game has to go on to the next level, so an interstitial is
        // closed first.
        if (isShown) Run(*driver, "tap ad_close");
        EXPECT_TRUE(HasLeftTheWin(StepUntil(*driver, HasLeftTheWin, 60 * 5)));
        return isShown;
    }

    /// Plays to the wheel and spins it. The rewarded ad is skipped on screen, or, with `isSkipped` false, the settings
    /// let none display. Gives the coins at the wheel and once the game has moved on.
    std::pair<int, int> CoinsAroundAnUnpaidSpin(bool isSkipped) {
        // The file lies beside the test's folder, not in it: a folder "abc" gets "abc.json" next
        // to it.
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".json");
        ReplaceFile(settingsFile, isSkipped ? R"({"game_id":"e2e","game_secret":"e2e"})"
                                            : R"({"game_id":"e2e","game_secret":"e2e","local_ads":{"display":false}})");
        auto driver = Start();
        const int coins = PlayToWheel(*driver)["coins"].get<int>();
        Run(*driver, "tap spin");
        if (isSkipped) {
            EXPECT_EQ(StepUntil(*driver, [](const Json& s) { return s["ad"] == "rewarded"; }, 60)["ad"], "rewarded");
            StepUntil(*driver, [](const Json& s) { return HasButton(s, "ad_skip"); }, 60);
            Run(*driver, "tap ad_skip");
        }
        // The missing ad alone would not do: with display off, no ad is up right after the tap
        // either. The spin button has to be gone too.
        Json state =
            StepUntil(*driver, [](const Json& s) { return s["ad"].is_null() && !HasButton(s, "spin"); }, 60 * 5);
        // The wheel's skip may or may not be offered at this point, and the game must move on in
        // both cases.
        if (HasButton(state, "skip")) Run(*driver, "tap skip");
        state = StepUntil(*driver, HasLeftTheWin, 60 * 5);
        EXPECT_TRUE(HasLeftTheWin(state)) << DumpJson(state);
        EXPECT_EQ(state["errors"], 0);
        std::filesystem::remove(settingsFile);
        return {coins, state["coins"].get<int>()};
    }

    /// With this remote switch on, the wheel pays at once and no ad shows, not even the banner.
    void WheelGrantsWithoutAds(const char* key) {
        // Interstitials are allowed from level 1 here, so a missing ad comes from the switch and
        // not from the start level.
        remoteValues = {{key, "true"}, {"mt_start_all_inter_ads_level_number", "1"}};
        auto driver = Start();
        Json state = PlayToWheel(*driver);
        EXPECT_FALSE(Shows(state, "Test banner ad - local ads"));
        Run(*driver, "tap spin");
        state = StepUntil(*driver, HasLeftTheWin, 60 * 5);
        EXPECT_TRUE(HasLeftTheWin(state));
        EXPECT_TRUE(state["ad"].is_null());
        EXPECT_EQ(state["errors"], 0);
    }
};

TEST_F(AdsThroughTheGameTest, TheWheelsRewardedAdTakesTheWholeScreenAndPaysItsAmountOnce) {
    auto driver = Start();
    Json state = PlayToWheel(*driver);
    EXPECT_TRUE(Shows(state, "Test banner ad - local ads")) << "the banner shows under the game";
    const int coins = state["coins"].get<int>();
    Run(*driver, "tap spin");
    state = StepUntil(*driver, [](const Json& s) { return s["ad"] == "rewarded"; }, 60);
    ASSERT_EQ(state["ad"], "rewarded");
    // Read while the ad is up, after the spin, so this is the amount the wheel landed on.
    const int claim = ClaimShown(driver->State());
    std::vector<std::string> pressable;
    for (const Json& button : state["buttons"]) pressable.push_back(button["name"]);
    EXPECT_EQ(pressable, std::vector<std::string>{"ad_skip"}) << "the ad covers the game, and pays only at its end";
    // Execute returns the command's own result, so the refusal itself can be checked: the ad
    // cannot be closed before its end.
    EXPECT_FALSE(driver->Execute("tap ad_close")["ok"].get<bool>());
    StepUntil(*driver, [](const Json& s) { return HasButton(s, "ad_close"); }, 60 * 5);
    Run(*driver, "tap ad_close");
    state = StepUntil(*driver, HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state));
    // These extra frames give a second payment time to show. With 30 coins and a claim of 50 the
    // total must be 80; paying twice would make it 130.
    Run(*driver, "step 120");
    EXPECT_EQ(driver->State()["coins"].get<int>(), coins + claim);
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(AdsThroughTheGameTest, ASkippedAdPaysNothingAndWithNoFillTheWheelsSkipStillLeadsOn) {
    settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".json");
    ReplaceFile(settingsFile, R"({"game_id":"e2e","game_secret":"e2e","local_ads":{"fill":false}})");
    auto driver = Start();
    Json state = PlayToWheel(*driver);
    const int coins = state["coins"].get<int>();
    Run(*driver, "tap spin");
    // The same 60 frames within which the rewarded ad appears when ads do fill.
    Run(*driver, "step 60");
    EXPECT_TRUE(driver->State()["ad"].is_null()) << "nothing filled, nothing shows";
    state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 4);
    Run(*driver, "tap skip");
    state = StepUntil(*driver, HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state));
    EXPECT_EQ(state["coins"].get<int>(), coins);
    EXPECT_FALSE(Shows(state, "Test banner ad - local ads"));
    std::filesystem::remove(settingsFile);
}

TEST_F(AdsThroughTheGameTest, ASkippedRewardedAdPaysNothingAndTheGameMovesOn) {
    const auto [before, after] = CoinsAroundAnUnpaidSpin(true);
    EXPECT_EQ(after, before);
}

TEST_F(AdsThroughTheGameTest, AnUndisplayedRewardedAdPaysNothingAndTheGameMovesOn) {
    const auto [before, after] = CoinsAroundAnUnpaidSpin(false);
    EXPECT_EQ(after, before);
}

TEST_F(AdsThroughTheGameTest, TheNextLevelButtonShowsAnInterstitialFromItsStartLevel) {
    EXPECT_TRUE(SkipBringsAnInterstitial("1"));
}

TEST_F(AdsThroughTheGameTest, TheNextLevelButtonShowsNoInterstitialBeforeItsStartLevel) {
    // The helper plays level 1, which lies before the start level 3.
    EXPECT_FALSE(SkipBringsAnInterstitial("3"));
}

TEST_F(AdsThroughTheGameTest, TheNextLevelButtonShowsNoInterstitialBeforeThePacingTimeHasPassed) {
    // The start level is already reached here, so only the 600 seconds between ads can hold the
    // interstitial back.
    EXPECT_FALSE(SkipBringsAnInterstitial("1", "600"));
}

TEST_F(AdsThroughTheGameTest, GodModeGrantsTheWheelAtOnceWithoutAnyAd) {
    WheelGrantsWithoutAds("mt_enable_ads_god_mode");
}

TEST_F(AdsThroughTheGameTest, RemovedAdsGrantTheWheelAtOnce) {
    WheelGrantsWithoutAds("mt_destroy_ads");
}

TEST_F(AdsThroughTheGameTest, AdRevenueIsStoredAndKeepsAddingUpAcrossARestart) {
    auto driver = Start();
    const auto collected = [] { return StoredSettings::GetFloat(ads::RevenueForwardingUtils::LtvKey); };
    StepUntil(*driver, [&](const Json&) { return collected() > 0; }, 60 * 20);
    const float first = collected();
    ASSERT_GT(first, 0) << "the banner's impressions pay";
    Run(*driver, "quit");
    // The old driver has to go before the next Start. Assigning over it directly would start the
    // second game while the first still existed.
    driver.reset();
    driver = Start();
    StepUntil(*driver, [&](const Json&) { return collected() > first; }, 60 * 20);
    EXPECT_GT(collected(), first) << "the next run adds to what the last one stored";
    // Both sums grow by the same impressions, and they stay equal as long as nothing has been
    // taken off the part still to be sent.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(ads::RevenueForwardingUtils::RevenueToSendKey), collected())
        << "nothing is forwarded below the threshold";
}

}  // namespace
}  // namespace test
