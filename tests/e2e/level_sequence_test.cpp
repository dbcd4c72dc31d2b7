/*
 * Checks which level template is played after each win, through the designed list and on into the
 * random one. The first test drives the game in this process, wins two levels and then reads the
 * saved record. The second runs a copy of the program that has only five levels, feeds it one long
 * script and picks the order of play out of the printed states.
 */
#include "support/driver_test.h"

#include <algorithm>

namespace test {
namespace {

namespace fs = std::filesystem;

using LevelSequenceTest = DriverTest;

TEST_F(LevelSequenceTest, WonLevelsLeadThroughTheDesignedTemplatesInOrder) {
    auto driver = Start();
    StepToFirstTouch(*driver);
    std::vector<int> played{driver->State()["level_index"].get<int>()};
    // Here `level` is the one about to be reached: the round for 2 wins level 1, taps past its end
    // and notes the template that level 2 uses.
    for (int level = 2; level <= 3; ++level) {
        Run(*driver, "auto on");
        Json state = StepUntil(
            *driver, [](const Json& s) { return HasButton(s, "skip") || HasButton(s, "popup_close"); }, 60 * 90);
        // The end-upgrade choice may come before the wheel.
        if (HasButton(state, "popup_close")) {
            Run(*driver, "tap popup_close");
            state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "skip"); }, 60 * 10);
        }
        ASSERT_TRUE(HasButton(state, "skip")) << "level " << level - 1 << " is won: " << DumpJson(state);
        Run(*driver, "auto off");
        Run(*driver, "tap skip");
        state = StepUntil(
            *driver, [level](const Json& s) { return s["game_state"] == "Init" && s["level"] == level; }, 60 * 20);
        EXPECT_EQ(state["level"], level) << DumpJson(state);
        EXPECT_EQ(state["random_list"], false);
        played.push_back(state["level_index"].get<int>());
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
    Run(*driver, "quit");
    const auto record = ReadFile(RecordFile());
    ASSERT_TRUE(record);
    // The stored number is one behind the shown one: after two wins the state says level 3 and the
    // record says 2.
    EXPECT_NE(record->find("\"levelNumber\":2,\"levelIndex\":2,"), std::string::npos) << *record;
}

/// A copy of the driver's program with assets of its own: the game's, but for the levels, which are its first three
/// designed ones and, as the random list, the fourth and the fifth.
class FiveLevelGame {
public:
    explicit FiveLevelGame(const Path& original) {
        const Path assets = original.parent_path().parent_path() / "share/tallyball";
        fs::create_directories(root.path / "bin");
        fs::copy_file(original, program);
        const Path ownAssets = root.path / "share/tallyball";
        // This also makes the folders above `levels`, which the links below need.
        fs::create_directories(ownAssets / "levels");
        // Everything but the levels is linked. Linking `levels` too would fail, as a real folder
        // of that name now stands there.
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename() != "levels")
                fs::create_symlink(entry.path(), ownAssets / entry.path().filename());
        const std::pair<const char*, const char*> levels[] = {{"level_01", "level_01"},
                                                              {"level_02", "level_02"},
                                                              {"level_03", "level_03"},
                                                              {"level_04", "random_01"},
                                                              {"level_05", "random_02"}};
        for (const auto& [from, to] : levels)
            fs::copy_file(assets / "levels" / fmt::format("{}.json", from),
                          ownAssets / "levels" / fmt::format("{}.json", to));
    }

    TemporaryFolder root;
    // Built from `root`, so it must be declared after it; both are ready before the constructor's
    // body copies the program.
    const Path program = root.path / "bin/playtest";
};

TEST_F(LevelSequenceTest, ThreeDesignedThenTwoRandomTemplatesPlayInOrderThenTheRandomOnesAlternate) {
    const FiveLevelGame game(Program());
    // The autopilot plays each run; whichever end it meets, the next press carries on.
    std::string script = fmt::format("{}\nauto on\n", ToFirstTouch);
    // There are 360 rounds of 60 frames. A tap on a button that is not on the screen may be
    // refused, which does no harm, since the loop below never looks at `ok`.
    for (int i = 0; i < 60 * 6; ++i) script += "step 60\ntap popup_close\ntap skip\ntap restart\nstate\n";
    script += "quit\n";
    std::vector<std::pair<int, bool>> played;
    int lastLevel = 0;
    for (const std::string& line : engine::Split(RunPlaytest(folder.path, script, 1, game.program), '\n')) {
        if (line.empty()) continue;
        const Json answer = ParseJson(line);
        if (!answer.contains("level") || answer["level"].is_null() || answer["game_state"] != "InGame") continue;
        EXPECT_EQ(answer["errors"], 0);
        // A lost level is played again under the same number, so each level counts once however
        // many tries it takes.
        if (answer["level"] == lastLevel) continue;
        lastLevel = answer["level"].get<int>();
        played.emplace_back(answer["level_index"].get<int>(), answer["random_list"].get<bool>());
        if (played.size() == 6) break;
    }
    // Levels 1 to 3 use the designed templates 0 to 2; levels 4, 5 and 6 then use the random ones
    // 0, 1 and 0, as the list of two starts over.
    EXPECT_EQ(played,
              (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {0, true}}));
}

}  // namespace
}  // namespace test
