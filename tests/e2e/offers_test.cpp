#include "engine/core/files.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace test {
namespace {

/// A saved player at that level (one-based), on the first level's road.
void SavePlayer(const Path& folder, int level) {
    std::filesystem::create_directories(folder);
    ReplaceFile(folder / "SaveFile.halvex",
                fmt::format("\xEF\xBB\xBF{{\"levelNumber\":{},\"levelIndex\":0,\"score\":0}}", level - 1));
}

int BallNumber() {
    const auto* ball = gameplay::PlayerManager::Instance();
    return ball ? ball->NumberLevel() : -1;
}

TEST(OffersThroughTheGameTest, ThePreRunOfferRaisesTheStartAndTheFirstTouchPutsItAway) {
    const TemporaryFolder folder;
    DrivenGame game(folder.path);
    Json state = game.WaitForRunStart();
    ASSERT_TRUE(DrivenGame::Button(state, "mini_offer")) << DumpJson(state["buttons"]);
    const int before = BallNumber();
    ASSERT_TRUE(game.WatchAdFor("mini_offer")) << "the offer is paid for by a rewarded ad";
    game.Run("step 20");
    EXPECT_EQ(BallNumber(), before + 5);
    EXPECT_FALSE(DrivenGame::Button(game.Driver().State(), "mini_offer")) << "a claimed offer closes";

    game.Restart();
    state = game.WaitForRunStart();
    ASSERT_TRUE(DrivenGame::Button(state, "mini_offer"));
    game.Run("auto on");
    state = game.StepUntil([](const Json& s) { return s["game_state"] == "InGame"; }, 60 * 5);
    game.Run("step 30");
    EXPECT_FALSE(DrivenGame::Button(game.Driver().State(), "mini_offer")) << "the run starts without it";
    EXPECT_EQ(game.Driver().State()["errors"], 0);
}

TEST(OffersThroughTheGameTest, AGenericOfferShowsOnceForALevelNumberAndItsClaimIsSaved) {
    const TemporaryFolder folder;
    SavePlayer(folder.path, 4);
    const std::vector<std::pair<std::string, std::string>> remote{
        {"v1_generic_offer_enable", "true"},
        {"v1_generic_offer_enable_first_show", "true"},
        {"v1_generic_offer_weight_settings", "0,0,0,0,100"},           // Always the power offer.
        {"v1_generic_offer_end_upgrade_power_value_settings", "1,3"},  // Free, three levels.
    };
    DrivenGame game(folder.path, 1, remote);
    Json state = game.WaitForRunStart();
    ASSERT_TRUE(DrivenGame::Button(state, "popup_claim")) << DumpJson(state["buttons"]);
    EXPECT_FALSE(DrivenGame::Button(state, "upgrade_level")) << "the offer covers the start upgrades";
    game.Run("tap popup_claim");
    game.Run("step 30");
    state = game.Driver().State();
    EXPECT_FALSE(DrivenGame::Button(state, "popup_claim"));
    EXPECT_TRUE(DrivenGame::Button(state, "upgrade_level")) << "the claim closes the offer";
    EXPECT_EQ(gameplay::UpgradeValues::CurrentPowerValue(), 3);

    game.Run("quit");
    gameplay::UpgradeValues::ChangeCurrentPowerValue(0);
    game.Restart();
    state = game.WaitForRunStart();
    EXPECT_FALSE(DrivenGame::Button(state, "popup_claim")) << "this level number has had its offer";
    const auto* saved = framework::Singleton::Get<framework::GameManager>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Record().endUpgradePowerLevel, 3);
    EXPECT_EQ(saved->Record().lastGenericOfferShownLevelNumber, 4);
    EXPECT_EQ(gameplay::UpgradeValues::CurrentPowerValue(), 3) << "the saved levels come back before the run";
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
}  // namespace test
