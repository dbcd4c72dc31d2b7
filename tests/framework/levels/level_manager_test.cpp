/*
 * Runs the level manager in a small built scene and checks its three duties: choosing an index,
 * remembering recent ones and swapping the level object. The scenes are built without a game
 * manager, so each load comes from a direct call in the test. Indices count from 0, and designed
 * levels are named after them, as in d0 to d3.
 */
#include "support/game_scene.h"

namespace test {
namespace {

using LevelManagerTest = EngineTest;

// With room for two, loading 0, 1, 2, 2, 3 leaves 2 and 3: the repeated 2 is not added again, and
// the oldest entry drops out when a new one needs room. LoadLevel settles on the nearest index, so
// 9 gives d3 and -4 gives d0, while LoadNextLevel from the last index throws.
TEST_F(LevelManagerTest, RecentQueueHoldsDistinctIndicesUpToItsCapacity) {
    GameScene scene = GameScene::Build({.designedCount = 4, .withGameManager = false});
    scene.levels->previousLevelCount = 2;
    for (const int index : {0, 1, 2, 2, 3}) scene.levels->LoadLevel(index);
    EXPECT_THAT(scene.levels->PreviousLevelList(), testing::ElementsAre(2, 3));
    scene.levels->LoadLevel(9);
    EXPECT_EQ(scene.CurrentLevelName(), "d3");
    scene.levels->LoadLevel(-4);
    EXPECT_EQ(scene.CurrentLevelName(), "d0");
    scene.levels->SetCurrentLevelIndex(3);
    EXPECT_THROW(scene.levels->LoadNextLevel(), std::invalid_argument);
}

TEST_F(LevelManagerTest, OldLevelStillExistsBeforeTheLoadAndIsBeingDestroyedAfter) {
    GameScene scene = GameScene::Build({.withGameManager = false});
    scene.levels->LoadLevel(0);
    // The reference turns false once the level is gone, which the last check relies on. The
    // handlers are subscribed after the first load, so they see just the change from 0 to 1.
    const Ref<framework::LevelTemplateBase> old = scene.levels->CurrentLevel();
    bool aliveBefore = false;
    bool doomedAfter = false;
    scene.levels->OnBeforeLevelLoad.Subscribe(this, [&] { aliveBefore = old && !old->IsAwaitingDestruction(); });
    scene.levels->OnAfterLevelLoad.Subscribe(
        this, [&](const framework::AfterLevelLoadEventArgs&) { doomedAfter = old->Object().IsAwaitingDestruction(); });
    scene.levels->LoadLevel(1);
    EXPECT_TRUE(aliveBefore);
    EXPECT_TRUE(doomedAfter);
    Step();
    EXPECT_FALSE(old);
}

// Ten levels with three tutorials leave indices 3 to 9 to draw from, and the current one is left
// out of each draw.
TEST_F(LevelManagerTest, WithoutARandomListDesignedLevelsPastTheTutorialAreDrawnNeverTwiceInARow) {
    GameScene scene = GameScene::Build({.designedCount = 10, .randomCount = 0, .withGameManager = false});
    scene.levels->tutorialLevelCount = 3;
    scene.levels->SetIsRandom(true);
    int last = scene.levels->CurrentLevelIndex();
    for (int draw = 0; draw < 200; ++draw) {
        scene.levels->SetRandomLevelIndex();
        const int drawn = scene.levels->CurrentLevelIndex();
        EXPECT_GE(drawn, 3);
        EXPECT_LE(drawn, 9);
        EXPECT_NE(drawn, last);
        last = drawn;
    }
    // With no other candidate the current level stays.
    scene.levels->tutorialLevelCount = 9;
    scene.levels->SetCurrentLevelIndex(9);
    scene.levels->SetRandomLevelIndex();
    EXPECT_EQ(scene.levels->CurrentLevelIndex(), 9);
    // A tutorial count beyond the ten levels leaves no candidate at all, and the index still stays
    // at 9.
    scene.levels->tutorialLevelCount = 20;
    scene.levels->SetRandomLevelIndex();
    EXPECT_EQ(scene.levels->CurrentLevelIndex(), 9);
}

}  // namespace
}  // namespace test
