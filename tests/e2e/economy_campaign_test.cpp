#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/bonus/bonus_manager.h"
#include "support/driver_test.h"

#include <fmt/format.h>
#include <iostream>

namespace test {
namespace {

constexpr int FrameBudgetPerLevel = 60 * 120;
constexpr int LastLevel = 25;
constexpr int AttemptsPerLevel = 3;
constexpr int EarliestPodium = 12;
constexpr int MaxLevelEndPopups = 4;

struct LevelRow {
    int level = 0;
    int attempts = 0;
    int number = 0;  ///< The ball's number as the bonus stage begins.
    int walls = 0;   ///< Walls met in the bonus stage.
    bool podium = false;
    int paid = 0;   ///< Coins the level paid: its walls, the podium and a claimed podium offer.
    int coins = 0;  ///< The balance once the level's purchases are made.
    std::vector<std::string> purchases;
};

/// One player from the first level on, steered by the autopilot, buying with coins whatever the coins cover, before
/// each run and at each level's end, and watching no rewarded advertisement but, for one of the two players, the one
/// that doubles a level's coins at the podium.
class EconomyCampaignTest : public DriverTest, public testing::WithParamInterface<bool> {
protected:
    static bool ClaimsThePodiumOffer() { return GetParam(); }

    /// Steps until the state holds, closing every interstitial on the way.
    static Json StepClosingAds(playtest::Driver& driver, const std::function<bool(const Json&)>& holds, int frames) {
        return StepUntil(
            driver,
            [&](const Json& s) {
                if (s["ad"] == "interstitial" && HasButton(s, "ad_close")) Run(driver, "tap ad_close");
                return s["ad"].is_null() && holds(s);
            },
            frames);
    }

    /// A player who buys with coins alone: the cheapest affordable upgrade of those shown, again and again.
    static std::vector<std::string>
    BuyWhatCoinsCover(playtest::Driver& driver, std::initializer_list<std::string_view> names, int* spent = nullptr) {
        std::vector<std::string> bought;
        for (;;) {
            const Json state = driver.State();
            const int coins = state["coins"].get<int>();
            std::optional<std::pair<int, std::string_view>> cheapest;
            for (const std::string_view name : names)
                if (const auto price = CoinPrice(state, name); price && *price <= coins)
                    if (!cheapest || *price < cheapest->first) cheapest = {{*price, name}};
            if (!cheapest) return bought;
            Run(driver, fmt::format("tap {}", cheapest->second));
            Run(driver, "step 2");
            const int after = driver.State()["coins"].get<int>();
            EXPECT_EQ(after, coins - cheapest->first) << "a purchase takes its price";
            if (spent) *spent += cheapest->first;
            bought.push_back(
                fmt::format("{}({})", cheapest->second.substr(std::string_view("upgrade_").size()), cheapest->first));
        }
    }

    static int PodiumsReached() {
        const auto* game = framework::Singleton::Get<framework::GameManager>();
        return game ? game->Record().levelEndCompleteCount : 0;
    }

    /// Plays the level that waits for its first touch; true when it was won and the next one waits.
    static bool PlayLevel(playtest::Driver& driver, LevelRow& row) {
        const int level = driver.State()["level"].get<int>();
        const int podiumsBefore = PodiumsReached();
        const int coinsBefore = driver.State()["coins"].get<int>();
        int spent = 0;
        Run(driver, "auto on");
        Json state = StepClosingAds(
            driver, [](const Json& s) { return s["game_state"] == "Bonus" || HasButton(s, "restart"); },
            FrameBudgetPerLevel);
        if (state["game_state"] != "Bonus") {
            Run(driver, "auto off");
            Run(driver, "tap restart");
            StepToFirstTouch(driver);
            return false;
        }
        row.number = state["ball"]["number"].get<int>();
        StepClosingAds(driver, [](const Json& s) { return s["game_state"] == "Finished"; }, FrameBudgetPerLevel);
        Run(driver, "auto off");
        if (const auto* bonus = engine::FindInScene<gameplay::BonusManager>()) row.walls = bonus->PassedWallCount();
        // The level end's popups come one after the other: the podium's offer, the cosmetic reward, declined, then
        // the end upgrades.
        for (int popup = 0; popup < MaxLevelEndPopups; ++popup) {
            state = StepClosingAds(
                driver, [](const Json& s) { return HasButton(s, "popup_close") || HasButton(s, "skip"); },
                FrameBudgetPerLevel);
            if (!HasButton(state, "popup_close")) break;
            Run(driver, "step 30");
            if (ButtonText(driver.State(), "popup_rewarded").starts_with("Claim ") && ClaimsThePodiumOffer()) {
                EXPECT_TRUE(WatchAdFor(driver, "popup_rewarded"));
                continue;
            }
            for (std::string& bought : BuyWhatCoinsCover(driver, {"upgrade_shield", "upgrade_power"}, &spent))
                row.purchases.push_back(std::move(bought));
            Run(driver, "tap popup_close");
        }
        StepClosingAds(driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
        row.paid = driver.State()["coins"].get<int>() + spent - coinsBefore;
        Run(driver, "tap skip");
        row.podium = PodiumsReached() > podiumsBefore;
        state = StepClosingAds(
            driver, [level](const Json& s) { return s["level"] == level + 1 && s["game_state"] == "Init"; }, 60 * 15);
        Run(driver, "step 30");
        return state["level"] == level + 1;
    }
};

void PrintTable(const std::vector<LevelRow>& rows) {
    std::cout << "level | tries | number | walls | podium | paid | coins | purchases\n";
    for (const LevelRow& row : rows)
        std::cout << fmt::format("{:5} | {:5} | {:6} | {:5} | {:6} | {:4} | {:5} | {}\n", row.level, row.attempts,
                                 row.number, row.walls, row.podium ? "yes" : "", row.paid, row.coins,
                                 fmt::join(row.purchases, " "));
}

TEST_P(EconomyCampaignTest, ACarefulPlayerOnCoinsAloneBuysEverySecondLevelAndReachesThePodiumBetweenLevels12And25) {
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    std::vector<LevelRow> rows;
    std::optional<int> firstPodium;
    while (static_cast<int>(rows.size()) < LastLevel) {
        LevelRow row;
        row.level = driver->State()["level"].get<int>();
        row.purchases = BuyWhatCoinsCover(*driver, {"upgrade_level", "upgrade_income"});
        bool won = false;
        while (!won && row.attempts < AttemptsPerLevel) {
            ++row.attempts;
            won = PlayLevel(*driver, row);
        }
        ASSERT_TRUE(won) << "level " << row.level << " lost " << AttemptsPerLevel << " times";
        row.coins = driver->State()["coins"].get<int>();
        if (row.podium && !firstPodium) firstPodium = row.level;
        rows.push_back(std::move(row));
    }
    PrintTable(rows);
    for (std::size_t i = 0; i + 1 < rows.size() && rows[i + 1].level <= 10; ++i)
        EXPECT_FALSE(rows[i].purchases.empty() && rows[i + 1].purchases.empty())
            << "nothing bought at levels " << rows[i].level << " and " << rows[i + 1].level;
    ASSERT_TRUE(firstPodium.has_value()) << "no podium by level " << LastLevel;
    EXPECT_GE(*firstPodium, EarliestPodium) << "the podium is earned with upgrades, not handed out on the early roads";
    EXPECT_EQ(driver->State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(PodiumOffer, EconomyCampaignTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Claimed" : "Declined"; });

}  // namespace
}  // namespace test
