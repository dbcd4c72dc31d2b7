#include "engine/core/files.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <filesystem>

namespace test {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The store and the level rewards through the test driver, as a player would reach them.
class StoreFlowTest : public testing::Test {
protected:
    std::unique_ptr<playtest::Driver> Start(std::vector<std::pair<std::string, std::string>> remote = {}) {
        app::LaunchOptions options;
        options.dataFolder = folder.path;
        options.remoteValues = std::move(remote);
        auto driver = std::make_unique<playtest::Driver>(options);
        StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
        return driver;
    }

    static Json Run(playtest::Driver& driver, std::string_view command) {
        Json answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << DumpJson(answer);
        return answer;
    }

    static Json StepUntil(playtest::Driver& driver, const std::function<bool(const Json&)>& holds, int frames) {
        Json state = driver.State();
        for (int i = 0; i < frames && !holds(state); i += 10) {
            Run(driver, "step 10");
            state = driver.State();
        }
        return state;
    }

    static bool HasButton(const Json& state, std::string_view name) {
        for (const Json& button : state["buttons"])
            if (button["name"] == name) return true;
        return false;
    }

    /// Plays nothing: starts once for the files, then rewrites the progress record's fields.
    void PrepareRecord(const Json& fields) {
        Run(*Start(), "quit");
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
        auto driver = Start();
        Run(*driver, "tap store_open");
        Run(*driver, "step 30");
        Run(*driver, "tap item_Basketball");
        const Json state = driver->State();
        EXPECT_EQ(state["game_state"], "Store");
        EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("$300"));
        EXPECT_FALSE(HasButton(state, "store_buy")) << "the price is one coin more than the balance";
        EXPECT_FALSE(driver->Execute("tap store_buy")["ok"].get<bool>());
        EXPECT_EQ(driver->State()["coins"], 299);
        EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
        Run(*driver, "quit");
    }
    PrepareRecord({{"score", 300}});
    auto driver = Start();
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap item_Basketball");
    Run(*driver, "tap store_buy");
    Json state = driver->State();
    EXPECT_EQ(state["coins"], 0);
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Basketball");
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("WORN"));
    Run(*driver, "tap store_close");
    state = driver->State();
    EXPECT_EQ(state["game_state"], "Init");
    EXPECT_EQ(state["errors"], 0);
    Run(*driver, "quit");
}

TEST_F(StoreFlowTest, AScheduledCostumeComesDueAtItsLevelIsClaimedInTheStoreAndWorn) {
    // Level 3 carries the first reward and the try-on gate.
    PrepareRecord({{"levelNumber", 2}, {"levelIndex", 2}});
    auto driver = Start();
    EXPECT_EQ(driver->State()["level"], 3);
    Run(*driver, "auto on");
    Json state =
        StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip") || HasButton(s, "popup_close"); }, 60 * 90);
    // The end-upgrade choice comes before the wheel.
    if (HasButton(state, "popup_close")) {
        Run(*driver, "tap popup_close");
        state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
    }
    ASSERT_EQ(state["level"], 4) << DumpJson(state);
    EXPECT_THAT(state["texts"].dump(), testing::HasSubstr("100%")) << "the win shows the reward reached";
    Run(*driver, "auto off");
    Run(*driver, "tap skip");
    state = StepUntil(*driver, [](const Json& s) { return s["game_state"] == "Init"; }, 60 * 10);
    ASSERT_EQ(state["game_state"], "Init");
    Json saved = CosmeticFile();
    EXPECT_EQ(saved["LastUnlockedCosmeticLevel"], 3);
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,0,1,1/"));

    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap item_Watermelon");
    Run(*driver, "tap store_rewarded");
    saved = CosmeticFile();
    EXPECT_EQ(saved["CurrentCostume"], "Watermelon");
    EXPECT_THAT(saved["CostumeList"].dump(), testing::HasSubstr("Watermelon,1,1,1/"));
    Run(*driver, "tap store_close");
    EXPECT_EQ(driver->State()["errors"], 0);
    Run(*driver, "quit");
}

TEST_F(StoreFlowTest, DamagedCosmeticFileAndRemoteTextsStillStartTheGameAndTheStore) {
    ReplaceFile(folder.path / "CosmeticSaveFile.halvex", std::string(ByteOrderMark) + R"({"CostumeList":["Classic,1)");
    auto driver = Start({{"v1_shop_costume_property", "Classic,1,0,1,0,0,0,lots/Gold,1/,,,,/"},
                         {"v1_shop_accessory_property", "////,"},
                         {"v1_shop_end_game_reward", "Watermelon,1,abc/Crown,1/Lava,1,-4/"}});
    Json state = driver->State();
    ASSERT_EQ(state["game_state"], "Init");
    Run(*driver, "tap store_open");
    Run(*driver, "step 30");
    Run(*driver, "tap store_tab_accessories");
    Run(*driver, "step 30");
    state = driver->State();
    EXPECT_TRUE(HasButton(state, "item_Headband"));
    Run(*driver, "tap store_close");
    EXPECT_EQ(driver->State()["errors"], 0);
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        setAside += entry.path().filename().string().starts_with("CosmeticSaveFile.halvex.") ? 1 : 0;
    EXPECT_EQ(setAside, 1) << "the damaged file is kept beside the new one";
    EXPECT_EQ(CosmeticFile()["CurrentCostume"], "Classic");
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
