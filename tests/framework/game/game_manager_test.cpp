/*
 * Plays whole game scenes to check how wins, fails, restarts and settings reach both the running
 * level and the saved record. Most tests build a GameScene, step once to let it start, then press
 * UI buttons and wait for the delayed level change. A win needs its save actions before the
 * next-level button, a pair that WinAndGoOn keeps together. Other tests withhold the game manager,
 * because it must find the level settings or extra objects in place when it starts. The save file
 * in the data folder links a test's preparation with what the manager loads.
 */
#include "engine/core/stored_settings.h"
#include "framework/game/version_migration.h"
#include "framework/settings/haptic_manager.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::ActiveSaveData;

Path SaveFile() {
    return DataFolder() / "SaveFile.halvex";
}

class GameManagerTest : public EngineTest {
protected:
    void WinAndGoOn(GameScene& scene);
};

// Saves the win, presses the button and waits out the level change. The old level must still be
// current after 0.2 s, and 0.6 s in total suffices for the new one to be in place.
void GameManagerTest::WinAndGoOn(GameScene& scene) {
    scene.game->ExecuteWinCaseSaveActions();
    // Kept only for comparing addresses; the level it points to is replaced before this method
    // returns.
    const auto* before = scene.levels->CurrentLevel();
    scene.ui->NextLevelButtonAction();
    // A second press while the level changes counts for nothing.
    scene.ui->NextLevelButtonAction();
    StepSeconds(0.2);
    EXPECT_EQ(scene.levels->CurrentLevel(), before);
    StepSeconds(0.4);
}

TEST_F(GameManagerTest, FreshFolderGetsTheFirstRecordAndTheFirstLevel) {
    GameScene scene = GameScene::Build();
    Step();
    EXPECT_EQ(scene.CurrentLevelName(), "d0");
    EXPECT_EQ(scene.ui->LevelText(), "LEVEL 1");
    EXPECT_EQ(scene.game->applicationVersion, "1.0.0");
    // Compares the file byte for byte, including the UTF-8 byte order mark, so a renamed,
    // reordered or added field fails here. The fraction in highDistance is part of the format too.
    EXPECT_EQ(ReadFile(SaveFile()),
              "\xEF\xBB\xBF{\"levelNumber\":0,\"levelIndex\":0,\"score\":0,\"isRandom\":false,"
              "\"allUpgradeSaveDataList\":[],\"zoneSaveDataList\":[],\"gameVersion\":\"1.0.0\","
              "\"hapticDisabled\":false,\"soundDisabled\":false,\"startUpgradeIncomeLevel\":0,"
              "\"startUpgradeLevelValueLevel\":0,\"startIncomeRewardedLevel\":0,\"startValueRewardedLevel\":0,"
              "\"levelEndRewardProgress\":0,\"ratingPopupShown\":false,\"ratingPopupShownSecondTime\":false,"
              "\"playedRandomLevelCount\":0,\"highScore\":0,\"highDistance\":0.0,\"levelEndCompleteCount\":0,"
              "\"endUpgradeShieldLevel\":0,\"endUpgradePowerLevel\":0,\"endShieldedRewardedLevel\":0,"
              "\"endPowerRewardedLevel\":0,\"remoteStoreForceLevels\":\"\",\"lastGenericOfferShownLevelNumber\":-1}");
}

TEST_F(GameManagerTest, DesignedLevelsPlayInOrderThenTheRandomListCycles) {
    GameScene scene = GameScene::Build();
    Step();
    std::vector<std::string> played{scene.CurrentLevelName()};
    // Five wins lead through the two remaining designed levels, both random ones and back to the
    // first random one. The shown number is levelNumber + 1, hence LEVEL 6 for 5.
    for (int win = 0; win < 5; ++win) {
        WinAndGoOn(scene);
        played.push_back(scene.CurrentLevelName());
    }
    EXPECT_THAT(played, testing::ElementsAre("d0", "d1", "d2", "r0", "r1", "r0"));
    EXPECT_EQ(scene.game->Record().levelNumber, 5);
    // The press that leaves the last designed level already counts, as the switch to random came first.
    EXPECT_EQ(scene.game->Record().playedRandomLevelCount, 3);
    EXPECT_EQ(scene.ui->LevelText(), "LEVEL 6");
}

TEST_F(GameManagerTest, RandomListLongerThanTheDesignedOneStillCycles) {
    // With one designed and three random levels, the index has to wrap at the length of the random
    // list; wrapping at the designed length would never reach r1.
    GameScene scene = GameScene::Build({.designedCount = 1, .randomCount = 3});
    Step();
    std::vector<std::string> played{scene.CurrentLevelName()};
    for (int win = 0; win < 4; ++win) {
        WinAndGoOn(scene);
        played.push_back(scene.CurrentLevelName());
    }
    EXPECT_THAT(played, testing::ElementsAre("d0", "r0", "r1", "r2", "r0"));
}

TEST_F(GameManagerTest, FailSavesTheScoreAndRestartReloadsTheSameLevel) {
    GameScene scene = GameScene::Build();
    Step();
    scene.score->IncreaseScore(40);
    scene.ui->ShowFailCase();
    // A separate save manager reads the record back from disk, which shows that the fail case
    // wrote it and did not just change memory.
    EXPECT_EQ(framework::LocalDiskSaveManager().Load<ActiveSaveData>()->score, 40);
    // The stored setting counts from one, so the first level is 1 while the record's levelNumber
    // is 0.
    EXPECT_EQ(StoredSettings::GetInt("CURRENT_LEVEL"), 1);
    const auto* failed = scene.levels->CurrentLevel();
    scene.ui->RestartButtonAction();
    StepSeconds(0.6);
    // The name stays d0 but the object differs: restarting loads the level anew instead of
    // resetting the old one. The score of 40 is carried over.
    EXPECT_NE(scene.levels->CurrentLevel(), failed);
    EXPECT_EQ(scene.CurrentLevelName(), "d0");
    EXPECT_EQ(scene.score->GameScore(), 40);
}

TEST_F(GameManagerTest, ForcedLevelLeavesTheRecordAloneAndIsReloadedEachTime) {
    // The game manager is held back so that the forced level is set before it starts and picks a
    // level. The index counts from zero: 2 gives d2.
    GameScene scene = GameScene::Build({.withGameManager = false});
    scene.levels->playSpecificLevel = true;
    scene.levels->levelToPlay = 2;
    World::Get().Build([&] { scene.game = &GameObject::Create("game").Add<framework::GameManager>(); });
    Step();
    EXPECT_EQ(scene.CurrentLevelName(), "d2");
    scene.game->ExecuteWinCaseSaveActions();
    scene.ui->ShowFailCase();
    EXPECT_EQ(scene.game->Record().levelNumber, 0);
    scene.ui->NextLevelButtonAction();
    StepSeconds(0.6);
    EXPECT_EQ(scene.CurrentLevelName(), "d2");
    // Neither the win, the fail nor the next-level press may move the saved index while a level is
    // forced.
    EXPECT_EQ(framework::LocalDiskSaveManager().Load<ActiveSaveData>()->levelIndex, 0);
}

TEST_F(GameManagerTest, HapticButtonFlipsTheSwitchIntoTheRecordAndGreysItself) {
    GameScene scene = GameScene::Build({.withGameManager = false});
    // Button, haptic manager and game manager are added in one build, with the game manager last,
    // so that both of its partners exist by then.
    World::Get().Build([&] {
        GameObject& canvas = *scene.ui->InGameUI->Parent();
        GameObject& button = canvas.AddChild("haptic");
        button.Add<UiImage>();
        scene.ui->hapticButton = button.Add<Button>();
        canvas.AddChild("haptics").Add<framework::HapticManager>();
        scene.game = &canvas.AddChild("game").Add<framework::GameManager>();
    });
    Step();
    // Reads the image again on each call, so it can be used after every switch. The red channel is
    // 0.5 while haptics are off and 1 while they are on.
    const auto tint = [&] { return scene.ui->hapticButton->Object().Get<UiImage>()->color.r; };
    scene.ui->SwitchHaptic();
    EXPECT_TRUE(scene.game->hapticManager->IsDisable);
    EXPECT_TRUE(scene.game->Record().hapticDisabled);
    EXPECT_EQ(tint(), 0.5f);
    scene.ui->SwitchHaptic();
    EXPECT_FALSE(scene.game->Record().hapticDisabled);
    EXPECT_EQ(tint(), 1);
}

TEST_F(GameManagerTest, TruncatedRecordIsSetAsideAndTheGameStartsOnANewOne) {
    ActiveSaveData old;
    old.levelNumber = 7;
    // Must be written before the scene is built, since the game manager reads it at the start. The
    // text breaks off inside the second key and is therefore not valid JSON.
    ReplaceFile(SaveFile(), "\xEF\xBB\xBF{\"levelNumber\":7,\"levelIn");
    GameScene scene = GameScene::Build();
    Step();
    EXPECT_EQ(scene.game->Record().levelNumber, 0);
    EXPECT_EQ(scene.CurrentLevelName(), "d0");
    // The suffix is appended to the full file name, and the damaged bytes are kept exactly as they
    // were.
    EXPECT_EQ(ReadFile(Path(SaveFile()) += ".unreadable"), "\xEF\xBB\xBF{\"levelNumber\":7,\"levelIn");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("unreadable")));
}

TEST_F(GameManagerTest, SceneWithoutALevelManagerStopsTheStart) {
    GameScene scene = GameScene::Build({.withGameManager = false});
    scene.levels->Object().Destroy();
    Step();
    // Created outside a build, the manager starts at once: the log is checked without another
    // step. It stops before writing a save file.
    GameObject::Create("game").Add<framework::GameManager>();
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Level Manager cannot be null")));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    expectedErrors = 1;
}

}  // namespace
}  // namespace test
