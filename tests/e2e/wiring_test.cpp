#include "engine/scene/required_fields.h"
#include "support/driver_test.h"

#include <map>
#include <set>

namespace test {
namespace {

constexpr int FrameBudget = 60 * 150;

/// The shipped scenes walked as a player meets them, every required field of every component checked at each moment.
class WiringTest : public DriverTest {
protected:
    /// Notes what is empty now; each class and field once, at the moment it was first found.
    void Walk(std::string_view moment) {
        for (const UnwiredField& found : FindUnwiredFields())
            findings.try_emplace(found.component + "." + found.field,
                                 fmt::format("{} at {}", found.Describe(), moment));
    }

    /// Steps that many frames, walking after every few.
    void StepWalking(playtest::Driver& driver, int frames, std::string_view moment) {
        for (int i = 0; i < frames; i += WalkEvery) {
            Run(driver, fmt::format("step {}", WalkEvery));
            Walk(moment);
        }
    }

    /// Fails with every finding, all of them at once.
    void ExpectNoFindings() const {
        std::string unexpected;
        for (const auto& [key, line] : findings) unexpected += "\n  " + line;
        EXPECT_TRUE(unexpected.empty()) << "required but empty:" << unexpected;
    }

    /// The level files of one list.
    static int LevelCount(std::string_view prefix) {
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(AssetPath("levels")))
            found += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
        return found;
    }

    /// A player who has completed `levelNumber` levels and plays that template of its list next.
    void SaveRecord(int levelNumber, int levelIndex, bool isRandom) const {
        std::filesystem::create_directories(folder.path);
        ReplaceFile(RecordFile(), fmt::format("{}{{\"levelNumber\":{},\"levelIndex\":{},\"isRandom\":{}}}",
                                              ByteOrderMark, levelNumber, levelIndex, isRandom));
    }

    static constexpr int WalkEvery = 5;
    std::map<std::string, std::string> findings;  ///< By "class.field".
};

TEST_F(WiringTest, TheStartUpScenesFillEveryRequiredField) {
    auto driver = Start();
    std::set<std::string> seen;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Run(*driver, "step 1");
        const Json state = driver->State();
        const std::string scene = state["scene"].is_string() ? state["scene"].get<std::string>() : "";
        seen.insert(scene);
        Walk(scene);
        if (scene == "GameScene" && state["game_state"] == "Init" && !state["loading"].get<bool>()) break;
    }
    EXPECT_TRUE(seen.contains("Startup") && seen.contains("Logo") && seen.contains("Loading") &&
                seen.contains("GameScene"));
    ExpectNoFindings();
}

TEST_F(WiringTest, EveryLevelFillsEveryRequiredFieldOfItsRoadAtTheFirstTouch) {
    const int designed = LevelCount("level_");
    const int random = LevelCount("random_");
    ASSERT_GT(designed, 0);
    ASSERT_GT(random, 0);
    for (int index = 0; index < designed + random; ++index) {
        const bool isRandom = index >= designed;
        // The random list's levels follow the designed ones.
        SaveRecord(index, isRandom ? index - designed : index, isRandom);
        auto driver = StartToFirstTouch();
        const Json state = driver->State();
        EXPECT_EQ(state["level_index"], isRandom ? index - designed : index);
        EXPECT_EQ(state["random_list"], isRandom);
        Walk(fmt::format("the first touch of {} level {}", isRandom ? "random" : "designed",
                         state["level_index"].dump()));
        Run(*driver, "quit");
    }
    ExpectNoFindings();
}

/// A level as the record names it, and the bonus stage's variant.
struct LevelCase {
    std::string theme;
    int level = 1;  ///< Counted from 1 in its list.
    bool isRandomList = false;
    bool isDefaultBonus = false;  ///< The remote switch's variant: cube walls and flying coins.
};

void PrintTo(const LevelCase& level, std::ostream* out) {
    *out << level.theme << (level.isDefaultBonus ? "_cube_walls" : "_podium");
}

class LevelWiringTest : public WiringTest, public testing::WithParamInterface<LevelCase> {
protected:
    /// Opens a screen from the run's bar, walks it and closes it again.
    void OpenAndClose(playtest::Driver& driver, std::string_view open, std::string_view close) {
        ASSERT_TRUE(HasButton(driver.State(), open)) << open;
        Run(driver, fmt::format("tap {}", open));
        const Json shown = StepUntil(driver, [&](const Json& s) { return HasButton(s, close); }, 60);
        ASSERT_TRUE(HasButton(shown, close)) << DumpJson(shown);
        StepWalking(driver, 30, open);
        Run(driver, fmt::format("tap {}", close));
        Run(driver, "step 30");
    }

    /// Presses what takes the level's end on, as a player who declines every offer would.
    static void TakeTheEndOn(playtest::Driver& driver, const Json& state) {
        for (const std::string_view name : {"ad_close", "popup_close", "skip"})
            if (HasButton(state, name)) {
                Run(driver, fmt::format("tap {}", name));
                return;
            }
    }
};

TEST_P(LevelWiringTest, TheGameSceneFillsEveryRequiredFieldFromTheFirstTouchToTheNextLevel) {
    const LevelCase& level = GetParam();
    SaveRecord(level.isRandomList ? LevelCount("level_") + level.level - 1 : level.level - 1, level.level - 1,
               level.isRandomList);
    remoteValues = {{"v1_bonus_type_switch", level.isDefaultBonus ? "true" : "false"}};
    auto driver = StartToFirstTouch();
    Json state = driver->State();
    const int shownLevel = state["level"].get<int>();
    StepWalking(*driver, 30, "the first touch");
    OpenAndClose(*driver, "settings", "settings_exit");
    OpenAndClose(*driver, "store_open", "store_close");
    Run(*driver, "auto on");
    for (int frame = 0; frame < FrameBudget; frame += WalkEvery) {
        Run(*driver, fmt::format("step {}", WalkEvery));
        state = driver->State();
        const std::string moment = state["game_state"].is_string() ? state["game_state"].get<std::string>() : "";
        Walk(moment);
        const bool isWon = state["level"].get<int>() > shownLevel;
        if (isWon && (moment == "Init" || moment == "InGame")) break;
        if (moment != "InGame" && moment != "Init") TakeTheEndOn(*driver, state);
    }
    EXPECT_EQ(state["level"].get<int>(), shownLevel + 1) << "the next level is reached: " << DumpJson(state);
    EXPECT_EQ(state["errors"], 0);
    ExpectNoFindings();
}

INSTANTIATE_TEST_SUITE_P(
    EachThemeAndBonusVariant, LevelWiringTest,
    testing::Values(LevelCase{"meadow", 1}, LevelCase{"meadow", 1, false, true}, LevelCase{"lagoon", 2},
                    LevelCase{"lagoon", 2, false, true}, LevelCase{"sunset", 3}, LevelCase{"sunset", 3, false, true},
                    LevelCase{"glacier", 7}, LevelCase{"glacier", 7, false, true}, LevelCase{"canyon", 8},
                    LevelCase{"canyon", 8, false, true}, LevelCase{"dusk", 9}, LevelCase{"dusk", 9, false, true},
                    LevelCase{"random_meadow", 1, true}, LevelCase{"random_meadow", 1, true, true}),
    [](const auto& info) {
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

}  // namespace
}  // namespace test
