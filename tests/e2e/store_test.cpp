#include "engine/core/files.h"
#include "support/driven_game.h"

#include <filesystem>

namespace test {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The store and the level rewards through the test driver, as a player would reach them.
class StoreFlowTest : public testing::Test {
protected:
    std::unique_ptr<DrivenGame> Start(std::vector<std::pair<std::string, std::string>> remote = {}) {
        auto game = std::make_unique<DrivenGame>(folder.path, 1, std::move(remote));
        game->WaitForRunStart();
        return game;
    }

    static bool HasButton(const Json& state, std::string_view name) {
        return DrivenGame::Button(state, name).has_value();
    }

    /// Starts once for the files, then rewrites the progress record's fields.
    void PrepareRecord(const Json& fields) {
        Start()->Run("quit");
        const Path path = folder.path / "SaveFile.halvex";
        Json record = ParseJson(ReadFile(path)->substr(ByteOrderMark.size()));
        record.update(fields);
        ReplaceFile(path, std::string(ByteOrderMark) + record.dump());
    }

    Json CosmeticFile() const {
        const std::string text = *ReadFile(folder.path / "CosmeticSaveFile.halvex");
        return ParseJson(text.substr(ByteOrderMark.size()));
    }

    TemporaryFolder folder;
};

TEST_F(StoreFlowTest, APurchaseOneCoinShortDoesNothingAndTheExactPriceBuysAndWears) {
    PrepareRecord({{"score", 299}});
    {
        auto game = Start();
        game->Run("tap store_open");
        game->Run("step 30");
        game->Run("tap item_Basketball");
        const Json state = game->Driver().State();
        EXPECT_EQ(state["game_state"], "Store");
        EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("$300"));
        EXPECT_FALSE(HasButton(state, "store_buy")) << "the price is one coin more than the balance";
        EXPECT_FALSE(game->Driver().Execute("tap store_buy")["ok"].get<bool>());
        EXPECT_EQ(game->Driver().State()["coins"], 299);
        EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
        game->Run("quit");
    }
    PrepareRecord({{"score", 300}});
    auto game = Start();
    game->Run("tap store_open");
    game->Run("step 30");
    game->Run("tap item_Basketball");
    game->Run("tap store_buy");
    Json state = game->Driver().State();
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Basketball");
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("WORN"));
    game->Run("tap store_close");
    state = game->Driver().State();
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(StoreFlowTest, ARewardedItemIsWornOnceItsAdvertisementHasBeenWatched) {
    auto game = Start();
    game->Run("tap store_open");
    game->Run("step 30");
    game->Run("tap item_Disco");
    ASSERT_TRUE(game->WatchAdFor("store_rewarded"));
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Disco");
    const Json state = game->Driver().State();
    EXPECT_EQ(state["game_state"], "Store");
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("WORN"));
}

TEST_F(StoreFlowTest, AScheduledCostumeComesDueAtItsLevelIsClaimedAtTheLevelEndAndWorn) {
    // Level 3 carries the first reward and the try-on gate.
    PrepareRecord({{"levelNumber", 2}, {"levelIndex", 2}});
    auto game = Start();
    EXPECT_EQ(game->Driver().State()["level"], 3);
    game->Run("auto on");
    Json state = game->StepUntil([](const Json& s) { return HasButton(s, "popup_rewarded"); }, 60 * 90);
    game->Run("auto off");
    ASSERT_TRUE(HasButton(state, "popup_rewarded")) << DumpJson(state);
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("Watermelon"));
    Json saved = CosmeticFile();
    EXPECT_EQ(saved["LastUnlockedCosmeticLevel"], 3) << "the reward unlocked when the bonus stage began";
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,0,1,1/"));

    ASSERT_TRUE(game->WatchAdFor("popup_rewarded"));
    saved = CosmeticFile();
    EXPECT_EQ(saved["CurrentCostume"], "Watermelon");
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,1,1,1/"));

    // The end-upgrade choice and the wheel lead on to the next level, where the ball wears the reward.
    for (int i = 0; i < 3 && game->Driver().State()["game_state"] != "Init"; ++i) {
        state =
            game->StepUntil([](const Json& s) { return HasButton(s, "popup_close") || HasButton(s, "skip"); }, 60 * 10);
        game->Run(HasButton(state, "skip") ? "tap skip" : "tap popup_close");
        game->StepUntil([](const Json& s) { return s["game_state"] == "Init"; }, 60 * 3);
    }
    state = game->WaitForRunStart();
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["level"], 4);
    game->Run("tap store_open");
    game->Run("step 30");
    EXPECT_THAT(game->Driver().State()["texts"].dump(), testing::HasSubstr("WORN"));
    game->Run("tap store_close");
    EXPECT_EQ(game->Driver().State()["errors"], 0);
}

TEST_F(StoreFlowTest, DamagedCosmeticFileAndRemoteTextsStillStartTheGameAndTheStore) {
    ReplaceFile(folder.path / "CosmeticSaveFile.halvex", std::string(ByteOrderMark) + R"({"CostumeList":["Classic,1)");
    auto game = Start({{"v1_shop_costume_property", "Classic,1,0,1,0,0,0,lots/Gold,1/,,,,/"},
                       {"v1_shop_accessory_property", "////,"},
                       {"v1_shop_end_game_reward", "Watermelon,1,abc/Crown,1/Lava,1,-4/"}});
    ASSERT_EQ(game->Driver().State()["game_state"], "Init");
    game->Run("tap store_open");
    game->Run("step 30");
    game->Run("tap store_tab_accessories");
    game->Run("step 30");
    EXPECT_TRUE(HasButton(game->Driver().State(), "item_Headband"));
    game->Run("tap store_close");
    EXPECT_EQ(game->Driver().State()["errors"], 0);
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        setAside += entry.path().filename().string().starts_with("CosmeticSaveFile.halvex.") ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged file is kept beside the new one";
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
}

}  // namespace
}  // namespace test
