/*
 * Starts the whole game through a playtest driver, then reads its manager objects directly instead
 * of the driver's state. The managers are looked up once the game state is Init; after that a
 * change to Bonus must make the camera registered for that state the live child of the camera
 * group.
 */
#include "engine/camera/state_driven_camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/state/game_state.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace test {
namespace {

class GameSceneTest : public EngineTest {};

TEST_F(GameSceneTest, ManagersAreFoundAndCamerasFollowTheBallToTheBonusCamera) {
    app::LaunchOptions options;
    options.dataFolder = dataFolder.path;
    playtest::Driver driver(options);
    ASSERT_TRUE(StepUntil([&] { return driver.State()["game_state"] == "Init"; }, 10));
    auto* game = framework::Singleton::Get<framework::GameManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->cameraManager);
    EXPECT_TRUE(game->audioManager);
    EXPECT_TRUE(game->hapticManager);
    EXPECT_TRUE(game->poolManager);
    EXPECT_FALSE(game->audioManager->SfxClipNameAudioDict().empty());
    framework::CameraManager& cameras = *game->cameraManager;
    ASSERT_EQ(cameras.VirtualCameraList.size(), 9u);
    Step(30);
    EXPECT_EQ(cameras.CurrentCameraState, framework::CameraStateHelper::Start);
    engine::VirtualCamera* start = cameras.GetCameraByState(framework::CameraStateHelper::Start);
    ASSERT_NE(start->FollowTarget(), nullptr);

    // The state is changed directly, without playing the level up to it. The 90 steps give the
    // camera group frames in which to pick its new live child.
    framework::GameStateHandler::Instance()->ChangeGameState(framework::GameState::Bonus);
    Step(90);
    const auto* group = cameras.Object().Get<engine::StateDrivenCamera>();
    EXPECT_EQ(group->LiveChild(), cameras.GetCameraByState(framework::CameraStateHelper::Bonus));
}

}  // namespace
}  // namespace test
