/*
 * Plays the store and the level rewards by sending text commands to the test driver, and checks
 * the outcome in the driver's state and in the files the game saves. Where a test needs a certain
 * balance or level, the game first runs once to write its files, the progress record is edited,
 * and a new run loads it. That run has to be over before the edit. The last test uses a publisher
 * fixture instead, and compares the reports that the same kind of store visit sends.
 */
#include "engine/core/files.h"
#include "support/driver_test.h"
#include "support/publisher_driver_test.h"

#include <filesystem>

namespace test {
namespace {

/// The store and the level rewards through the test driver, as a player would reach them.
class StoreFlowTest : public DriverTest {
protected:
    /// Starts the game and waits for the first touch, with the level's panels open.
    std::unique_ptr<playtest::Driver> StartWithPanels() const {
        auto driver = StartToFirstTouch();
        // These frames give the panels time to open, as the callers tap their buttons straight
        // away.
        Run(*driver, "step 30");
        return driver;
    }

    /// Starts once for the files, then rewrites the progress record's fields.
    void PrepareRecord(const Json& fields) const {
        // The driver is a temporary, destroyed at the end of this statement, so the game is gone
        // before its record is read and replaced.
        Run(*StartWithPanels(), "quit");
        Json record = SavedFile(RecordFile());
        // The given fields overwrite their namesakes and the rest of the record stays as the game
        // wrote it.
        record.update(fields);
        ReplaceFile(RecordFile(), std::string(ByteOrderMark) + record.dump());
    }

    // Reads the file anew on each call, so a check sees what has been saved up to that moment and
    // not what the game holds in memory.
    Json CosmeticFile() const { return SavedFile(folder.path / "CosmeticSaveFile.halvex"); }
};

// The two balances sit on either side of the price of 300: 299 must change nothing, 300 must buy
// and leave 0.
TEST_F(StoreFlowTest, APurchaseOneCoinShortDoesNothingAndTheExactPriceBuysAndWears) {
    PrepareRecord({{"score", 299}});
    {
        // The block ends this driver's life before `PrepareRecord` starts another game on the same
        // files.
        auto driver = StartWithPanels();
        Run(*driver, "tap store_open");
        Run(*driver, "step 30");
        Run(*driver, "tap item_Basketball");
        const Json state = driver->State();
        EXPECT_EQ(state["game_state"], "Store");
        EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("$300"));
        EXPECT_FALSE(HasButton(state, "store_buy")) << "the price is one coin more than the balance";
        // `Execute` hands back the answer itself, since a refusal is what is expected here: the
        // tap yields `ok` false, and coins and costume stay as they were.
        EXPECT_FALSE(driver->Execute("tap store_buy")["ok"].get<bool>());
        EXPECT_EQ(driver->State()["coins"], 299);
        EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
        Run(*driver, "quit");
    }
    PrepareRecord({{"score", 300}});
    auto driver = StartWithPanels();
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap item_Basketball");
    Run(*driver, "tap store_buy");
    Json state = driver->State();
    EXPECT_EQ(state["coins"], 0);
    // Buying also puts the costume on; no further tap is needed.
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Basketball");
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("WORN"));
    Run(*driver, "tap store_close");
    state = driver->State();
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(StoreFlowTest, ARewardedItemIsWornOnceItsAdvertisementHasBeenWatched) {
    auto driver = StartWithPanels();
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap item_Disco");
    ASSERT_TRUE(WatchAdFor(*driver, "store_rewarded"));
    // The advertisement takes the place of the price: once it is watched the costume is already
    // saved as the current one.
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Disco");
    const Json state = driver->State();
    EXPECT_EQ(state["game_state"], "Store");
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("WORN"));
}

TEST_F(StoreFlowTest, AScheduledCostumeComesDueAtItsLevelIsClaimedAtTheLevelEndAndWorn) {
    // Level 3 carries the first reward and the try-on gate.
    PrepareRecord({{"levelNumber", 2}, {"levelIndex", 2}});
    auto driver = StartWithPanels();
    // The saved number is one below the level shown, so 2 in the record plays as level 3.
    EXPECT_EQ(driver->State()["level"], 3);
    Run(*driver, "auto on");
    Json state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "popup_rewarded"); }, 60 * 90);
    Run(*driver, "auto off");
    // The wait is bounded by 60 * 90 = 5400 steps, so the button is checked again before the test
    // relies on it.
    ASSERT_TRUE(HasButton(state, "popup_rewarded")) << DumpJson(state);
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("Watermelon"));
    Json saved = CosmeticFile();
    EXPECT_EQ(saved["LastUnlockedCosmeticLevel"], 3) << "the reward unlocked when the bonus stage began";
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,0,1,1/"));

    ASSERT_TRUE(WatchAdFor(*driver, "popup_rewarded"));
    saved = CosmeticFile();
    EXPECT_EQ(saved["CurrentCostume"], "Watermelon");
    // Claiming turns the first number after the name from 0 to 1, while the other two were already
    // 1 when the reward unlocked.
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,1,1,1/"));

    // The end-upgrade choice and the wheel lead on to the next level, where the ball wears the reward.
    for (int i = 0; i < 3 && driver->State()["game_state"] != "Init"; ++i) {
        state = StepUntil(
            *driver, [](const Json& s) { return HasButton(s, "popup_close") || HasButton(s, "skip"); }, 60 * 10);
        // Which screen comes up is left open: `skip` is tapped if offered, otherwise the popup is
        // closed.
        Run(*driver, HasButton(state, "skip") ? "tap skip" : "tap popup_close");
        // If the road is not back within 180 steps, another screen may be in the way and the loop
        // goes round again, three times at most.
        StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 3);
    }
    StepToFirstTouch(*driver);
    Run(*driver, "step 30");
    state = driver->State();
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["level"], 4);
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    EXPECT_THAT(driver->State()["texts"].dump(), testing::HasSubstr("WORN"));
    Run(*driver, "tap store_close");
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(StoreFlowTest, DamagedCosmeticFileAndRemoteTextsStillStartTheGameAndTheStore) {
    // The JSON breaks off inside the first costume's text, so it cannot be parsed.
    ReplaceFile(folder.path / "CosmeticSaveFile.halvex", std::string(ByteOrderMark) + R"({"CostumeList":["Classic,1)");
    // The lists mix usable entries with empty ones, words where numbers stand elsewhere, a
    // negative number and missing fields.
    remoteValues = {{"v1_shop_costume_property", "Classic,1,0,1,0,0,0,lots/Gold,1/,,,,/"},
                    {"v1_shop_accessory_property", "////,"},
                    {"v1_shop_end_game_reward", "Watermelon,1,abc/Crown,1/Lava,1,-4/"}};
    auto driver = StartWithPanels();
    ASSERT_EQ(driver->State()["game_state"], "Init");
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap store_tab_accessories");
    Run(*driver, "step 30");
    // The accessory is on offer although the remote accessory text names none.
    EXPECT_TRUE(HasButton(driver->State(), "item_Headband"));
    Run(*driver, "tap store_close");
    EXPECT_EQ(driver->State()["errors"], 0);
    int setAside = 0;
    // The dot at the end of the prefix leaves out the new save file itself and matches just names
    // that continue after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        setAside += entry.path().filename().string().starts_with("CosmeticSaveFile.halvex.") ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged file is kept beside the new one";
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
}

using StoreReportsTest = PublisherDriverTest;

TEST_F(StoreReportsTest, OpeningChoosingBuyingAndClosingAreEachReportedWithTheirParameters) {
    // The 300 coins are the exact price of the basketball, which is why the balance ends at 0.
    SavePlayer(4, 300, 3);
    auto driver = StartToFirstTouch();
    Run(*driver, "step 30");
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap item_Basketball");
    Run(*driver, "tap store_buy");
    Run(*driver, "step 120");  // three seconds open in all, with the frames of the taps
    Run(*driver, "tap store_close");
    const auto storeReports = [this] {
        // The choice of an item is named apart, as its type lacks the `store_` prefix.
        return Events([](std::string_view type) { return type.starts_with("store_") || type == "select_store_item"; });
    };
    // Reports arrive in real time, so the wait is for four of them; the 60 frames after it let a
    // surplus one appear and fail the comparison.
    StepInRealTime(*driver, [&](const Json&) { return storeReports().size() >= 4; }, 20);
    Run(*driver, "step 60");
    // The reports name an item by the name the store shows: the basketball is "Hoops".
    const std::vector<ReportedEvent> expected = {
        {"store_open", Json::object()},
        {"select_store_item", {{"cosmetic_name", "Hoops"}, {"type", "costume"}}},
        {"store_use_costume", {{"store_name", "Hoops"}, {"type", "costume"}}},
        {"store_close", {{"duration", 3}}},
    };
    // Comparing the whole lists checks the order and the number of reports as well as their
    // parameters.
    EXPECT_EQ(storeReports(), expected);
    EXPECT_EQ(driver->State()["coins"], 0);
}

}  // namespace
}  // namespace test
