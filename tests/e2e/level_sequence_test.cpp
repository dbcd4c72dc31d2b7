#include "e2e/game_session.h"
#include "framework/game/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/registry/singleton.h"

#include <algorithm>

namespace test {
namespace {

int CurrentLevelIndex() {
    const auto* game = framework::Singleton::Get<framework::GameManager>();
    return game && game->levelManager ? game->levelManager->CurrentLevelIndex() : -1;
}

using LevelSequenceTest = GameSessionTest;

TEST_F(LevelSequenceTest, WonLevelsLeadThroughTheDesignedTemplatesInOrder) {
    auto driver = StartToFirstTouch(folder.path);
    std::vector<int> played{CurrentLevelIndex()};
    for (int level = 2; level <= 3; ++level) {
        Run(*driver, "auto on");
        Json state = StepToWheel(*driver, 60 * 90);
        ASSERT_TRUE(HasButton(state, "skip")) << "level " << level - 1 << " is won: " << DumpJson(state);
        Run(*driver, "auto off");
        Run(*driver, "tap skip");
        state = StepUntil(
            *driver, [level](const Json& s) { return s["game_state"] == "Init" && s["level"] == level; }, 60 * 20);
        EXPECT_EQ(state["level"], level) << DumpJson(state);
        played.push_back(CurrentLevelIndex());
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
    Run(*driver, "quit");
    const auto record = ReadFile(RecordFile());
    ASSERT_TRUE(record);
    EXPECT_NE(record->find("\"levelNumber\":2,\"levelIndex\":2,"), std::string::npos) << *record;
    EXPECT_NE(record->find("\"isRandom\":false"), std::string::npos);
}

}  // namespace
}  // namespace test
