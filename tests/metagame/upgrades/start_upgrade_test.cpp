/*
 * Tests how a start upgrade button turns a saved level into a value, a price and labels, and how
 * further levels are gained with coins or through an advertisement. The score decides which face a
 * button shows: the price when the balance covers it, the rewarded face otherwise. The fixture
 * builds the game scene first, since the tests set up its record and score before they build or
 * recheck the buttons.
 */
#include "framework/score/score_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/upgrades/start_upgrade_button.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::UpgradeValues;
using metagame::StartTypes;
using metagame::StartUpgradeButton;

class StartUpgradeTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        Step();
    }

    StartUpgradeButton& AddButton(StartTypes type) {
        StartUpgradeButton* button = nullptr;
        World::Get().Build([&] {
            GameObject& root = GameObject::Create("upgrade");
            button = &root.Add<StartUpgradeButton>();
            button->startTypes = type;
            button->targetButton = root.Add<Button>();
            button->upgradeLevelTextField = root.AddChild("level").Add<Text>();
            button->upgradePriceTextField = root.AddChild("price").Add<Text>();
            button->extraRoot = root.AddChild("extra");
            button->extraRewardedTextField = button->extraRoot->AddChild("text").Add<Text>();
            button->openOnRewarded = {root.AddChild("video")};
            button->closeOnRewarded = {root.AddChild("coin")};
            // Prices 100, 200, 300 … by level; values 1, 1.5, 2 … by level.
            button->priceCurve = Curve::Linear(0, 0, 10, 1000);
            // Price runs one level ahead of value: at level 2 a button costs 300, the price curve
            // at 3, and is worth 1 + 2 × 0.5 = 2, the value curve at 2.
            button->valueCurve = Curve::Linear(0, 1, 10, 6);
        });
        return *button;
    }

    GameScene scene;
};

TEST_F(StartUpgradeTest, BuildStoresTheSavedValueAndThePanelHidesBeforeItsLevel) {
    scene.game->Record().startUpgradeIncomeLevel = 2;
    StartUpgradeButton& income = AddButton(StartTypes::Income);
    StartUpgradeButton& level = AddButton(StartTypes::Level);
    auto& panel = GameObject::Create("panel").Add<metagame::StartUpgradeManager>();
    panel.mainRoot = panel.Object().AddChild("root");
    panel.startUpgradeButtonList = {income, level};
    panel.Open();
    EXPECT_FALSE(panel.mainRoot->IsActiveSelf());
    // The root stays hidden at this level number, yet the buttons have been built by now and the
    // income value is stored.
    EXPECT_FLOAT_EQ(UpgradeValues::CurrentIncomeValue(), 2);
    EXPECT_EQ(UpgradeValues::CurrentLevelValue(), 1);
    EXPECT_EQ(income.upgradeLevelTextField->text, "Level 3");
    EXPECT_EQ(income.upgradePriceTextField->text, "300$");

    scene.game->Record().levelNumber = 1;
    panel.Open();
    EXPECT_TRUE(panel.mainRoot->IsActiveSelf());
    // The face follows the balance while the panel is open.
    EXPECT_TRUE(income.IsRewarded());
    // 300 is exactly the price at level 2, so an equal balance is enough to leave the rewarded
    // face.
    scene.score->IncreaseScore(300);
    EXPECT_FALSE(income.IsRewarded());
    panel.Close();
    scene.score->DecreaseScore(300);
    // The balance is back at 0, but a closed panel no longer follows it, so the old face remains.
    EXPECT_FALSE(income.IsRewarded());
}

TEST_F(StartUpgradeTest, CoinsBuyOneLevelOnlyWhenTheyCoverThePrice) {
    StartUpgradeButton& shield = AddButton(StartTypes::Shield);
    int purchaseSounds = 0;
    AddEffectAudio({"SFX_Start_Purchase"}).OnSfxAudioClipStarted.Subscribe(this, [&] { ++purchaseSounds; });
    scene.score->IncreaseScore(99);
    shield.Build();
    EXPECT_TRUE(shield.IsRewarded());
    // Forces the price face at 99 coins, one short of the price of 100, so that the click tries to
    // buy and must leave level, score and sound untouched.
    shield.TurnPrice();
    shield.targetButton->OnClick.Raise();
    EXPECT_EQ(shield.GetLevel(), 0);
    EXPECT_EQ(scene.score->GameScore(), 99);
    EXPECT_EQ(purchaseSounds, 0);

    int changes = 0;
    UpgradeValues::OnShieldValueChangedAction().Subscribe(this, [&] { ++changes; });
    scene.score->IncreaseScore(1);
    shield.CheckChange();
    EXPECT_FALSE(shield.IsRewarded());
    shield.targetButton->OnClick.Raise();
    EXPECT_EQ(scene.score->GameScore(), 0);
    EXPECT_EQ(shield.GetLevel(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(purchaseSounds, 1);
    EXPECT_EQ(UpgradeValues::CurrentShieldValue(), 2);  // 1.5 rounds to even.
    EXPECT_EQ(shield.upgradeLevelTextField->text, "Level 2");
    // The balance is 0 and the next level costs 200, so the rewarded face returns.
    EXPECT_TRUE(shield.IsRewarded());
    // Reading from disk shows that the purchase itself stored both the new level and the reduced
    // score.
    const auto saved = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->endUpgradeShieldLevel, 1);
    EXPECT_EQ(saved->score, 0);
}

TEST_F(StartUpgradeTest, AdvertisementGrantsItsLevelsWithoutRaisingTheCoinPrice) {
    // The remote value sets the reward for power to one level; level has no key here and grants
    // two.
    publisher::RemoteConfig::GetInstance().Init(
        R"({"tag":"t","data":{"keys":["v1_end_upgrade_power_value_rewarded_count"],"values":["1"]}})");
    StartUpgradeButton& level = AddButton(StartTypes::Level);
    StartUpgradeButton& power = AddButton(StartTypes::Power);
    level.Build();
    power.Build();
    ASSERT_TRUE(level.IsRewarded());
    EXPECT_TRUE(level.extraRoot->IsActiveSelf());
    EXPECT_EQ(level.extraRewardedTextField->text, "+2 LEVELS");
    level.targetButton->OnClick.Raise();
    EXPECT_EQ(level.GetLevel(), 2);
    EXPECT_EQ(scene.game->Record().startValueRewardedLevel, 2);
    // Levels from advertisements are counted apart from bought ones: they raise the total level to
    // 2, but the price stays at that of level 0.
    EXPECT_EQ(level.GetPrice(), 100);
    EXPECT_EQ(level.upgradeLevelTextField->text, "Level 3");

    ASSERT_TRUE(power.IsRewarded());
    EXPECT_FALSE(power.extraRoot->IsActiveSelf());
    power.OnReward();
    EXPECT_EQ(power.GetLevel(), 1);
    EXPECT_EQ(scene.game->Record().endPowerRewardedLevel, 1);
}

}  // namespace
}  // namespace test
