/*
 * Plays the way from logo to loading screen to game scene on simulated time and checks when the
 * loading flag rises and falls. Scenes are registered as functions that build their objects, so
 * each load creates them afresh. The flag is held by LoadingStateHandler, outside the scenes, and
 * a BetweenScenesValueSetter can change it after a delay.
 */
#include "engine/scene/scenes.h"
#include "framework/loading/loading_screens.h"
#include "framework/state/game_state.h"
#include "publisher/core/remote_config.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::LoadingStateHandler;

// Keeps the scene set-up for the tests that walk the whole way; told collects the flag changes for
// the one that listens.
class LoadingScreensTest : public EngineTest {
protected:
    /// Logo, then the loading screen with the kept setter, then the game scene.
    void RegisterScenes(bool canDelay) {
        Scenes::Register("Logo", [] { GameObject::Create("logo").Add<framework::LogoScreen>().delayTime = 0.5f; });
        Scenes::Register("Loading", [canDelay] {
            GameObject::Create("kept").Add<framework::BetweenScenesValueSetter>();
            auto& loader = GameObject::Create("loader").Add<framework::ScreenLoader>();
            loader.canDelay = canDelay;
        });
        Scenes::Register("GameScene", [] { GameObject::Create("game"); });
    }

    bool InScene(std::string_view name) const { return Scenes::ActiveName() == name; }

    std::vector<bool> told;
};

// The logo gives way after 0.5 s. With canDelay off the loader waits about 5 s, still loading
// after 4.9 s and done 0.2 s later. The flag outlasts the scene change and is down 0.35 s after
// that check.
TEST_F(LoadingScreensTest, LogoThenLoadingThenGameWithTheFlagUpUntilAMomentAfter) {
    RegisterScenes(false);
    Scenes::Load("Logo");
    Step();
    StepSeconds(0.55);
    EXPECT_TRUE(InScene("Loading"));
    EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
    StepSeconds(4.9);
    EXPECT_TRUE(InScene("Loading"));
    StepSeconds(0.2);
    EXPECT_TRUE(InScene("GameScene"));
    EXPECT_TRUE(LoadingStateHandler::InLoadingScreen());
    StepSeconds(0.35);
    EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
}

// With canDelay on, the configured duration replaces the loader's wait, so three frames are
// enough. The configuration is in place before the loading scene is built.
TEST_F(LoadingScreensTest, RemoteDelayOfZeroLoadsAtOnce) {
    publisher::RemoteConfig::GetInstance().Init(
        R"({"tag":"t","data":{"keys":["mt_delay_first_loading_duration"],"values":["0"]}})");
    RegisterScenes(true);
    Scenes::Load("Loading");
    Step(3);
    EXPECT_TRUE(InScene("GameScene"));
}

// No setter exists in these scenes, so the flag has to come down without one.
TEST_F(LoadingScreensTest, FlagDropsEvenWithoutAKeptSetter) {
    Scenes::Register("Loading", [] { GameObject::Create("loader").Add<framework::ScreenLoader>().delayTime = 0.1f; });
    Scenes::Register("GameScene", [] {});
    Scenes::Load("Loading");
    StepSeconds(0.3);
    EXPECT_TRUE(InScene("GameScene"));
    StepSeconds(0.4);
    EXPECT_FALSE(LoadingStateHandler::InLoadingScreen());
}

// A later delayed change replaces the one still waiting. The first was due at 0.3 s and the second
// at 0.4 s; the clock runs to 0.6 s, so a surviving first change would have put true in the list.
TEST_F(LoadingScreensTest, OnlyTheFirstSetterLivesAndOnlyTheLastChangeCompletes) {
    auto& first = GameObject::Create("first").Add<framework::BetweenScenesValueSetter>();
    GameObject::Create("second").Add<framework::BetweenScenesValueSetter>();
    Step();
    EXPECT_EQ(framework::BetweenScenesValueSetter::Instance(), &first);
    LoadingStateHandler::OnLoadingStatusChanged().Subscribe(this, [this](bool value) { told.push_back(value); });
    first.SetLoadingScreenValueLate(0.3f, true);
    StepSeconds(0.1);
    first.SetLoadingScreenValueLate(0.3f, false);
    StepSeconds(0.5);
    EXPECT_THAT(told, testing::ElementsAre(false));
}

// The first change shows entry 1, not entry 0, and after the last entry the cycle returns to the
// first.
TEST_F(LoadingScreensTest, LoadingTextCyclesFromTheSecondEntry) {
    auto& animation = GameObject::Create("label").Add<framework::LoadingScreenAnimation>();
    animation.loadingText = animation.Object().Add<Text>();
    animation.stringPatternList = {"a", "b", "c"};
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.3);
        shown.push_back(animation.loadingText->text);
    }
    EXPECT_THAT(shown, testing::ElementsAre("b", "c", "a", "b"));
}

}  // namespace
}  // namespace test
