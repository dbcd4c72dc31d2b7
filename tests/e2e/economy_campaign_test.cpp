#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/bonus/bonus_manager.h"
#include "support/driven_game.h"

#include <fmt/format.h>
#include <iostream>

namespace test {
namespace {

constexpr int FrameBudgetPerLevel = 60 * 120;
constexpr int LastLevel = 25;
constexpr int AttemptsPerLevel = 3;
constexpr int TutorialLevels = 3;  ///< Their bonus rows are short: the first one ends on the podium by design.
constexpr int EarliestEarnedPodium = 10;

struct LevelRow {
    int level = 0;
    int attempts = 0;
    int number = 0;  ///< The ball's number as the bonus stage begins.
    int walls = 0;   ///< Walls met in the bonus stage.
    bool podium = false;
    int coins = 0;  ///< The balance once the level's purchases are made.
    std::vector<std::string> purchases;
};

/// A player who buys with coins alone: the cheapest affordable upgrade of those shown, again and again.
std::vector<std::string> BuyWhatCoinsCover(DrivenGame& game, std::initializer_list<std::string_view> names) {
    std::vector<std::string> bought;
    for (;;) {
        const Json state = game.Driver().State();
        const int coins = state["coins"].get<int>();
        std::optional<std::pair<int, std::string_view>> cheapest;
        for (const std::string_view name : names)
            if (const auto button = DrivenGame::Button(state, name))
                if (const auto price = DrivenGame::PriceOf(*button); price && *price <= coins)
                    if (!cheapest || *price < cheapest->first) cheapest = {{*price, name}};
        if (!cheapest) return bought;
        game.Run(fmt::format("tap {}", cheapest->second));
        game.Run("step 2");
        const int after = game.Driver().State()["coins"].get<int>();
        EXPECT_EQ(after, coins - cheapest->first) << "a purchase takes its price";
        bought.push_back(
            fmt::format("{}({})", cheapest->second.substr(std::string_view("upgrade_").size()), cheapest->first));
    }
}

int PodiumsReached() {
    const auto* game = framework::Singleton::Get<framework::GameManager>();
    return game ? game->Record().levelEndCompleteCount : 0;
}

/// Plays the level that waits for its first touch; true when it was won and the next one waits.
bool PlayLevel(DrivenGame& game, LevelRow& row) {
    const int level = game.Driver().State()["level"].get<int>();
    const int podiumsBefore = PodiumsReached();
    game.Run("auto on");
    Json state = game.StepUntil(
        [](const Json& s) { return s["game_state"] == "Bonus" || DrivenGame::Button(s, "restart").has_value(); },
        FrameBudgetPerLevel);
    if (state["game_state"] != "Bonus") {
        game.Run("auto off");
        game.Run("tap restart");
        game.WaitForRunStart();
        return false;
    }
    row.number = state["ball"]["number"].get<int>();
    state = game.StepUntil([](const Json& s) { return s["game_state"] == "Finished"; }, FrameBudgetPerLevel);
    game.Run("auto off");
    if (const auto* bonus = engine::FindInScene<gameplay::BonusManager>()) row.walls = bonus->PassedWallCount();
    state = game.StepUntil(
        [](const Json& s) { return DrivenGame::Button(s, "popup_close") || DrivenGame::Button(s, "skip"); },
        FrameBudgetPerLevel);
    // The level end's popups, a cosmetic reward's offer and the end-upgrade choice, come one after the other.
    for (int popups = 0; popups < 3 && DrivenGame::Button(state, "popup_close"); ++popups) {
        game.Run("step 30");
        for (std::string& bought : BuyWhatCoinsCover(game, {"upgrade_shield", "upgrade_power"}))
            row.purchases.push_back(std::move(bought));
        game.Run("tap popup_close");
        state = game.StepUntil(
            [](const Json& s) { return DrivenGame::Button(s, "popup_close") || DrivenGame::Button(s, "skip"); },
            60 * 10);
    }
    state = game.StepUntil([](const Json& s) { return DrivenGame::Button(s, "skip").has_value(); }, 60 * 10);
    game.Run("tap skip");
    row.podium = PodiumsReached() > podiumsBefore;
    state = game.StepUntil([level](const Json& s) { return s["level"] == level + 1 && s["game_state"] == "Init"; },
                           60 * 15);
    return state["level"] == level + 1;
}

void PrintTable(const std::vector<LevelRow>& rows) {
    std::cout << "level | tries | number | walls | podium | coins | purchases\n";
    for (const LevelRow& row : rows)
        std::cout << fmt::format("{:5} | {:5} | {:6} | {:5} | {:6} | {:5} | {}\n", row.level, row.attempts, row.number,
                                 row.walls, row.podium ? "yes" : "", row.coins, fmt::join(row.purchases, " "));
}

/// One player from the first level on, steered by the autopilot, skipping every advertisement and buying with coins
/// whatever the coins cover, before each run and at each level's end.
TEST(EconomyCampaignTest, ACarefulPlayerOnCoinsAloneBuysEverySecondLevelAndEarnsAPodiumByTheLast) {
    const TemporaryFolder folder;
    DrivenGame game(folder.path);
    game.WaitForRunStart();
    std::vector<LevelRow> rows;
    std::optional<int> firstPodium;
    while (static_cast<int>(rows.size()) < LastLevel) {
        LevelRow row;
        row.level = game.Driver().State()["level"].get<int>();
        row.purchases = BuyWhatCoinsCover(game, {"upgrade_level", "upgrade_income"});
        bool won = false;
        while (!won && row.attempts < AttemptsPerLevel) {
            ++row.attempts;
            won = PlayLevel(game, row);
        }
        ASSERT_TRUE(won) << "level " << row.level << " lost " << AttemptsPerLevel << " times";
        row.coins = game.Driver().State()["coins"].get<int>();
        if (row.podium && row.level > TutorialLevels && !firstPodium) firstPodium = row.level;
        rows.push_back(std::move(row));
    }
    PrintTable(rows);
    for (std::size_t i = 0; i + 1 < rows.size() && rows[i + 1].level <= 10; ++i)
        EXPECT_FALSE(rows[i].purchases.empty() && rows[i + 1].purchases.empty())
            << "nothing bought at levels " << rows[i].level << " and " << rows[i + 1].level;
    ASSERT_TRUE(firstPodium.has_value()) << "no podium after the tutorial by level " << LastLevel;
    EXPECT_GE(*firstPodium, EarliestEarnedPodium) << "the podium is not handed out on the early roads";
    EXPECT_EQ(game.Driver().State()["errors"], 0);
}

}  // namespace
}  // namespace test
