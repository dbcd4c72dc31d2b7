/*
 * Runs a CosmeticManager on a small catalogue and checks how it combines that catalogue with the
 * save file and the remote configuration. A test writes the save file and the remote values first,
 * then calls Start, which initializes the manager; File() afterwards shows what reached the disk.
 * The reward tests also need a GameScene, because progress is worked out from the level number in
 * its game record.
 */
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "publisher/core/remote_config.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::CosmeticFlags;
using metagame::CosmeticManager;
using metagame::CosmeticResources;
using metagame::CosmeticSaveData;

// In the save file an Owned item reads "1,0,1" and a ForSale item "0,0,0": purchased, showed and
// unlocked are stored, while allowed, available and priced are not.
constexpr CosmeticFlags Owned{.allowed = true, .purchased = true, .available = true, .unlocked = true};
constexpr CosmeticFlags ForSale{.allowed = true, .available = true, .priced = true};

// Has to come before Start, so that the values are in place when the manager initializes.
void Configure(const std::vector<std::pair<std::string, std::string>>& values) {
    publisher::RemoteConfig::GetInstance().InitValues(values, "t");
}

/// Costumes A (the default), B, C and D; accessories X (the default) and Y. `rewards` schedules items by level.
CosmeticResources Catalogue(std::map<std::string, int> rewards = {}) {
    CosmeticResources resources;
    for (const std::string name : {"A", "B", "C", "D"}) {
        metagame::CostumeData costume;
        costume.cosmeticName = name;
        // Differs from the cost of 5 in the remote text, which lets a test tell the two sources
        // apart.
        costume.cost = 100;
        costume.flags = name == "A" ? Owned : ForSale;
        resources.costumeContainer.costumeDataList.push_back(costume);
    }
    resources.costumeContainer.defaultCostumeData = "A";
    for (const std::string name : {"X", "Y"}) {
        metagame::AccessoryData accessory;
        accessory.cosmeticName = name;
        accessory.flags = name == "X" ? Owned : ForSale;
        resources.accessoryContainerContainer.accessoryDataList.push_back(accessory);
    }
    resources.accessoryContainerContainer.defaultAccessoryData = "X";
    // Sets just the reward fields and leaves the flags alone, so an item can be scheduled and
    // owned at once. Names that are not in the map stay unscheduled.
    const auto schedule = [&](metagame::CosmeticData& item) {
        if (const auto found = rewards.find(item.cosmeticName); found != rewards.end()) {
            item.endGameReward = true;
            item.endGameRewardOrder = found->second;
        }
    };
    for (auto& item : resources.costumeContainer.costumeDataList) schedule(item);
    for (auto& item : resources.accessoryContainerContainer.accessoryDataList) schedule(item);
    return resources;
}

class CosmeticManagerTest : public EngineTest {
protected:
    // Adds a new manager on each call. Tests that don't depend on levels leave the game null.
    CosmeticManager& Start(CosmeticResources resources, framework::GameManager* game = nullptr) {
        CosmeticManager& manager = GameObject::Create("cosmetics").Add<CosmeticManager>();
        manager.Initialize(game, Holding(std::move(resources)));
        return manager;
    }

    static void SaveFile(CosmeticSaveData data) { metagame::CosmeticLocalDiskSaveManager().Save(data); }
    // Dereferences the result of Load, so a readable save must exist; the first start of a manager
    // writes one.
    static CosmeticSaveData File() { return *metagame::CosmeticLocalDiskSaveManager().Load(); }
};

TEST_F(CosmeticManagerTest, FirstStartSavesEveryItemAndWearsTheDefaults) {
    CosmeticManager& manager = Start(Catalogue());
    const CosmeticSaveData saved = File();
    EXPECT_EQ(saved.CostumeList, (std::vector<std::string>{"A,1,0,1/", "B,0,0,0/", "C,0,0,0/", "D,0,0,0/"}));
    EXPECT_EQ(saved.AccessoryList, (std::vector<std::string>{"X,1,0,1/", "Y,0,0,0/"}));
    EXPECT_EQ(saved.CurrentCostume, "A");
    EXPECT_EQ(manager.GetCurrentAccessoryData()->cosmeticName, "X");

    int changes = 0;
    manager.OnChangeCurrentCostume.Subscribe(this, [&](metagame::CostumeData&) { ++changes; });
    // An unknown name neither raises the event nor changes the saved selection.
    manager.ChangeCurrentCostume("Nobody");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(File().CurrentCostume, "A");
    manager.ChangeCurrentCostume("B");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(File().CurrentCostume, "B");
}

TEST_F(CosmeticManagerTest, MergeKeepsOwnedEntriesInPlaceAndStrangersUntouched) {
    CosmeticSaveData saved;
    // The purchased A, C and Gone keep their order and move ahead of B and D. Gone is in no
    // catalogue, yet its entry is kept as it was; only the selection falls back from it to the
    // default A. The store list follows the saved order and leaves Gone out.
    saved.CostumeList = {"A,1,0,1/", "B,0,1,0/", "C,1,1,1/", "Gone,1,1,1/", "D,0,0,0/"};
    saved.CurrentCostume = "Gone";
    SaveFile(saved);
    CosmeticManager& manager = Start(Catalogue());
    const CosmeticSaveData merged = File();
    EXPECT_EQ(merged.CostumeList,
              (std::vector<std::string>{"A,1,0,1/", "C,1,1,1/", "Gone,1,1,1/", "B,0,1,0/", "D,0,0,0/"}));
    EXPECT_EQ(merged.CurrentCostume, "A");
    EXPECT_TRUE(manager.GetSpecificCostumeData("C")->flags.purchased);
    std::vector<std::string> listed;
    for (const auto* item : manager.GetCostumeDataList()) listed.push_back(item->cosmeticName);
    EXPECT_EQ(listed, (std::vector<std::string>{"A", "C", "B", "D"}));
}

TEST_F(CosmeticManagerTest, OwnedItemStaysOwnedWhileTheRemoteDisallowsIt) {
    CosmeticSaveData saved;
    saved.CostumeList = {"B,1,1,1/"};
    SaveFile(saved);
    // Turns off the flags of B, which the save file records as purchased, and lowers its cost to
    // 5. Z is a name that the catalogue does not have.
    Configure({{"v1_shop_costume_property", "B,0,0,0,0,0,0,5/Z,1,1,1,1,1,1,1/"}});
    CosmeticManager& manager = Start(Catalogue());
    metagame::CostumeData& b = *manager.GetSpecificCostumeData("B");
    EXPECT_FALSE(b.flags.allowed);
    EXPECT_EQ(b.cost, 5);
    // Items that the remote text leaves out keep their catalogue values.
    EXPECT_TRUE(manager.GetSpecificCostumeData("C")->flags.priced);
    EXPECT_EQ(manager.GetSpecificCostumeData("C")->cost, 100);

    // Unlocking rewrites the entry of B, which lands at the end of the list. It must still say
    // purchased although the remote disallows the item; otherwise the player would lose it on the
    // next start.
    manager.UnlockCostume(b, false);
    const auto entries = metagame::CosmeticEncoder::GetCosmeticFlags(File().CostumeList.back());
    EXPECT_TRUE(entries.at(0).second.purchased);
    for (const auto* item : manager.GetCostumeDataList()) EXPECT_NE(item->cosmeticName, "B");
}

TEST_F(CosmeticManagerTest, EntriesAreReplacedByNameWhateverTheirForm) {
    CosmeticSaveData saved;
    // The entry of B has an extra field and "true" instead of "1", so it counts as showed but not
    // purchased. A replacement that compared whole entries would miss it.
    saved.CostumeList = {"A,1,0,1/", "B,true,1,0,extra/", "C,0,0,0/", "D,0,0,0/"};
    SaveFile(saved);
    CosmeticManager& manager = Start(Catalogue());
    manager.PurchaseCostume(*manager.GetSpecificCostumeData("C"));
    // The second purchase must replace the entry of C, not add another. Each replaced entry moves
    // to the end: A, B, D, C after C, then A, D, C, B after B.
    manager.PurchaseCostume(*manager.GetSpecificCostumeData("C"));
    manager.PurchaseCostume(*manager.GetSpecificCostumeData("B"));
    EXPECT_EQ(File().CostumeList, (std::vector<std::string>{"A,1,0,1/", "D,0,0,0/", "C,1,0,0/", "B,1,1,0/"}));
}

TEST_F(CosmeticManagerTest, StoreListsOwnedItemsEvenWhenNoLongerAvailable) {
    CosmeticSaveData saved;
    saved.CostumeList = {"A,1,0,1/", "B,1,0,1/", "C,0,0,0/", "D,0,0,0/"};
    SaveFile(saved);
    // The first flag is allowed and the third is available. B and C are no longer available, and B
    // is listed because it is owned. D is available but not allowed, so it is left out. A is not
    // mentioned and keeps its catalogue flags.
    Configure({{"v1_shop_costume_property", "B,1,0,0,0,0,1,100/C,1,0,0,0,0,1,100/D,0,0,1,0,0,1,100/"}});
    CosmeticManager& manager = Start(Catalogue());
    std::vector<std::string> listed;
    for (const auto* item : manager.GetCostumeDataList()) listed.push_back(item->cosmeticName);
    EXPECT_EQ(listed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(CosmeticManagerTest, ScheduleGivesProgressTowardEachRewardInTurn) {
    GameScene scene = GameScene::Build();
    Step();
    // A is scheduled for level 2 but already owned, so the first reward to work towards is B at
    // level 3.
    CosmeticManager& manager = Start(Catalogue({{"A", 2}, {"B", 3}, {"Y", 6}}), scene.game);
    struct Case {
        int levelNumber;
        std::string_view next;
        float percent;
    };
    // The level number counts from 0, so the progress is (levelNumber + 1) / 3 until B is
    // unlocked.
    const Case cases[] = {{0, "B", 1 / 3.0f}, {1, "B", 2 / 3.0f}, {2, "B", 1}};
    for (const Case& entry : cases) {
        scene.game->Record().levelNumber = entry.levelNumber;
        float percent = 0;
        ASSERT_TRUE(manager.GetNextEndRewardedCosmeticData(percent)) << entry.levelNumber;
        EXPECT_EQ(manager.CurrentEndRewardedCosmeticData()->cosmeticName, entry.next);
        EXPECT_FLOAT_EQ(percent, entry.percent) << entry.levelNumber;
    }
    EXPECT_EQ(manager.GetEndRewardCosmeticData()->cosmeticName, "B");
    // Passing true also records level 3 as the last unlocked one, and progress towards the next
    // reward is measured from there.
    manager.UnlockCostume(*manager.GetEndRewardCosmeticData(), true);
    EXPECT_EQ(File().LastUnlockedCosmeticLevel, 3);
    // The same level played again counts as arrived instead of dividing by nothing.
    float percent = 0;
    manager.GetNextEndRewardedCosmeticData(percent);
    EXPECT_EQ(percent, 1);

    // Now the fourth level: (4 - 3) / (6 - 3) = 1/3 of the way to Y.
    scene.game->Record().levelNumber = 3;
    EXPECT_EQ(manager.GetNextEndRewardedCosmeticData(percent)->cosmeticName, "Y");
    EXPECT_FLOAT_EQ(percent, 1 / 3.0f);
    // The seventh level lies past the last reward at 6. The call returns nothing and sets the
    // percentage to -1, while the current reward stays Y.
    scene.game->Record().levelNumber = 6;
    EXPECT_TRUE(manager.CheckOverMaxLevel());
    EXPECT_FALSE(manager.GetNextEndRewardedCosmeticData(percent));
    EXPECT_EQ(percent, -1);
    EXPECT_EQ(manager.CurrentEndRewardedCosmeticData()->cosmeticName, "Y");
}

TEST_F(CosmeticManagerTest, PassedRewardsUnlockShortlyAfterStartAndOwnedOnesAreNotScheduled) {
    GameScene scene = GameScene::Build();
    Step();
    scene.game->Record().levelNumber = 7;
    CosmeticSaveData saved;
    // C is already unlocked in the save, so its reward at level 9 is not scheduled. That leaves B
    // at 5, and the game is past the last reward.
    saved.CostumeList = {"C,0,0,1/"};
    SaveFile(saved);
    CosmeticManager& manager = Start(Catalogue({{"B", 5}, {"C", 9}}), scene.game);
    // The missed reward is not given during Start itself but within the 0.2 s stepped below. It
    // becomes unlocked without being purchased, hence "0,0,1" in its entry.
    EXPECT_FALSE(manager.GetSpecificCostumeData("B")->flags.unlocked);
    EXPECT_TRUE(manager.CheckOverMaxLevel());
    StepSeconds(0.2);
    EXPECT_TRUE(manager.GetSpecificCostumeData("B")->flags.unlocked);
    EXPECT_EQ(File().CostumeList.back(), "B,0,0,1/");

    // With no rewards scheduled, even level number 0 counts as past the last one.
    const CosmeticManager& empty = Start(Catalogue());
    scene.game->Record().levelNumber = 0;
    EXPECT_TRUE(empty.CheckOverMaxLevel());
}

}  // namespace
}  // namespace test
