/*
 * Tests how upgrade assets become working copies, and how levels and prices pass between the
 * copies, the saved record and remote overrides. Start puts remote prices and a stored record in
 * place, then builds the manager and the game scene on top of them. The tests then change a copy,
 * found by its key, and compare it with the record that the game holds. The two can differ: a
 * reset or a restore may change the record while the copy keeps its level.
 */
#include "framework/save/local_disk_save_manager.h"
#include "metagame/upgrades_system/upgrade_manager.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::UpgradeSaveData;
using metagame::UpgradeBase;
using metagame::UpgradeManager;

// Cost grows linearly from the two numbers, start + level × perLevel, so start 10 and perLevel 5
// give 20 at level 2.
std::unique_ptr<UpgradeBase> Asset(std::string key, float start = 1, int perLevel = 1) {
    auto upgrade = std::make_unique<metagame::UpgradeTest>();
    upgrade->upgradeKeyName = std::move(key);
    upgrade->upgradeText = upgrade->upgradeKeyName + " text";
    upgrade->startCost = start;
    upgrade->costMultiplier = perLevel;
    return upgrade;
}

/// A game scene with an upgrade manager over the assets A, B and C, started on a stored record.
class UpgradeManagerTest : public EngineTest {
protected:
    void Start(std::vector<UpgradeSaveData> stored = {}, std::string remote = "") {
        // The remote text is spliced into the JSON as it stands, so it must hold no quotes or
        // backslashes. Prices and record have to be in place before the manager and the scene
        // start up.
        if (!remote.empty())
            publisher::RemoteConfig::GetInstance().Init(
                R"({"tag":"t","data":{"keys":["v0_override_upgrade_price_data"],"values":[")" + remote + R"("]}})");
        if (!stored.empty()) {
            framework::ActiveSaveData record;
            record.allUpgradeSaveDataList = std::move(stored);
            framework::LocalDiskSaveManager().Save(record);
        }
        World::Get().Build([&] {
            manager = &GameObject::Create("upgrades").Add<UpgradeManager>();
            manager->allUpgradesList.push_back(Asset("A", 10, 5));
            manager->allUpgradesList.push_back(Asset("B"));
            auto temporary = Asset("T");
            temporary->isTemporaryForSession = true;
            temporary->isResettable = true;
            manager->allUpgradesList.push_back(std::move(temporary));
            // A second asset with the key A; its cost of 99 would stand out if it replaced the
            // first.
            manager->allUpgradesList.push_back(Asset("A", 99, 99));
        });
        scene = GameScene::Build();
        Step();
    }

    UpgradeBase& Copy(const std::string& key) const {
        UpgradeBase* copy = manager->GetUpgradeClone(key);
        EXPECT_NE(copy, nullptr) << key;
        return *copy;
    }

    // Gives null if the key has no record. The pointer leads into the live list, so look it up
    // again after a call that may add records.
    const UpgradeSaveData* Record(const std::string& key) const {
        const auto& records = scene.game->Record().allUpgradeSaveDataList;
        const auto found = std::ranges::find(records, key, &UpgradeSaveData::upgradeKeyName);
        return found == records.end() ? nullptr : &*found;
    }

    UpgradeManager* manager = nullptr;
    GameScene scene;
};

TEST_F(UpgradeManagerTest, RemotePricesOverrideTheCopiesAndTheFirstAssetOfAKeyWins) {
    // The second A comes too late, C has two fields and the last B has four, so only 5,2 for A and
    // 7,3 for B count.
    Start({}, "A,5,2/B,7,3/A,1,1/C,4/B,1,1,1");
    ASSERT_EQ(manager->AllUpgradesList().size(), 3u);
    struct Case {
        std::string key;
        int level;
        float cost;
    };
    // A at level 3 costs 5 + 3 × 2 = 11 and B at level 2 costs 7 + 2 × 3 = 13. T has no override
    // and keeps its own prices: 1 + 2 × 1 = 3.
    for (const Case& price : {Case{"A", 0, 5}, Case{"A", 3, 11}, Case{"B", 2, 13}, Case{"T", 2, 3}}) {
        UpgradeBase& copy = Copy(price.key);
        copy.SetUpgradeLevel(price.level);
        copy.CalculateCost();
        EXPECT_FLOAT_EQ(copy.CurrentCost, price.cost) << price.key << " at " << price.level;
    }
    EXPECT_FLOAT_EQ(manager->allUpgradesList[0]->startCost, 10) << "the asset itself keeps its price";
    EXPECT_TRUE(scene.game->Record().allUpgradeSaveDataList.empty()) << "no restore without records";
}

TEST_F(UpgradeManagerTest, LevellingUpWritesTheRecordAndStopsAtTheCap) {
    Start();
    UpgradeBase& a = Copy("A");
    a.maxReachableLevel = 2;
    std::vector<std::string> heard;
    a.OnUpgradedStart.Subscribe(this, [&] { heard.emplace_back("start"); });
    a.OnUpgradedEnd.Subscribe(this, [&] { heard.emplace_back("end"); });
    a.OnUpgradeTextChanged.Subscribe(this, [&](const std::string& text) { heard.push_back(text); });
    a.OnUpgraded();
    a.OnUpgraded();
    EXPECT_EQ(a.CurrentUpgradeLevel(), 2);
    EXPECT_FLOAT_EQ(a.CurrentCost, 20);
    ASSERT_NE(Record("A"), nullptr);
    EXPECT_EQ(Record("A")->upgradeLevel, 2);
    EXPECT_EQ(Record("A")->upgradePurchaseCount, 2);
    heard.clear();
    a.OnUpgraded();
    EXPECT_TRUE(heard.empty()) << "nothing happens at the cap";
    EXPECT_EQ(Record("A")->upgradePurchaseCount, 2);
    // A copy is its own clone, so asking it again creates no second state.
    EXPECT_EQ(a.GetClone(), &a);
}

TEST_F(UpgradeManagerTest, EachLevelLoadRestoresTheLevelsAndZeroesTemporaryOnes) {
    Start({{"A", 4, 4}, {"T", 3, 3}});
    EXPECT_EQ(Copy("A").CurrentUpgradeLevel(), 4);
    EXPECT_EQ(Copy("T").CurrentUpgradeLevel(), 3) << "a temporary upgrade keeps its level until the next restore";
    // The restore gives the stored 3 to the copy and leaves 0 in the record, so the next load
    // brings the copy to 0. The purchase count is not touched.
    ASSERT_NE(Record("T"), nullptr);
    EXPECT_EQ(Record("T")->upgradeLevel, 0);
    EXPECT_EQ(Record("T")->upgradePurchaseCount, 3);
    ASSERT_NE(Record("B"), nullptr) << "an upgrade without a record gets one";
    EXPECT_EQ(Record("B")->upgradePurchaseCount, 0);

    scene.game->LoadRestartLevel();
    ASSERT_TRUE(StepUntil([&] { return !scene.game->IsChangingLevel(); }, 10));
    EXPECT_EQ(Copy("T").CurrentUpgradeLevel(), 0);
    EXPECT_EQ(Copy("A").CurrentUpgradeLevel(), 4);

    Copy("A").isResettable = true;
    manager->ResetUpgrades();
    EXPECT_EQ(Record("A")->upgradeLevel, 0);
    EXPECT_EQ(Copy("A").CurrentUpgradeLevel(), 4) << "a reset changes the record only";
}

TEST_F(UpgradeManagerTest, SpeedUpgradesReadTheirCurveAndZoneUpgradesKeepAnOldPrice) {
    Start();
    metagame::UpgradeSpeed speed;
    speed.upgradeKeyName = "speed";
    speed.speedCurve = Curve::Linear(0, 1, 4, 2.4f);
    struct Case {
        int level;
        bool round;
        float expected;
    };
    // The curve rises by 0.35 a level: level 2 gives 1 + 2 × 0.35 = 1.7, or 2 when rounded. Level
    // 9 lies past the last key at 4 and gets that key's value, 2.4.
    for (const Case& step : {Case{2, false, 1.7f}, Case{2, true, 2}, Case{9, false, 2.4f}}) {
        speed.roundToInt = step.round;
        speed.SetUpgradeLevel(step.level);
        speed.ApplyUpgradeFromSave();
        EXPECT_NEAR(speed.CurrentSpeed(), step.expected, 1e-5f) << step.level;
    }
    const std::unique_ptr<UpgradeBase> copy = speed.Clone();
    EXPECT_NE(dynamic_cast<metagame::UpgradeSpeed*>(copy.get()), nullptr) << "a copy keeps its kind";

    metagame::UpgradeZone zone;
    zone.startCost = 10;
    zone.CurrentCost = 77;
    // A nonzero old cost makes the calculation leave the current cost alone; the 5 itself does not
    // become the price. At zero the cost is worked out again, which gives 10 at level 0.
    zone._oldCurrentCost = 5;
    zone.CalculateCost();
    EXPECT_FLOAT_EQ(zone.CurrentCost, 77);
    zone._oldCurrentCost = 0;
    zone.CalculateCost();
    EXPECT_FLOAT_EQ(zone.CurrentCost, 10);
}

}  // namespace
}  // namespace test
