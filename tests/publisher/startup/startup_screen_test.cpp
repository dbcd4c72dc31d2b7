/*
 * Runs the startup scene from its first frame and counts how often the game scene is loaded after
 * it. The core sends its open request, the answer decides whether the SDK becomes ready, and the
 * startup UI then loads the game, holds it behind a terms dialog or never gets there. Real waiting
 * is used for the backend's answer and stepped game time for the delays.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/startup/tundrel_ui.h"

#include "engine/scene/scenes.h"
#include "platform/local/local_native_controller.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;

class StartupScreenTest : public PublisherTest {
protected:
    StartupScreenTest() {
        // The scene body runs on each load, so the core and the UI are created by Scenes::Load and
        // not by the fixture. The game scene does nothing but count.
        Scenes::Register("startup", [] {
            GameObject& root = GameObject::Create("sdk");
            root.Add<TundrelCore>();
            root.Add<TundrelUI>();
            GameObject::Create("loader").SetActive(false);
        });
        Scenes::Register("game", [this] { ++gameLoads; });
    }

    int gameLoads = 0;
};

TEST_F(StartupScreenTest, LoadsTheGameSceneOnceAfterTheMinimumTime) {
    const std::string config = R"({"data":{"keys":["tundrel_minimum_time_to_load_gamescene"],"values":["3"]}})";
    // The configuration is a JSON text inside the JSON answer; ToJsonText does the escaping.
    backend.On("/v3/open", Reply{.body = ToJsonText(Json{{"user_id", "u"}, {"remote_config_json", config}})});
    Scenes::Load("startup");
    Step();
    const double start = Time::Now();
    ASSERT_TRUE(AwaitRealWork([] { return TundrelCore::Instance() && TundrelCore::Instance()->sdkIsReady; }));
    // A ready SDK alone does not start the game: the configured 3 seconds still have to pass.
    EXPECT_EQ(Scenes::ActiveName(), "startup");
    ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 10));
    // One frame of tolerance, because the clock is read only after the first step of the scene.
    EXPECT_GT(Time::Now() - start, 3.0 - 1.0 / framesPerSecond);
    EXPECT_LT(Time::Now() - start, 3.2);
    EXPECT_EQ(Scenes::ActiveIndex(), TundrelUI::GameSceneIndex);

    // The core survives the load; the chain ending again loads nothing more.
    ASSERT_TRUE(TundrelCore::Instance());
    Step(5);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(StartupScreenTest, RequiredTermsShowTheConsentDialogAndHoldTheGame) {
    // The remote popup choice names no terms popup, so the native dialog asks.
    backend.On("/v3/open",
               Reply{.body = R"({"remote_config_json":"{\"data\":{\"keys\":[\"popup_ui_config\"],\"values\":[\"{}\"]}}",
        "compliance":{"tos":{"required":true,"content":"Agree?","consent_text_action_button":"I agree",
        "terms_of_service_url":"https://example.com/terms"}}})"});
    Scenes::Load("startup");
    Step();
    ASSERT_TRUE(AwaitRealWork([] { return TundrelCore::Instance() && TundrelCore::Instance()->sdkIsReady; }));
    StepSeconds(5);
    EXPECT_EQ(gameLoads, 0);
    ASSERT_FALSE(Native().Shown().empty());
    EXPECT_EQ(Native().Shown().back().kind, "consent");
    EXPECT_EQ(Native().Shown().back().texts[1], "Agree?");
    EXPECT_EQ(Native().Shown().back().texts[2], "I agree") << "the terms' own accept label";

    // Two calls in a row have to give one load, as a double tap would.
    TundrelUI::Instance()->PlayGame();
    TundrelUI::Instance()->PlayGame();
    StepSeconds(1);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(StartupScreenTest, ABlockedUserNeverReachesTheGame) {
    backend.On("/v3/open", Reply{.body = R"({"user_id":"u","compliance":{"blocked":{"is_blocked":true}}})"});
    Scenes::Load("startup");
    Step();
    // Waits for the request and not for sdkIsReady, which stays false for a blocked user.
    ASSERT_TRUE(AwaitRealWork([] { return TundrelCore::Instance() && TundrelCore::Instance()->openRequestSucceded; }));
    StepSeconds(15);
    EXPECT_FALSE(TundrelCore::Instance()->sdkIsReady);
    EXPECT_EQ(gameLoads, 0);
}

}  // namespace
}  // namespace test
