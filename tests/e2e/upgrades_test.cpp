#include "engine/core/files.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace test {
namespace {

using gameplay::UpgradeValues;

constexpr int FrameBudget = 60 * 120;

/// A saved player at the fourth level, where both the start upgrades and the level end's choice show; the level's
/// road is the first one's, which the autopilot wins.
void SavePlayer(const Path& folder, int coins) {
    std::filesystem::create_directories(folder);
    ReplaceFile(folder / "SaveFile.halvex",
                fmt::format("\xEF\xBB\xBF{{\"levelNumber\":3,\"levelIndex\":0,\"score\":{}}}", coins));
}

int Coins(DrivenGame& game) {
    return game.Driver().State()["coins"].get<int>();
}

/// Taps an upgrade on its price face and gives what it cost.
int Buy(DrivenGame& game, std::string_view name) {
    const auto button = DrivenGame::Button(game.Driver().State(), name);
    EXPECT_TRUE(button) << name << " is not shown";
    const auto price = button ? DrivenGame::PriceOf(*button) : std::nullopt;
    EXPECT_TRUE(price) << name << " offers no coin price";
    if (!price) return 0;
    const int before = Coins(game);
    game.Run(fmt::format("tap {}", name));
    EXPECT_EQ(Coins(game), before - *price) << name;
    return *price;
}

/// Plays the waiting level with the autopilot up to the level end's choice of end upgrades.
void PlayToEndChoice(DrivenGame& game) {
    game.Run("auto on");
    const Json state =
        game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "popup_close").has_value(); }, FrameBudget);
    game.Run("auto off");
    ASSERT_TRUE(DrivenGame::Button(state, "popup_close")) << DumpJson(state);
    game.Run("step 30");
}

struct Effects {
    int startNumber;
    float income;
    int shield;
    int power;
};

Effects EffectsNow() {
    const auto* ball = gameplay::PlayerManager::Instance();
    return {ball ? ball->NumberLevel() : -1, UpgradeValues::CurrentIncomeValue(), UpgradeValues::CurrentShieldValue(),
            UpgradeValues::CurrentPowerValue()};
}

TEST(UpgradesThroughTheGameTest, EachUpgradeBoughtChangesTheNextRunAndSurvivesARestart) {
    const TemporaryFolder folder;
    SavePlayer(folder.path, 20000);
    DrivenGame game(folder.path);
    game.WaitForRunStart();
    const Effects before = EffectsNow();
    EXPECT_FLOAT_EQ(before.income, 1) << "income starts at 1";
    EXPECT_EQ(before.shield, 0);
    EXPECT_EQ(before.power, 0);
    Buy(game, "upgrade_level");
    Buy(game, "upgrade_income");
    EXPECT_GT(EffectsNow().startNumber, before.startNumber) << "the ball waiting on the road grows at once";
    PlayToEndChoice(game);
    Buy(game, "upgrade_shield");
    Buy(game, "upgrade_power");
    game.Run("tap popup_close");
    game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "skip").has_value(); }, 60 * 10);
    game.Run("tap skip");
    game.StepUntil([](const Json& s) { return s["level"] == 5 && s["game_state"] == "Init"; }, 60 * 15);

    const auto expectBought = [&](const char* when) {
        game.WaitForRunStart();
        const Effects after = EffectsNow();
        EXPECT_GT(after.startNumber, before.startNumber) << when;
        EXPECT_GT(after.income, before.income) << when;
        EXPECT_GT(after.shield, 0) << when;
        EXPECT_GT(after.power, 0) << when;
        EXPECT_EQ(gameplay::PlayerManager::Instance()->ShieldCount(), after.shield) << when << ": the run holds it";
        return after;
    };
    const Effects next = expectBought("the next run");
    const int coins = Coins(game);
    game.Run("quit");
    // The values live in the process: only the saved levels can bring them back.
    UpgradeValues::ChangeCurrentLevelValue(0);
    UpgradeValues::ChangeCurrentIncomeValue(0);
    UpgradeValues::ChangeCurrentShieldValue(0);
    UpgradeValues::ChangeCurrentPowerValue(0);
    game.Restart();
    const Effects restarted = expectBought("after a restart");
    EXPECT_EQ(restarted.startNumber, next.startNumber);
    EXPECT_FLOAT_EQ(restarted.income, next.income);
    EXPECT_EQ(restarted.shield, next.shield);
    EXPECT_EQ(restarted.power, next.power);
    EXPECT_EQ(Coins(game), coins);
    EXPECT_EQ(game.Driver().State()["errors"], 0);
}

TEST(UpgradesThroughTheGameTest, APurchaseOneCoinShortTakesNoCoinsAndTheExactPriceBuys) {
    int price = 0;
    // The first price of the start number, from the card of a player with coins.
    {
        const TemporaryFolder rich;
        SavePlayer(rich.path, 100000);
        DrivenGame game(rich.path);
        const auto card = DrivenGame::Button(game.WaitForRunStart(), "upgrade_level");
        ASSERT_TRUE(card);
        price = DrivenGame::PriceOf(*card).value_or(0);
        ASSERT_GT(price, 0);
    }
    const TemporaryFolder folder;
    SavePlayer(folder.path, price - 1);
    DrivenGame game(folder.path);
    game.WaitForRunStart();
    // Its advertisement face can be pressed once a rewarded ad has loaded.
    const Json state =
        game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "upgrade_level").has_value(); }, 60 * 5);
    const auto shortCard = DrivenGame::Button(state, "upgrade_level");
    ASSERT_TRUE(shortCard) << DumpJson(state["buttons"]);
    EXPECT_FALSE(DrivenGame::PriceOf(*shortCard)) << "one coin short, the card offers no coin purchase";
    // Pressed anyway, it is the advertisement's offer, which takes no coins.
    game.Run("tap upgrade_level");
    EXPECT_EQ(Coins(game), price - 1);
    game.Run("quit");

    const TemporaryFolder exact;
    SavePlayer(exact.path, price);
    DrivenGame exactGame(exact.path);
    exactGame.WaitForRunStart();
    EXPECT_EQ(Buy(exactGame, "upgrade_level"), price);
    EXPECT_EQ(Coins(exactGame), 0);
}

}  // namespace
}  // namespace test
