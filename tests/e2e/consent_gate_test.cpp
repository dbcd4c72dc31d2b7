/*
 * Checks what stands between start-up and the game scene by giving a local backend a canned reply
 * to the opening request, then pressing the buttons that the driver reports. The helpers set the
 * reply first and start the game after it, then judge by the scene name, the visible buttons and
 * the requests the backend received. The backend and settings file outlive a single driver, so a
 * test can start the game twice on the same data folder and compare both runs. The last test uses
 * neither and starts with no settings file.
 */
#include "engine/core/files.h"
#include "support/driver_test.h"
#include "support/publisher_backend.h"

namespace test {
namespace {

// This id and the secret below go to both the settings file and the backend, so the two sides hold
// the same pair.
constexpr const char* GameId = "e2e-game";
constexpr const char* GameSecret = "9c35480614791fe2f71292428ab638be7b150b41120f496f91296fc5d5061727";
constexpr int Second = 60;  ///< Frames.

bool InGame(const Json& state) {
    return state["scene"] == "GameScene";
}

/// The whole game through its test driver against the publisher's backend on loopback: the SDK's gates before the
/// game scene, as a player meets them.
class ConsentGateTest : public DriverTest {
protected:
    // The settings file lies beside the data folder, not in it, so the data folder starts without
    // it. The backend member is already built when this body runs, which is why its address can be
    // written here.
    ConsentGateTest() {
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(settingsFile,
                    DumpJson({{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}}));
    }
    // The file is outside the temporary folder, so it has to be removed separately.
    ~ConsentGateTest() override { std::filesystem::remove(settingsFile); }

    void OpenWith(const std::string& body) { backend.On("/v3/open", Reply{.body = body}); }

    /// Steps a while longer and gives how often the path was posted.
    std::size_t PostedOnce(playtest::Driver& driver, const std::string& path) {
        // Waits up to 600 frames for the first post, then 120 more so that a repeated one is
        // counted too. Returning the count lets the caller tell none from one and one from two.
        for (int i = 0; i < 20 && backend.Signed(path).empty(); ++i) Run(driver, "step 30");
        Run(driver, "step 120");
        return backend.Signed(path).size();
    }

    /// Required terms hold the game until they are accepted, and the acceptance is posted once.
    void ExpectTheTermsToGateTheGame(std::vector<std::pair<std::string, std::string>> remote) {
        // The reply and the remote values must be set before the start, which copies the remote
        // values into its options.
        OpenWith(TermsRequired);
        remoteValues = std::move(remote);
        auto driver = Start();
        Json state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "accept"); }, 15 * Second);
        ASSERT_TRUE(HasButton(state, "accept")) << DumpJson(state);
        // Ten seconds of frames, as long as the game is later given to load after the tap, so
        // staying out of the game here is not mere slowness.
        Run(*driver, "step 600");
        EXPECT_FALSE(InGame(driver->State())) << "nothing loads before the terms are accepted";
        EXPECT_TRUE(backend.Signed("/v3/tos/accept").empty());

        Run(*driver, "tap accept");
        state = StepUntil(*driver, InGame, 10 * Second);
        EXPECT_TRUE(InGame(state));
        EXPECT_EQ(PostedOnce(*driver, "/v3/tos/accept"), 1u);
        EXPECT_EQ(driver->State()["errors"], 0);
        Run(*driver, "quit");
    }

    /// The start-up stops on a notice whose button leaves it standing.
    void ExpectToStayOutOfTheGame(const std::string& open) {
        OpenWith(open);
        auto driver = Start();
        Json state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "dialog_action"); }, 15 * Second);
        ASSERT_TRUE(HasButton(state, "dialog_action")) << DumpJson(state);
        Run(*driver, "tap dialog_action");
        // Leaves time for the tap to take effect and for a notice that closed to come back before
        // the state is read.
        Run(*driver, "step 900");
        state = driver->State();
        EXPECT_FALSE(InGame(state));
        EXPECT_TRUE(HasButton(state, "dialog_action")) << "the start-up never waits on a screen with nothing to press";
        Run(*driver, "quit");
    }

    static constexpr const char* TermsRequired = R"({"user_id":"u1","compliance":{"tos":{"required":true,
        "content":"Read our {{terms}} before you play.","terms_of_service_text":"terms",
        "terms_of_service_url":"https://example.com/terms","consent_text_action_button":"I agree"}}})";

    // It lasts for the whole test, so requests from successive starts collect in one place.
    PublisherBackend backend{GameId, GameSecret};
};

TEST_F(ConsentGateTest, TheGameWaitsForTheTermsInThePopup) {
    ExpectTheTermsToGateTheGame({});
}

TEST_F(ConsentGateTest, TheGameWaitsForTheTermsInTheNativeDialog) {
    // A remote popup choice that names nothing sends the terms to the phone's own dialog.
    ExpectTheTermsToGateTheGame({{"popup_ui_config", "{}"}});
}

TEST_F(ConsentGateTest, AForcedUpdateNeverReachesTheGame) {
    ExpectToStayOutOfTheGame(R"({"user_id":"u1","internal_config":{"min_app_version":"999.0"}})");
}

TEST_F(ConsentGateTest, ABlockedUserNeverReachesTheGame) {
    // The new user that the blocked notice asks for cannot be made: the notice comes back.
    backend.On("/v4/user", Reply{.status = 500, .body = "{}"});
    ExpectToStayOutOfTheGame(R"({"user_id":"u1","compliance":{"blocked":{"is_blocked":true,"content":"Blocked",
        "button_text":"Start again"}}})");
}

TEST_F(ConsentGateTest, TheBannerShowsOnceForAnEeaCountryAndItsAnswerSurvivesARestart) {
    // Set once, this reply serves both starts below.
    OpenWith(R"({"user_id":"u1","user_country":"DE"})");
    {
        // The inner block destroys the first driver before the second one starts on the same
        // folder.
        auto driver = Start();
        Json state = StepUntil(*driver, [](const Json& s) { return HasButton(s, "consent_more"); }, 15 * Second);
        ASSERT_TRUE(HasButton(state, "accept")) << DumpJson(state);
        Run(*driver, "step 300");
        EXPECT_FALSE(InGame(driver->State())) << "the banner holds the game until it is answered";

        // The second layer: ads off, the rest on.
        Run(*driver, "tap consent_more");
        Run(*driver, "tap consent_toggle_analytics");
        Run(*driver, "tap consent_save");
        state = StepUntil(*driver, InGame, 10 * Second);
        EXPECT_TRUE(InGame(state));
        EXPECT_FALSE(HasButton(state, "consent_save"));
        EXPECT_EQ(state["errors"], 0);
        Run(*driver, "quit");
    }
    // Read between the two runs, so it is the string the first run left behind and can be compared
    // with what the second sends.
    const auto tcString = ReadFile(folder.path / "TUNDREL_TC_STRING");
    ASSERT_TRUE(tcString && !tcString->empty());

    auto driver = Start();
    Run(*driver, "step 1");
    EXPECT_NE(driver->State()["scene"], "GameScene") << "the second start begins in the first scene again";
    bool isBannerShown = false;
    const Json state = StepUntil(
        *driver,
        [&](const Json& s) {
            // Remembers a banner seen at any check, made every 10 frames, because the final state
            // alone would not show one that had come and gone.
            isBannerShown = isBannerShown || HasButton(s, "consent_more");
            return InGame(s);
        },
        15 * Second);
    EXPECT_TRUE(InGame(state));
    EXPECT_FALSE(isBannerShown) << "the kept answer is not asked again";
    const auto opens = backend.Signed("/v3/open");
    // At least one opening request from each start is expected; the last one belongs to the
    // second.
    ASSERT_GE(opens.size(), 2u);
    EXPECT_EQ(opens.back().body["tc_string"], *tcString) << "the second start sends the kept consent string";
    Run(*driver, "quit");
}

using ConsentGateOffline = DriverTest;

TEST_F(ConsentGateOffline, AFirstStartWithNoBackendReachesTheGameWithNoPopup) {
    auto driver = Start();
    bool isAskedAnything = false;
    const Json state = StepUntil(
        *driver,
        [&](const Json& s) {
            // Covers the buttons of the terms, notices and banner, noting them at each check until
            // the game scene appears.
            for (const char* name : {"accept", "decline", "dialog_action", "consent_more"})
                isAskedAnything = isAskedAnything || HasButton(s, name);
            return InGame(s);
        },
        15 * Second);
    EXPECT_TRUE(InGame(state));
    EXPECT_FALSE(isAskedAnything);
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
