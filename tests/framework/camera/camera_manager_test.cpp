/*
 * Exercises the camera manager on a rig whose child cameras are named after the states of
 * CameraStateHelper. A requested state runs through the default state graph to the state-driven
 * group, which then makes the child camera for that state live. The fixture rebuilds the rig for
 * each test, and the tests share it through the group and cameras pointers. The other cases check
 * orthographic size and camera position against the screen shape, and a timed follow detour that a
 * later one replaces.
 */
#include "engine/camera/camera_brain.h"
#include "engine/core/screen.h"
#include "framework/camera/camera_manager.h"
#include "framework/registry/singleton.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::CameraManager;
using framework::CameraStateHelper;

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        World::Get().Build([this] {
            GameObject::Create("main camera").Add<CameraBrain>();
            GameObject& rig = GameObject::Create("cameras");
            group = &rig.Add<StateDrivenCamera>();
            // Child names come from NameOf, so the graph's state names and lookups such as
            // FindCamera("Bonus") refer to the same strings. A child named differently would not
            // be found for its state.
            for (int i = 0; i < framework::CameraStateCount; ++i)
                rig.AddChild(std::string(framework::NameOf(static_cast<CameraStateHelper>(i)))).Add<VirtualCamera>();
            rig.Add<framework::AIController>().stateMachine = CameraManager::DefaultStateGraph();
            cameras = &rig.Add<CameraManager>();
        });
        framework::Singleton::Get<CameraManager>();
    }

    StateDrivenCamera* group = nullptr;
    CameraManager* cameras = nullptr;
};

TEST_F(CameraManagerTest, GraphFollowsTheWantedStateToItsChildCamera) {
    EXPECT_EQ(cameras->VirtualCameraList.size(), 9u);
    Step();
    EXPECT_EQ(group->State(), "Preparing");
    cameras->ChangeCameraState(CameraStateHelper::Special2);
    Step();
    EXPECT_EQ(group->State(), "Special2");
    // The group's state changes within one step, but the live child is only checked after 40 more,
    // which leaves time for the blend.
    Step(40);
    EXPECT_EQ(group->LiveChild(), cameras->GetCameraByState(CameraStateHelper::Special2));
    EXPECT_EQ(&cameras->FindCamera("Bonus"), cameras->GetCameraByState(CameraStateHelper::Bonus));
    // Nine cameras have indices 0 to 8, so 9 is the first one out of range.
    EXPECT_THROW(cameras->FindCamera(9), std::out_of_range);
    try {
        cameras->FindCamera("Side");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Camera list doesn't contain an item with this name: Side !");
    }
}

TEST_F(CameraManagerTest, OrthographicSizeAndPositionFollowTheScreen) {
    Screen::Resize(1080, 2340);
    EXPECT_EQ(cameras->CalculateOrthographicSize(), 6);
    Screen::Resize(100, 10000);
    EXPECT_EQ(cameras->CalculateOrthographicSize(), 50);
    // The model changes the result: a height 100 times the width gave 50 before, while 50 times
    // the width gives 100 with this one.
    cameras->deviceModel = "iPad13,1";
    Screen::Resize(2000, 100000);
    EXPECT_EQ(cameras->CalculateOrthographicSize(), 100);
    Screen::Resize(10000, 100);
    EXPECT_EQ(cameras->CalculateOrthographicSize(), 5);

    framework::AspectRatioValues values;
    values.aspect1.position = {1, 0, 0};
    values.aspect3.position = {3, 0, 0};
    values.aspect4.position = {4, 0, 0};
    cameras->aspectRatioValuesMap[CameraStateHelper::Preparing] = values;
    // 500 / 1000 = 0.5 selects aspect1, and 700 / 1000 = 0.7 below selects aspect4. Distinct x
    // values reveal which entry was used.
    Screen::Resize(500, 1000);
    cameras->SetCameraPosition();
    EXPECT_EQ(cameras->GetCameraByState(CameraStateHelper::Preparing)->Object().Position(), Vec3(1, 0, 0));
    Screen::Resize(700, 1000);
    cameras->SetCameraPosition();
    EXPECT_EQ(cameras->GetCameraByState(CameraStateHelper::Preparing)->Object().Position(), Vec3(4, 0, 0));
}

TEST_F(CameraManagerTest, LaterFollowDetourCancelsTheFirstAndRestoresOnlyItsOwnBlend) {
    GameObject& target = GameObject::Create("target");
    std::vector<std::string> told;
    cameras->OnCameraAtNewFollowTarget.Subscribe(this, [&] { told.emplace_back("new"); });
    cameras->OnCameraAtOldState.Subscribe(this, [&] { told.emplace_back("old"); });
    cameras->ChangeEaseInOutTime(0.7f);
    cameras->ChangeCameraFollowForAWhile(CameraStateHelper::Game, &target, 1, 0.5f, CameraStateHelper::Preparing);
    StepSeconds(0.2);
    // Starts 0.2 s into the first detour. Were the first still running, its return to Preparing
    // would disturb the final state, which must be Start.
    cameras->ChangeCameraFollowForAWhile(CameraStateHelper::Bonus, &target, 1, 0.25f, CameraStateHelper::Start);
    EXPECT_EQ(cameras->CurrentCameraState, CameraStateHelper::Bonus);
    StepSeconds(0.4);
    EXPECT_THAT(told, testing::ElementsAre("new"));
    StepSeconds(1.2);
    EXPECT_THAT(told, testing::ElementsAre("new", "old"));
    EXPECT_EQ(cameras->CurrentCameraState, CameraStateHelper::Start);
    // The second detour puts back the 0.5 s it found, set by the first, not the 0.7 s from before
    // both.
    EXPECT_FLOAT_EQ(group->defaultBlend.seconds, 0.5f);
    EXPECT_EQ(cameras->GetCameraByState(CameraStateHelper::Bonus)->follow.Get(), &target);
}

}  // namespace
}  // namespace test
