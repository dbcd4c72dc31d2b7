/*
 * Plays the start of the game against chosen replies to the open request and checks what holds the
 * game back. StartWith sets the reply, loads the startup scene and waits for the core; a test then
 * reads the shown buttons and texts, taps, and looks at the requests posted. The game scene is
 * replaced by a counter, so gameLoads tells whether the start got through. The notices are tested
 * both as the engine's own popups and as dialogs of the local native layer.
 */
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/startup/tundrel_ui.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "platform/local/local_native_controller.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;

// Builds a remote config text in which keys and values are parallel lists. The value is itself
// JSON held as a string: the key popup_ui_config with the value {"ccpa":true} gives one key and
// one string that has to be parsed again.
std::string RemoteConfigWith(std::string_view key, std::string_view value) {
    return ToJsonText(Json{{"data", {{"keys", {key}}, {"values", {value}}}}});
}

/// The first scene of the game, the SDK's popups and the loopback backend, on a phone-sized screen.
class ComplianceTest : public PublisherTest {
protected:
    ComplianceTest() {
        Screen::Resize(540, 960);
        // The SDK object is made by the scene and not by the fixture, so each load of "startup"
        // begins with a new core.
        Scenes::Register("startup", [] {
            GameObject& root = GameObject::Create("sdk");
            root.Add<TundrelCore>();
            root.Add<TundrelUI>();
        });
        Scenes::Register("game", [this] { ++gameLoads; });
    }

    /// Starts the game against that open reply and waits until the core has applied it.
    void StartWith(Json open) {
        // The id used by the tests that compare user_id; an open reply that brings its own keeps
        // it.
        if (!open.contains("user_id")) open["user_id"] = "user-1";
        // Set before the scene loads, since the core sends its open request on its own once it
        // runs.
        backend.On("/v3/open", Reply{.body = ToJsonText(open)});
        Scenes::Load("startup");
        Step();
        // The gates follow the cloud storage's requests.
        ASSERT_TRUE(AwaitRealWork([] {
            // The instance may not exist yet on the first polls, so it is tested before its flags
            // are read.
            const TundrelCore* core = TundrelCore::Instance();
            return core && core->openRequestSucceded && core->isStorageRequestDone && core->isCollectiblesRequestDone;
        }));
        // Leaves a few frames for the popups to appear before a test reads the buttons.
        Step(3);
    }

    // Lists every pressable button in the interface's order. Comparing the whole list therefore
    // also shows that no other button can be pressed, such as one of a popup underneath.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }

    // Records a failure for a missing button but lets the test go on.
    void Tap(std::string_view name) {
        if (!TapButton(name)) ADD_FAILURE() << "no button " << name;
    }

    /// Waits until the queue has posted that many reports on the path.
    bool Posted(const std::string& path, std::size_t count) {
        // Frames must pass during the wait, or the queue would not advance. Reaching the count is
        // enough, so a test that needs exactly one post steps further and counts again.
        return AwaitRealWork([&] {
            Step();
            return backend.Signed(path).size() >= count;
        });
    }

    int gameLoads = 0;
};

// A compliance section that demands the terms. The two placeholders in the content are replaced by
// the link texts, so the popup reads "Terms" and "Privacy Policy" where they stood.
const Json TermsRequired = {{"tos",
                             {{"required", true},
                              {"content", "Read our {{terms}} and {{privacy}} before you play."},
                              {"terms_of_service_text", "Terms"},
                              {"terms_of_service_url", "https://example.com/terms"},
                              {"privacy_policy_text", "Privacy Policy"},
                              {"privacy_policy_url", "https://example.com/privacy"},
                              {"consent_text_action_button", "Accept"}}}};

TEST_F(ComplianceTest, TheGameWaitsForTheTermsPopupAndPostsTheAcceptanceOnce) {
    StartWith({{"compliance", TermsRequired}});
    // Time enough for the game to load if nothing held it, which gives the zero below its meaning.
    StepSeconds(4);
    EXPECT_EQ(gameLoads, 0);
    ASSERT_THAT(ButtonNames(), testing::ElementsAre("accept"));
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("Read our Terms and Privacy Policy before you play."));

    Tap("accept");
    EXPECT_TRUE(ButtonNames().empty());
    ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 5));
    ASSERT_TRUE(Posted("/v3/tos/accept", 1));
    // A repeated post would arrive in these two seconds; the exact count after them is what proves
    // that the acceptance went out once.
    StepSeconds(2);
    EXPECT_EQ(backend.Signed("/v3/tos/accept").size(), 1u);
    EXPECT_EQ(backend.Signed("/v3/tos/accept")[0].body["user_id"], "user-1");
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(ComplianceTest, TheNativeTermsDialogHoldsTheGameUntilItsAnswer) {
    // The same terms as before, but this remote config sends them to the native dialog instead of
    // the engine's popup.
    StartWith({{"compliance", TermsRequired},
               {"remote_config_json", RemoteConfigWith("popup_ui_config", R"({"ccpa":true})")}});
    StepSeconds(4);
    EXPECT_EQ(gameLoads, 0);
    ASSERT_FALSE(Native().Shown().empty());
    EXPECT_EQ(Native().Shown().back().kind, "consent");
    // The popup manager may not have been created at all in this run. Existing does not create it,
    // and either way no engine popup may be showing.
    EXPECT_EQ(TundrelPopupManager::Existing() ? TundrelPopupManager::Existing()->CurrentPopup() : nullptr, nullptr);

    // An answer that is not a known action counts neither as acceptance nor as refusal: the dialog
    // stays and the game keeps waiting.
    Native().Choose("UserConsentAction", "NOT_AN_ACTION");
    StepSeconds(3);
    EXPECT_EQ(gameLoads, 0);
    // The local layer draws the phone's dialog, and its button answers as the phone would.
    ASSERT_THAT(ButtonNames(), testing::ElementsAre("accept"));
    Tap("accept");
    EXPECT_TRUE(ButtonNames().empty());
    ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 5));
    ASSERT_TRUE(Posted("/v3/tos/accept", 1));
    StepSeconds(1);
    EXPECT_EQ(backend.Signed("/v3/tos/accept").size(), 1u);
}

TEST_F(ComplianceTest, GoingBackFromTheNativePersonalDataNoticeAcceptsNothing) {
    StartWith({{"compliance", TermsRequired},
               {"remote_config_json", RemoteConfigWith("popup_ui_config", R"({"ccpa":true})")}});
    backend.On("/v3/gdpr/pin", Reply{.body = R"({"content":"Your PIN is 1234","data_request_text":"Request"})"});
    // Asks for the personal data notice while the terms are still open. The notice arrives after a
    // backend request, so the wait looks for its content in the last native dialog shown.
    consent_actions::PinRequest();
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return !Native().Shown().empty() && Native().Shown().back().texts[1] == "Your PIN is 1234";
    }));
    ASSERT_THAT(ButtonNames(), testing::ElementsAre("dialog_close"));
    Tap("dialog_close");
    // Closing this notice must not be taken for an answer to the terms: nothing is posted and the
    // game stays held.
    StepSeconds(4);
    EXPECT_TRUE(backend.Signed("/v3/tos/accept").empty());
    EXPECT_EQ(gameLoads, 0);
}

TEST_F(ComplianceTest, TheFacadeOpensThePersonalDataNoticeAndAnAlertInTheEngine) {
    StartWith({});
    backend.On("/v3/gdpr/pin", Reply{.body = R"({"content":"Your PIN is 1234","data_request_text":"Request"})"});
    Tundrel::ShowComplianceDialog();
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        // The cast checks the kind of popup, so a loading popup shown in the meantime does not end
        // the wait.
        return dynamic_cast<PINPopup*>(TundrelPopupManager::Instance().CurrentPopup()) != nullptr;
    }));
    EXPECT_EQ(backend.Signed("/v3/gdpr/pin").size(), 1u);
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains(testing::HasSubstr("Your PIN is 1234")));

    // The alert is requested while the personal data notice is up, and must become the current
    // popup.
    Tundrel::ShowAlertDialog("Saved", "Your progress is safe.");
    Step(3);
    EXPECT_NE(dynamic_cast<AlertPopup*>(TundrelPopupManager::Instance().CurrentPopup()), nullptr);
    EXPECT_THAT(Interface::ShownTexts(), testing::IsSupersetOf({"Saved", "Your progress is safe."}));
}

TEST_F(ComplianceTest, ANullComplianceSectionLetsTheGameStart) {
    // The section can be null as a whole or hold null members; both mean that nothing is required.
    for (const Json& compliance : {Json(nullptr), Json{{"tos", nullptr}, {"vppa", nullptr}}}) {
        SCOPED_TRACE(DumpJson(compliance));
        gameLoads = 0;
        StartWith({{"compliance", compliance}});
        ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 5));
        EXPECT_TRUE(ButtonNames().empty());
        // Removes the SDK object with its core, so that the next StartWith waits for a new one and
        // not for flags that are already set. The step lets the removal finish.
        TundrelCore::Instance()->Object().Destroy();
        Step();
    }
}

TEST_F(ComplianceTest, AForcedUpdateStopsTheStartWithAnUpdateButton) {
    // The required version is set far above the build's own. The terms are required as well, which
    // shows that the update notice comes first and is the only one up.
    StartWith({{"internal_config", {{"min_app_version", "999.0"}}}, {"compliance", TermsRequired}});
    StepSeconds(15);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(TundrelCore::Instance()->sdkIsReady);
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("dialog_action"));
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains(testing::HasSubstr("UserID: user-1")));
    // The SDK never becomes ready in this run, so the report waits in the queue for the next.
    EXPECT_TRUE(std::ranges::any_of(TundrelCore::Instance()->_queue, [](const TundrelRequest& request) {
        return request.data.find("force_update_seen") != std::string::npos;
    }));
}

TEST_F(ComplianceTest, ABlockedUserWhoseNewUserRequestFailsSeesTheNoticeAgain) {
    // The request for a new user fails, so the player must get the notice back and not be let
    // through.
    backend.On("/v4/user", Reply{.status = 500, .body = "{}"});
    StartWith({{"compliance",
                {{"blocked",
                  {{"is_blocked", true}, {"content", "This account is blocked."}, {"button_text", "New user"}}}}}});
    StepSeconds(3);
    ASSERT_THAT(ButtonNames(), testing::ElementsAre("dialog_action"));
    // The reply says "New user"; the popup shows its button text in capitals.
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("NEW USER"));

    Tap("dialog_action");
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        // Both conditions are needed: the request alone would end the wait before the notice is
        // back, and a button alone would not show that the request was made.
        return !backend.Signed("/v4/user").empty() && !ButtonNames().empty();
    }));
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("dialog_action"));
    StepSeconds(5);
    EXPECT_EQ(gameLoads, 0);
}

TEST_F(ComplianceTest, ABlockedUserWhoGetsANewUserGoesOnThroughTheTerms) {
    // The answer for a new user has the shape of an open reply and brings its own compliance
    // section, so the new user has to accept the terms too.
    Json fresh = {{"user_id", "user-2"}, {"compliance", TermsRequired}};
    backend.On("/v4/user", Reply{.body = ToJsonText(fresh)});
    StartWith({{"compliance", {{"blocked", {{"is_blocked", true}, {"button_text", "New user"}}}}}});
    Tap("dialog_action");
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return ButtonNames() == std::vector<std::string>{"accept"};
    }));
    // The new id must be in place before the acceptance is sent.
    EXPECT_EQ(TundrelCore::Instance()->userId, "user-2");
    Tap("accept");
    ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 5));
}

TEST_F(ComplianceTest, AfterTheVideoPrivacyConsentTheAdvertisingQuestionsAreAnswered) {
    const Json question = {{"required", true}, {"content", "May we show you personalised ads?"}};
    StartWith(
        {{"compliance",
          {{"vppa",
            {{"required", true}, {"content", "{{game_name}} shows videos."}, {"consent_text_action_button", "ok"}}},
           {"ccpa", question}}}});
    // Collects the answers in a list, so that the check below covers their number as well as their
    // value.
    std::vector<bool> ccpaAnswers;
    Lifetime owner(TundrelCore::Instance());
    TundrelComplianceManager::OnCCPAStateChangeEvent().Subscribe(owner,
                                                                 [&](bool agreed) { ccpaAnswers.push_back(agreed); });
    // The game_name placeholder is filled with the game's own name.
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("Tallyball shows videos."));
    Tap("accept");
    ASSERT_TRUE(Posted("/v3/vppa/accept", 1));
    // The game loads behind the question, which stays up with its tick box ticked.
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("consent_toggle", "accept"));
    // The box starts ticked, so this tap clears it. Pressing accept then sends accepted as false:
    // the answer is the state of the box, not the button.
    Tap("consent_toggle");
    Tap("accept");
    ASSERT_TRUE(Posted("/v3/ccpa/status", 1));
    EXPECT_EQ(backend.Signed("/v3/ccpa/status")[0].body["accepted"], false);
    EXPECT_THAT(ccpaAnswers, testing::ElementsAre(false));
    EXPECT_TRUE(ButtonNames().empty());
    ASSERT_TRUE(StepUntil([&] { return gameLoads > 0; }, 5));
}

TEST_F(ComplianceTest, TheGdprCancelSendsNothingAndItsAnswersAreSent) {
    const Json question = {{"required", true},
                           {"content", "Ads consent"},
                           {"agree_text_action_button", "Agree"},
                           {"decline_text_action_button", "Decline"},
                           {"back_to_game_text_action_button", "Later"}};
    StartWith({{"compliance", {{"vppa", {{"required", true}}}, {"gdpr_ad_consent", question}}}});
    // The advertising question comes only after the video privacy consent, so that one is accepted
    // first.
    Tap("accept");
    ASSERT_THAT(ButtonNames(), testing::ElementsAre("accept", "decline", "dialog_close"));
    // Closing gives no answer. The question is then opened again by hand, and the single post
    // found at the end shows that this first round sent nothing.
    Tap("dialog_close");
    EXPECT_TRUE(ButtonNames().empty());
    TundrelComplianceManager::Existing()->ShowGdprAdConsent();
    Step(2);
    Tap("decline");
    ASSERT_TRUE(Posted("/v3/gdpr/status", 1));
    // Leaves time for a second post, so that the count of one is final.
    StepSeconds(1);
    ASSERT_EQ(backend.Signed("/v3/gdpr/status").size(), 1u);
    EXPECT_EQ(backend.Signed("/v3/gdpr/status")[0].body["accepted"], false);
}

TEST_F(ComplianceTest, TheGdprRequestCarriesTheCommonFieldsAndTheGivenIdentifiers) {
    StartWith({});
    // The two identifiers come from the caller, while user, session and platform are filled in
    // from the core. The three consent answers start as false, so a request built without setting
    // them grants nothing.
    const Json json = ToJson(GDPRRequest::CreateGdprRequest("ad-id", "vendor-id"));
    EXPECT_EQ(json["idfa"], "ad-id");
    EXPECT_EQ(json["idfv"], "vendor-id");
    EXPECT_EQ(json["user_id"], "user-1");
    EXPECT_EQ(json["session_id"], Core().GetCurrentSession().GetSessionID());
    EXPECT_EQ(json["platform"], "android");
    for (const char* answer : {"gdpr_ad_consent", "gdpr_analytics_consent", "gdpr_privacy_consent"})
        EXPECT_EQ(json[answer], false) << answer;
}

TEST_F(ComplianceTest, ALoadingPopupsTimerNeverClosesTheOneThatReplacedIt) {
    StartWith({});
    TundrelPopupManager& host = TundrelPopupManager::Instance();
    // The popup closes itself after 5 seconds. The error replaces it after 1 second, and the 6
    // seconds stepped after that run past the moment when the old timer would have fired.
    host.ShowPopup<LoadingPopup>(popup_paths::Loading)->Initialize("Loading...", 5);
    StepSeconds(1);
    auto* error = host.ShowPopup<ErrorPopup>(popup_paths::Error);
    error->Initialize("Something went wrong.", "ok", nullptr);
    StepSeconds(6);
    EXPECT_EQ(host.CurrentPopup(), error);

    // The other half of the rule: a loading popup that is not replaced is still up after 4.5
    // seconds and gone after 5.5.
    host.ShowPopup<LoadingPopup>(popup_paths::Loading)->Initialize("Loading...", 5);
    StepSeconds(4.5);
    EXPECT_NE(host.CurrentPopup(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(host.CurrentPopup(), nullptr);
}

}  // namespace
}  // namespace test
