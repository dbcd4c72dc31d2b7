#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "support/driver_test.h"
#include "support/publisher_driver_test.h"

namespace test {
namespace {

using gameplay::UpgradeValues;

constexpr int FrameBudget = 60 * 120;
constexpr int ChoiceLevel = 4;  ///< Both the start upgrades and the level end's choice show from here on.

/// Upgrades bought through the real screens, on the first level's road, which the autopilot wins.
class UpgradesThroughTheGameTest : public DriverTest {
protected:
    static int Coins(playtest::Driver& driver) { return driver.State()["coins"].get<int>(); }

    /// Taps an upgrade on its price face and gives what it cost.
    static int Buy(playtest::Driver& driver, std::string_view name) {
        const auto price = CoinPrice(driver.State(), name);
        EXPECT_TRUE(price) << name << " offers no coin price";
        if (!price) return 0;
        const int before = Coins(driver);
        Run(driver, fmt::format("tap {}", name));
        EXPECT_EQ(Coins(driver), before - *price) << name;
        return *price;
    }

    /// Plays the waiting level with the autopilot up to the level end's choice of end upgrades.
    static void PlayToEndChoice(playtest::Driver& driver) {
        Run(driver, "auto on");
        const Json state = StepUntil(driver, [](const Json& s) { return HasButton(s, "popup_close"); }, FrameBudget);
        Run(driver, "auto off");
        ASSERT_TRUE(HasButton(state, "popup_close")) << DumpJson(state);
        Run(driver, "step 30");
    }

    static const framework::ActiveSaveData& Record() {
        return framework::Singleton::Get<framework::GameManager>()->Record();
    }
};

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

TEST_F(UpgradesThroughTheGameTest, EachUpgradeBoughtChangesTheNextRunAndSurvivesARestart) {
    SavePlayer(ChoiceLevel, 20000);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    const Effects before = EffectsNow();
    EXPECT_FLOAT_EQ(before.income, 1) << "income starts at 1";
    EXPECT_EQ(before.shield, 0);
    EXPECT_EQ(before.power, 0);
    Buy(*driver, "upgrade_level");
    Buy(*driver, "upgrade_income");
    EXPECT_GT(EffectsNow().startNumber, before.startNumber) << "the ball waiting on the road grows at once";
    PlayToEndChoice(*driver);
    Buy(*driver, "upgrade_shield");
    Buy(*driver, "upgrade_power");
    Run(*driver, "tap popup_close");
    StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
    Run(*driver, "tap skip");
    StepUntil(
        *driver, [](const Json& s) { return s["level"] == ChoiceLevel + 1 && s["game_state"] == "Init"; }, 60 * 15);

    const auto expectBought = [&](playtest::Driver& game, const char* when) {
        StepToFirstTouch(game);
        Run(game, "step 30");
        const Effects after = EffectsNow();
        EXPECT_GT(after.startNumber, before.startNumber) << when;
        EXPECT_GT(after.income, before.income) << when;
        EXPECT_GT(after.shield, 0) << when;
        EXPECT_GT(after.power, 0) << when;
        EXPECT_EQ(gameplay::PlayerManager::Instance()->ShieldCount(), after.shield) << when << ": the run holds it";
        return after;
    };
    const Effects next = expectBought(*driver, "the next run");
    const int coins = Coins(*driver);
    Run(*driver, "quit");
    driver.reset();
    // The values live in the process: only the saved levels can bring them back.
    UpgradeValues::ChangeCurrentLevelValue(0);
    UpgradeValues::ChangeCurrentIncomeValue(0);
    UpgradeValues::ChangeCurrentShieldValue(0);
    UpgradeValues::ChangeCurrentPowerValue(0);
    driver = Start();
    const Effects restarted = expectBought(*driver, "after a restart");
    EXPECT_EQ(restarted.startNumber, next.startNumber);
    EXPECT_FLOAT_EQ(restarted.income, next.income);
    EXPECT_EQ(restarted.shield, next.shield);
    EXPECT_EQ(restarted.power, next.power);
    EXPECT_EQ(Coins(*driver), coins);
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(UpgradesThroughTheGameTest, APurchaseOneCoinShortTakesNothingAndTheExactPriceBuys) {
    int price = 0;
    {
        // The first price of the start number, as the card of a player with coins shows it.
        SavePlayer(ChoiceLevel, 100000);
        auto driver = StartToFirstTouch();
        Run(*driver, "step 30");
        price = CoinPrice(driver->State(), "upgrade_level").value_or(0);
        ASSERT_GT(price, 0);
    }
    SavePlayer(ChoiceLevel, price - 1);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    ASSERT_TRUE(HasButton(driver->State(), "upgrade_level"));
    EXPECT_FALSE(CoinPrice(driver->State(), "upgrade_level")) << "one coin short, the card offers no coin purchase";
    // Pressed anyway, it offers an advertisement; skipped, that grants nothing.
    Run(*driver, "tap upgrade_level");
    Run(*driver, "step 10");
    if (driver->State()["ad"] == "rewarded") Run(*driver, "tap ad_skip");
    Run(*driver, "step 10");
    EXPECT_EQ(Coins(*driver), price - 1);
    EXPECT_EQ(Record().startUpgradeLevelValueLevel, 0);
    Run(*driver, "quit");
    driver.reset();

    SavePlayer(ChoiceLevel, price);
    driver = StartToFirstTouch();
    Run(*driver, "step 30");
    EXPECT_EQ(Buy(*driver, "upgrade_level"), price);
    EXPECT_EQ(Coins(*driver), 0);
    EXPECT_EQ(Record().startUpgradeLevelValueLevel, 1);
}

/// An ads switch and the reports that one press of the start number's advertisement face sends.
struct AdvertisementFaceCase {
    std::string adsSwitch;
    std::vector<std::string> reports;
};

void PrintTo(const AdvertisementFaceCase& each, std::ostream* out) {
    *out << each.adsSwitch;
}

class AdvertisementFaceTest : public PublisherDriverTest, public testing::WithParamInterface<AdvertisementFaceCase> {
protected:
    /// The names of the start-upgrade events that reached the backend, in order.
    std::vector<std::string> UpgradeReports() const {
        std::vector<std::string> names;
        for (const auto& [name, parameters] :
             Events([](std::string_view type) { return type.find("start_upgrade_purchased") != type.npos; }))
            names.push_back(name);
        return names;
    }
};

TEST_P(AdvertisementFaceTest, ReportsAnAdvertisementOnlyWhenOneWasShown) {
    remoteValues = {{GetParam().adsSwitch, "true"}};
    SavePlayer(ChoiceLevel, 0);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    ASSERT_TRUE(HasButton(driver->State(), "upgrade_level"));
    ASSERT_FALSE(CoinPrice(driver->State(), "upgrade_level")) << "with no coins the card shows its advertisement face";
    Run(*driver, "tap upgrade_level");
    EXPECT_TRUE(driver->State()["ad"].is_null()) << "the levels come at once, with no advertisement";
    EXPECT_EQ(framework::Singleton::Get<framework::GameManager>()->Record().startUpgradeLevelValueLevel, 2)
        << "the remote count of extra levels, 2 by default";
    const std::size_t expected = GetParam().reports.size();
    StepInRealTime(*driver, [&](const Json&) { return UpgradeReports().size() >= expected; }, 20);
    Run(*driver, "step 60");
    EXPECT_EQ(UpgradeReports(), GetParam().reports);
    for (const auto& [name, parameters] :
         Events([](std::string_view type) { return type.ends_with("start_upgrade_purchased"); }))
        EXPECT_EQ(parameters, Json({{"start_upgrade_name", "Level"}, {"new_upgrade_level", 2}})) << name;
}

INSTANTIATE_TEST_SUITE_P(EachWayToGrantAtOnce, AdvertisementFaceTest,
                         testing::Values(
                             // No ads manager: the levels are granted at once, as a plain purchase.
                             AdvertisementFaceCase{"mt_destroy_ads", {"start_upgrade_purchased"}},
                             // The ads manager grants every reward at once, as after a finished advertisement.
                             AdvertisementFaceCase{"mt_enable_ads_god_mode",
                                                   {"start_upgrade_purchased", "rw_start_upgrade_purchased"}}),
                         [](const auto& info) { return info.param.adsSwitch; });

}  // namespace
}  // namespace test
