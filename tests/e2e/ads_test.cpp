#include "ads/wrapper/revenue_forwarding.h"
#include "engine/core/files.h"
#include "engine/core/stored_settings.h"
#include "support/driven_game.h"

#include <algorithm>
#include <charconv>

namespace test {
namespace {

using Remote = std::vector<std::pair<std::string, std::string>>;

constexpr int FrameBudget = 60 * 150;

bool Shows(const Json& state, std::string_view text) {
    return std::ranges::find(state["texts"], Json(text)) != state["texts"].end();
}

/// Plays the first level with the autopilot up to the win screen's wheel.
Json PlayToWheel(DrivenGame& game) {
    game.Run("auto on");
    Json state = game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "spin").has_value(); }, FrameBudget);
    game.Run("auto off");
    EXPECT_TRUE(DrivenGame::Button(state, "spin")) << DumpJson(state);
    return state;
}

/// What the wheel's claim label shows: the last number among the texts before "SPIN".
int ClaimShown(const Json& state) {
    int claim = 0;
    for (const Json& text : state["texts"]) {
        const std::string value = text.get<std::string>();
        if (value == "SPIN") break;
        int number = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc()) claim = number;
    }
    return claim;
}

bool HasLeftTheWin(const Json& state) {
    return state["game_state"] == "Init" || state["game_state"] == "InGame";
}

TEST(AdsThroughTheGameTest, TheWheelsRewardedAdTakesTheWholeScreenAndPaysItsAmountOnce) {
    const TemporaryFolder folder;
    DrivenGame game(folder.path);
    Json state = PlayToWheel(game);
    EXPECT_TRUE(Shows(state, "Test banner ad - local ads")) << "the banner shows under the game";
    const int coins = state["coins"].get<int>();
    game.Run("tap spin");
    state = game.StepUntil([](const Json& s) { return s["ad"] == "rewarded"; }, 60);
    ASSERT_EQ(state["ad"], "rewarded");
    const int claim = ClaimShown(game.Driver().State());
    std::vector<std::string> pressable;
    for (const Json& button : state["buttons"]) pressable.push_back(button["name"]);
    EXPECT_EQ(pressable, std::vector<std::string>{"ad_skip"}) << "the ad covers the game, and pays only at its end";
    EXPECT_FALSE(game.Driver().Execute("tap ad_close")["ok"].get<bool>());
    game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "ad_close").has_value(); }, 60 * 5);
    game.Run("tap ad_close");
    state = game.StepUntil(HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state));
    game.Run("step 120");
    EXPECT_EQ(game.Driver().State()["coins"].get<int>(), coins + claim);
    EXPECT_EQ(game.Driver().State()["errors"], 0);
}

TEST(AdsThroughTheGameTest, ASkippedAdPaysNothingAndWithNoFillTheWheelsSkipStillLeadsOn) {
    const TemporaryFolder folder;
    const Path settings = folder.path.parent_path() / (folder.path.filename().string() + ".json");
    ReplaceFile(settings, R"({"game_id":"e2e","game_secret":"e2e","local_ads":{"fill":false}})");
    DrivenGame game(folder.path, 1, {}, settings);
    Json state = PlayToWheel(game);
    const int coins = state["coins"].get<int>();
    game.Run("tap spin");
    game.Run("step 60");
    EXPECT_TRUE(game.Driver().State()["ad"].is_null()) << "nothing filled, nothing shows";
    state = game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "skip").has_value(); }, 60 * 4);
    game.Run("tap skip");
    state = game.StepUntil(HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state));
    EXPECT_EQ(state["coins"].get<int>(), coins);
    EXPECT_FALSE(Shows(state, "Test banner ad - local ads"));
    std::filesystem::remove(settings);
}

/// Plays to the wheel and spins it. The rewarded ad is skipped on screen, or, with `isSkipped` false, the settings let
/// none display. Gives the coins at the wheel and once the game has moved on.
std::pair<int, int> CoinsAroundAnUnpaidSpin(bool isSkipped) {
    const TemporaryFolder folder;
    const Path settings = folder.path.parent_path() / (folder.path.filename().string() + ".json");
    ReplaceFile(settings, isSkipped ? R"({"game_id":"e2e","game_secret":"e2e"})"
                                    : R"({"game_id":"e2e","game_secret":"e2e","local_ads":{"display":false}})");
    DrivenGame game(folder.path, 1, {}, settings);
    const int coins = PlayToWheel(game)["coins"].get<int>();
    game.Run("tap spin");
    if (isSkipped) {
        EXPECT_EQ(game.StepUntil([](const Json& s) { return s["ad"] == "rewarded"; }, 60)["ad"], "rewarded");
        game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "ad_skip").has_value(); }, 60);
        game.Run("tap ad_skip");
    }
    Json state =
        game.StepUntil([](const Json& s) { return s["ad"].is_null() && !DrivenGame::Button(s, "spin"); }, 60 * 5);
    if (DrivenGame::Button(state, "skip")) game.Run("tap skip");
    state = game.StepUntil(HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state)) << DumpJson(state);
    EXPECT_EQ(state["errors"], 0);
    std::filesystem::remove(settings);
    return {coins, state["coins"].get<int>()};
}

TEST(AdsThroughTheGameTest, ASkippedOrUndisplayedRewardedAdPaysNothingAndTheGameMovesOn) {
    for (const bool isSkipped : {true, false}) {
        const auto [before, after] = CoinsAroundAnUnpaidSpin(isSkipped);
        EXPECT_EQ(after, before) << (isSkipped ? "skipped" : "undisplayed");
    }
}

/// Whether the wheel's skip at the first level's end brings an interstitial, with ads starting at `startLevel` and
/// `triggerSeconds` of game time between them. The game keeps the first remote value it reads for the life of the
/// process, so each pair needs a test of its own.
bool SkipBringsAnInterstitial(const char* startLevel, const char* triggerSeconds = "5") {
    const TemporaryFolder folder;
    DrivenGame game(
        folder.path, 1,
        {{"mt_start_all_inter_ads_level_number", startLevel}, {"mt_inter_ad_trigger_time", triggerSeconds}});
    PlayToWheel(game);
    game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "skip").has_value(); }, 60 * 4);
    game.Run("tap skip");
    const bool isShown =
        game.StepUntil([](const Json& s) { return s["ad"] == "interstitial"; }, 30)["ad"] == "interstitial";
    if (isShown) game.Run("tap ad_close");
    EXPECT_TRUE(HasLeftTheWin(game.StepUntil(HasLeftTheWin, 60 * 5)));
    return isShown;
}

TEST(AdsThroughTheGameTest, TheNextLevelButtonShowsAnInterstitialFromItsStartLevel) {
    EXPECT_TRUE(SkipBringsAnInterstitial("1"));
}

TEST(AdsThroughTheGameTest, TheNextLevelButtonShowsNoInterstitialBeforeItsStartLevel) {
    EXPECT_FALSE(SkipBringsAnInterstitial("3"));
}

TEST(AdsThroughTheGameTest, TheNextLevelButtonShowsNoInterstitialBeforeThePacingTimeHasPassed) {
    EXPECT_FALSE(SkipBringsAnInterstitial("1", "600"));
}

/// With this remote switch on, the wheel pays at once and no ad shows, not even the banner.
void WheelGrantsWithoutAds(const char* key) {
    const TemporaryFolder folder;
    DrivenGame game(folder.path, 1, {{key, "true"}, {"mt_start_all_inter_ads_level_number", "1"}});
    Json state = PlayToWheel(game);
    EXPECT_FALSE(Shows(state, "Test banner ad - local ads"));
    game.Run("tap spin");
    state = game.StepUntil(HasLeftTheWin, 60 * 5);
    EXPECT_TRUE(HasLeftTheWin(state));
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_EQ(state["errors"], 0);
}

TEST(AdsThroughTheGameTest, GodModeGrantsTheWheelAtOnceWithoutAnyAd) {
    WheelGrantsWithoutAds("mt_enable_ads_god_mode");
}

TEST(AdsThroughTheGameTest, RemovedAdsGrantTheWheelAtOnce) {
    WheelGrantsWithoutAds("mt_destroy_ads");
}

TEST(AdsThroughTheGameTest, AdRevenueIsStoredAndKeepsAddingUpAcrossARestart) {
    const TemporaryFolder folder;
    DrivenGame game(folder.path);
    const auto collected = [] { return StoredSettings::GetFloat(ads::RevenueForwardingUtils::LtvKey); };
    game.StepUntil([&](const Json&) { return collected() > 0; }, 60 * 20);
    const float first = collected();
    ASSERT_GT(first, 0) << "the banner's impressions pay";
    game.Restart();
    game.StepUntil([&](const Json&) { return collected() > first; }, 60 * 20);
    EXPECT_GT(collected(), first) << "the next run adds to what the last one stored";
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(ads::RevenueForwardingUtils::RevenueToSendKey), collected())
        << "nothing is forwarded below the threshold";
}

}  // namespace
}  // namespace test
