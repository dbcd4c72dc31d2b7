#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/bonus/bonus_wall.h"
#include "gameplay/level/level.h"
#include "gameplay/level_end/spin_controller.h"
#include "gameplay/player/player_manager.h"
#include "metagame/coins/coin_spawner.h"
#include "support/driver_test.h"

namespace test {
namespace {

constexpr int RunFrames = 60 * 120;
constexpr int PodiumReward = 1000;
constexpr std::string_view Cubes = "true";    ///< `v1_bonus_type_switch`: walls of loose cubes, a plain end.
constexpr std::string_view Blocks = "false";  ///< Walls of number blocks and a podium, as built in.

/// The bonus stage and the level end as a player meets them: a run by the autopilot from a fresh player.
class BonusStageInTheGameTest : public DriverTest {
protected:
    /// Plays the run into the bonus stage; the state as it enters.
    static Json RideIntoTheBonus(playtest::Driver& driver) {
        Run(driver, "auto on");
        return StepUntil(driver, [](const Json& s) { return s["game_state"] == "Bonus"; }, RunFrames);
    }

    /// Steps to the wheel, letting every popup of the level end go; the state with the wheel shown.
    static Json DeclineToTheWheel(playtest::Driver& driver) {
        Json state = driver.State();
        for (int popups = 0; popups < 5 && !HasButton(state, "spin"); ++popups) {
            state = StepUntil(
                driver, [](const Json& s) { return HasButton(s, "spin") || HasButton(s, "popup_close"); }, RunFrames);
            if (HasButton(state, "popup_close")) {
                Run(driver, "step 40");
                Run(driver, "tap popup_close");
                Run(driver, "step 20");
                state = driver.State();
            }
        }
        return state;
    }

    static const gameplay::SpinController& Wheel() { return *engine::FindInScene<gameplay::SpinController>(); }

    static int ActiveFlyingCoins() {
        const metagame::CoinSpawner* spawner = metagame::CoinSpawner::Instance.Get();
        if (!spawner) return 0;
        int active = 0;
        for (const metagame::Coin* coin : spawner->Object().GetAllInChildren<metagame::Coin>())
            if (coin->Object().IsActiveInHierarchy()) ++active;
        return active;
    }
};

/// The way a level ends, by the variant and by how far its walls let the ball go.
struct LevelEnd {
    const char* name;
    std::string_view variant;
    std::vector<std::pair<std::string, std::string>> remote;
    bool podium;
    std::string_view stateAtEnd;  ///< The game state as the stage hands over to the level's end.
};

class LevelEndTest : public BonusStageInTheGameTest, public testing::WithParamInterface<LevelEnd> {};

// The wheel multiplies what this level's walls paid, however the level ended: not the podium's reward, not a
// previous level's coins, not nothing.
TEST_P(LevelEndTest, TheWheelMultipliesWhatThisLevelsWallsPaid) {
    const LevelEnd& end = GetParam();
    remoteValues = end.remote;
    remoteValues.emplace_back("v1_bonus_type_switch", std::string(end.variant));
    auto driver = StartToFirstTouch();
    const int before = driver->State()["coins"].get<int>();
    ASSERT_EQ(RideIntoTheBonus(*driver)["game_state"], "Bonus");
    const Json ended = StepUntil(
        *driver, [](const Json& s) { return s["game_state"] != "Bonus" || HasButton(s, "popup_close"); }, RunFrames);
    const auto* bonus = engine::FindInScene<gameplay::BonusManager>();
    ASSERT_TRUE(bonus);
    const Json wheel = DeclineToTheWheel(*driver);
    ASSERT_TRUE(HasButton(wheel, "spin"));
    EXPECT_EQ(ended["game_state"].get<std::string>(), end.stateAtEnd);
    const int paid = wheel["coins"].get<int>() - before - (end.podium ? PodiumReward : 0);
    EXPECT_GT(paid, 0) << "the walls paid";
    const gameplay::SpinController& spin = Wheel();
    EXPECT_EQ(spin.ClaimAmount(), engine::RoundToInt(spin.CurrentMultiplier() * static_cast<float>(paid)))
        << "the wheel offers x" << spin.CurrentMultiplier() << " of " << paid;
    EXPECT_EQ(driver->State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, LevelEndTest,
    // The first level's ball passes the whole row of cube walls, and one wall with the trailing ones pulled in
    // stops it.
    testing::Values(
        LevelEnd{"CubesStopAtAWall", Cubes, {{"v0_bonus_start_max_wall_count", "1"}}, false, "Finished"},
        LevelEnd{"CubesReachTheEnd", Cubes, {}, false, "Bonus"},
        LevelEnd{"BlocksStopAtAWall", Blocks, {}, false, "Finished"},
        LevelEnd{
            "BlocksReachThePodium", Blocks, {{"v1_alternative_bonus_start_max_wall_count", "2"}}, true, "Finished"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The podium's offer as its remote settings make it, taken or let go.
struct PodiumOffer {
    const char* name;
    std::string settings;  ///< "v1_generic_offer_bonus_finished_settings": "isRewarded,multiplier"; none when empty.
    std::string_view button;
    std::string_view caption;
    int multiplier;
    bool isClaimed;
};

class PodiumOfferTest : public BonusStageInTheGameTest, public testing::WithParamInterface<PodiumOffer> {};

// At the podium the player is offered a multiple of the level's coins, for an advertisement unless the remote settings
// make it free, and the level ends once the offer closes, whichever way.
TEST_P(PodiumOfferTest, ThePodiumOffersAMultipleOfTheLevelsCoins) {
    const PodiumOffer& offered = GetParam();
    remoteValues = {{"v1_alternative_bonus_start_max_wall_count", "2"}};
    if (!offered.settings.empty())
        remoteValues.emplace_back("v1_generic_offer_bonus_finished_settings", offered.settings);
    auto driver = StartToFirstTouch();
    const int before = driver->State()["coins"].get<int>();
    ASSERT_EQ(RideIntoTheBonus(*driver)["game_state"], "Bonus");
    const Json offer = StepUntil(*driver, [&](const Json& s) { return HasButton(s, offered.button); }, RunFrames);
    ASSERT_EQ(ButtonText(offer, offered.button), offered.caption) << DumpJson(offer["buttons"]);
    const int levelCoins = offer["coins"].get<int>() - before;
    EXPECT_GT(levelCoins, PodiumReward) << "the walls' pay and the podium's reward";
    const bool describesTheCoins = std::ranges::any_of(offer["texts"], [&](const Json& text) {
        return text.get<std::string>().ends_with(fmt::format("{}$", levelCoins));
    });
    EXPECT_TRUE(describesTheCoins) << DumpJson(offer["texts"]);
    Run(*driver, "step 40");
    if (!offered.isClaimed)
        Run(*driver, "tap popup_close");
    else if (offered.button == "popup_rewarded")
        ASSERT_TRUE(WatchAdFor(*driver, offered.button));
    else
        Run(*driver, fmt::format("tap {}", offered.button));
    Run(*driver, "step 5");
    const int afterOffer = driver->State()["coins"].get<int>();
    EXPECT_EQ(afterOffer - before, offered.isClaimed ? offered.multiplier * levelCoins : levelCoins);
    const Json wheel = DeclineToTheWheel(*driver);
    EXPECT_TRUE(HasButton(wheel, "spin")) << "the level ends after the offer";
    EXPECT_EQ(wheel["coins"].get<int>(), afterOffer);
    EXPECT_EQ(driver->State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(TakenOrNot, PodiumOfferTest,
                         testing::Values(PodiumOffer{"Claimed", "", "popup_rewarded", "Claim 2X", 2, true},
                                         PodiumOffer{"Declined", "", "popup_rewarded", "Claim 2X", 2, false},
                                         PodiumOffer{"FreeTriple", "1,3", "popup_claim", "Claim 3X", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wall of cubes passed sends its coins flying up to the counter; they are already paid, so their flight adds
// nothing more.
TEST_F(BonusStageInTheGameTest, AWallOfCubesPassedSendsCoinsFlyingToTheCounter) {
    remoteValues = {{"v1_bonus_type_switch", std::string(Cubes)}};
    auto driver = StartToFirstTouch();
    const int entered = RideIntoTheBonus(*driver)["coins"].get<int>();
    ASSERT_EQ(ActiveFlyingCoins(), 0);
    const Json paid = StepUntil(*driver, [&](const Json& s) { return s["coins"].get<int>() > entered; }, RunFrames);
    ASSERT_GT(paid["coins"].get<int>(), entered);
    EXPECT_GT(ActiveFlyingCoins(), 0) << "a wall's burst is in the air";
    // The walls are all behind the ball once the level end shows.
    const Json stopped = StepUntil(
        *driver, [](const Json& s) { return HasButton(s, "spin") || HasButton(s, "popup_close"); }, RunFrames);
    const Json landed = StepUntil(*driver, [](const Json&) { return ActiveFlyingCoins() == 0; }, 60 * 5);
    EXPECT_EQ(ActiveFlyingCoins(), 0) << "every coin reaches the counter and goes back to the pool";
    EXPECT_EQ(landed["coins"], stopped["coins"]) << "the coins that fly pay nothing more";
    EXPECT_EQ(driver->State()["errors"], 0);
}

// A ball that meets a wall of blocks across two of them is charged the wall's number once and paid once.
TEST_F(BonusStageInTheGameTest, AWallOfBlocksMetOnTheSeamChargesAndPaysOnce) {
    SavePlayer(6, 0, 5);  // the autopilot rides the seam of two blocks here
    auto driver = StartToFirstTouch();
    const Json entered = RideIntoTheBonus(*driver);
    ASSERT_EQ(entered["game_state"], "Bonus");
    int number = entered["ball"]["number"].get<int>();
    int coins = entered["coins"].get<int>();
    std::vector<int> charges;
    std::vector<int> payments;
    Json state = entered;
    for (int frame = 0; frame < RunFrames && state["game_state"] == "Bonus"; ++frame) {
        Run(*driver, "step 1");
        state = driver->State();
        if (const int now = state["ball"]["number"].get<int>(); now != number) charges.push_back(number - now);
        if (const int now = state["coins"].get<int>(); now != coins) payments.push_back(now - coins);
        number = state["ball"]["number"].get<int>();
        coins = state["coins"].get<int>();
    }
    ASSERT_EQ(state["game_state"], "Finished");
    const auto* bonus = engine::FindInScene<gameplay::BonusManager>();
    // The walls behind the ball where it stopped, in the order it met them.
    const double stoppedAt = bonus->splineComputer->Length(0, gameplay::PlayerManager::Instance()->Percent());
    std::vector<int> passed;
    for (const auto& wall : bonus->Walls())
        if (wall && wall->splinePositioner->Distance() < stoppedAt) passed.push_back(wall->WallNumber);
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(payments, std::vector<int>(passed.size(), 10)) << "one payment a wall";
    // Each wall costs its number, down to 1; below 5 a wall costs 1.
    std::vector<int> expected;
    int left = entered["ball"]["number"].get<int>();
    for (const int wall : passed) {
        const int next = left < 5 ? left - 1 : std::max(left - wall, 1);
        expected.push_back(left - next);
        left = next;
    }
    EXPECT_EQ(charges, expected) << "one charge a wall";
    EXPECT_EQ(driver->State()["errors"], 0);
}

// Leaving the road for the bonus stage rushes: the speed sound plays as the stage begins.
TEST_F(BonusStageInTheGameTest, EnteringTheBonusStagePlaysTheSpeedRush) {
    auto driver = StartToFirstTouch();
    const auto* audio = framework::Singleton::Get<framework::AudioManager>();
    ASSERT_TRUE(audio && audio->sfxAudioSource);
    Run(*driver, "auto on");
    bool heard = false;
    Json state = driver->State();
    for (int frame = 0; frame < RunFrames && state["game_state"] != "Bonus"; ++frame) {
        Run(*driver, "step 1");
        state = driver->State();
    }
    ASSERT_EQ(state["game_state"], "Bonus");
    heard = audio->sfxAudioSource->IsPlaying(gameplay::Level::BonusEntrySound);
    EXPECT_TRUE(heard);
    EXPECT_EQ(driver->State()["errors"], 0);
}

}  // namespace
}  // namespace test
