/*
 * Opens the privacy settings in the phone's own view and follows them from the request to the
 * screen and back. A loopback backend answers the SDK's requests, the native controller records
 * each dialog it is asked to show, and the interface tells which buttons and texts the player
 * would see. Tests set the backend's replies first, start the SDK, open the view and then step
 * frames while real time passes, because replies arrive on their own clock. Taps on entries are
 * checked by the dialog they open or the request they send.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_renderer.h"
#include "platform/consent_platform.h"
#include "platform/local/consent_banner.h"
#include "platform/local/local_native_controller.h"
#include "platform/local/native_dialog_layer.h"
#include "platform/settings.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/consent/consent_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"
#include "support/publisher_test.h"
#include "support/render_test.h"

#include <fmt/format.h>

namespace test {
namespace {

using namespace publisher;

constexpr Color Sky{0.35f, 0.77f, 0.96f};

/// Settings entries of every kind the backend sends, kinds in any letter case.
const std::string Entries = DumpJson(Json{
    {"actions",
     {{{"title", "Privacy Policy"}, {"action", "URL"}, {"payload", R"({"url":"https://e.com/privacy"})"}},
      {{"title", "Personalised ads"},
       {"action", "ccpa"},
       {"payload", R"({"title":"Ads for you","content":"Allow ads that suit you?","agree_text_action_button":"Allow",
                      "decline_text_action_button":"Refuse"})"}},
      {{"title", "Ad consent"}, {"action", "GDPR_AD_CONSENT"}, {"payload", R"({"content":"May we?"})"}},
      {{"title", "My data"}, {"action", "DATA_REQUEST"}, {"payload", ""}},
      {{"title", "Something new"}, {"action", "CUSTOM_POPUP"}, {"payload", "{}"}},
      {{"title", "No address"}, {"action", "url"}, {"payload", "{}"}}}}});

/// The SDK with the privacy settings left to the phone's own view, against the loopback backend.
class NativeSettingsViewTest : public PublisherTest {
protected:
    // The reply to the opening request has to be in place before a test calls `StartSdk`. The
    // remote config travels as a JSON string inside the JSON body, hence the nested `DumpJson`.
    NativeSettingsViewTest() {
        Screen::Resize(540, 960);
        // A partial popup choice sends the settings to the native side.
        const Json remote = {{"data", {{"keys", {"popup_ui_config"}}, {"values", {R"({"tos":true})"}}}}};
        backend.On("/v3/open",
                   Reply{.body = DumpJson({{"user_id", "player-7"}, {"remote_config_json", DumpJson(remote)}})});
    }

    // The compliance manager is built from the open response, so it can come only after a
    // successful start. A failed assertion leaves just this helper, not the test that called it.
    void StartSdk() {
        ASSERT_TRUE(Start());
        Core().userId = "player-7";
        TundrelComplianceManager::GetInstance(Core().GetOpenResponse());
    }

    // The order is kept as the interface gives it, and several tests compare the whole list in
    // order.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }

    /// The settings view asked for last.
    const platform::ShownDialog* LastView() const {
        // Searches from the newest dialog back, since a page or a question may have been shown
        // over the view. Of the view's texts, the first is its state: LOADING, CONTENT or ERROR.
        // Callers look the view up again at each step instead of keeping the pointer.
        for (auto shown = Native().Shown().rbegin(); shown != Native().Shown().rend(); ++shown)
            if (shown->kind == "settings") return &*shown;
        return nullptr;
    }

    /// Opens the settings as the game would, and waits for the view to leave its loading state.
    void OpenAndAwait(std::string_view state) {
        Tundrel::ShowSettingsView();
        Step();
        ASSERT_NE(LastView(), nullptr);
        // The reply comes over a real connection, so a fixed number of frames would not do; each
        // try steps the game once and looks again.
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return LastView()->texts[0] == state;
        })) << "the view stayed "
            << LastView()->texts[0];
        Step(3);
    }

    // A missing button marks the test as failed but lets it go on. No frame is stepped here, so a
    // test that expects the view to be gone steps once itself.
    void Tap(std::string_view name) {
        if (!TapButton(name)) ADD_FAILURE() << "no button " << name;
    }

    // Requests add up over the whole test, so a second wait for the same path would succeed at
    // once on the earlier request.
    bool AwaitPost(const std::string& path) {
        return AwaitRealWork([&] {
            Step();
            return !backend.Signed(path).empty();
        });
    }
};

TEST_F(NativeSettingsViewTest, TheViewLoadsAndThenOffersTheBackendsEntries) {
    // The half second's delay holds the view in its loading state long enough to be examined.
    backend.On("/v3/settings", Reply{.body = Entries, .delaySeconds = 0.5});
    StartSdk();
    Tundrel::ShowSettingsView();
    Step(3);
    ASSERT_NE(LastView(), nullptr);
    EXPECT_EQ(LastView()->texts[0], "LOADING");
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("dialog_close")) << "a slow reply never leaves the player stuck";
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("Loading..."));

    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return LastView()->texts[0] == "CONTENT";
    }));
    Step(3);
    EXPECT_EQ(backend.Signed("/v3/settings").size(), 1u);
    // An entry's button is numbered by its place in the reply, from 0, and the close button comes
    // after them all.
    EXPECT_THAT(ButtonNames(),
                testing::ElementsAre("settings_action_0", "settings_action_1", "settings_action_2", "settings_action_3",
                                     "settings_action_4", "settings_action_5", "dialog_close"));
    EXPECT_THAT(Interface::ShownTexts(), testing::IsSupersetOf({"Privacy Policy", "My data", "ID: player-7"}));
    EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains("settings_consent"))) << "no consent platform is ready";

    // A page opens over the view, which stays; entries that do nothing here leave it as it was.
    Tap("settings_action_0");
    EXPECT_EQ(Native().Shown().back().kind, "url");
    EXPECT_EQ(Native().Shown().back().texts[0], "https://e.com/privacy");
    // Entry 4 is of a kind unknown here and entry 5 is a page without an address. Neither may open
    // a dialog, so the count must stay the same.
    const std::size_t shown = Native().Shown().size();
    Tap("settings_action_4");
    Tap("settings_action_5");
    EXPECT_EQ(Native().Shown().size(), shown);
    EXPECT_THAT(ButtonNames(), testing::Contains("settings_action_0"));

    Tap("dialog_close");
    Step();
    EXPECT_TRUE(ButtonNames().empty());
}

TEST_F(NativeSettingsViewTest, EachEntryThatAsksSendsThePlayersChoice) {
    backend.On("/v3/settings", Reply{.body = Entries});
    StartSdk();
    std::vector<bool> ccpa, gdpr;
    TundrelComplianceManager::OnCCPAStateChangeEvent().Subscribe(this, [&](bool agreed) { ccpa.push_back(agreed); });
    TundrelComplianceManager::OnGDPRStateChangeEvent().Subscribe(this, [&](bool agreed) { gdpr.push_back(agreed); });

    OpenAndAwait("CONTENT");
    Tap("settings_action_1");
    ASSERT_EQ(Native().Shown().back().kind, "ccpa");
    // The backend sent this kind as "ccpa"; the dialog receives it in capitals, so letter case in
    // the reply does not matter.
    EXPECT_EQ(Native().Shown().back().texts[0], "CCPA");
    EXPECT_THAT(Interface::ShownTexts(), testing::IsSupersetOf({"Ads for you", "Allow ads that suit you?", "ALLOW"}));
    Tap("decline");
    ASSERT_TRUE(AwaitPost("/v3/ccpa/status"));
    EXPECT_EQ(backend.Signed("/v3/ccpa/status")[0].body["accepted"], false);

    // The view is opened afresh for each question.
    OpenAndAwait("CONTENT");
    Tap("settings_action_2");
    ASSERT_EQ(Native().Shown().back().texts[0], "GDPR_AD_CONSENT");
    Tap("accept");
    ASSERT_TRUE(AwaitPost("/v3/gdpr/status"));
    EXPECT_EQ(backend.Signed("/v3/gdpr/status")[0].body["accepted"], true);
    // Exactly one event each: the refusal reached only the CCPA listeners and the consent only the
    // GDPR ones.
    EXPECT_EQ(ccpa, std::vector<bool>{false});
    EXPECT_EQ(gdpr, std::vector<bool>{true});

    // The personal-data request replaces the view with its own notice.
    backend.On("/v3/gdpr/pin", Reply{.body = R"({"content":"Your PIN is 1234"})"});
    OpenAndAwait("CONTENT");
    Tap("settings_action_3");
    // The kind is tested first, so that the second text is read only from a consent dialog.
    // Waiting for the text as well passes over any notice shown before the PIN arrives.
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return Native().Shown().back().kind == "consent" && Native().Shown().back().texts[1] == "Your PIN is 1234";
    }));
    Step(3);
    EXPECT_THAT(Interface::ShownTexts(), testing::Contains("Your PIN is 1234"));
    // Three openings made three requests, so the entries are asked for anew each time and not kept
    // from the last view.
    EXPECT_EQ(backend.Signed("/v3/settings").size(), 3u);
}

TEST_F(NativeSettingsViewTest, AFailedRequestShowsTheErrorStateThatCloses) {
    struct Case {
        const char* name;
        int status;  ///< 0: nothing listens where the request goes.
    } cases[] = {{"server error", 500},
                 {"refused signature", 401},
                 {"an answer that is not 200", 202},
                 {"connection refused", 0}};
    // The SDK starts while the backend still answers properly, so that only the settings request
    // fails.
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This case has to stay last: the loop does not put the old address back, and a case after
        // it would never reach the backend.
        if (c.status == 0) {
            platform::Settings settings = platform::Settings::Current();
            settings.hosts.api = "http://127.0.0.1:1";
            platform::Settings::Use(settings);
        } else {
            backend.On("/v3/settings", Reply{.status = c.status, .body = "{}"});
        }
        OpenAndAwait("ERROR");
        EXPECT_THAT(Interface::ShownTexts(), testing::Contains("Something went wrong.\nPlease try again."));
        EXPECT_THAT(ButtonNames(), testing::ElementsAre("dialog_close"));
        Tap("dialog_close");
        Step();
        // With no button left, the next case starts from a closed view and cannot pass on this
        // one's error.
        EXPECT_TRUE(ButtonNames().empty());
    }
}

TEST_F(NativeSettingsViewTest, AReplyAfterThePlayerClosedTheViewOpensNothing) {
    backend.On("/v3/settings", Reply{.body = Entries, .delaySeconds = 0.5});
    StartSdk();
    Tundrel::ShowSettingsView();
    Step(3);
    Tap("dialog_close");
    // The recorded state still turns to CONTENT after the view is closed, which proves that the
    // reply has come. Without this wait the check below could pass simply because it ran too
    // early.
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return LastView()->texts[0] == "CONTENT";
    }));
    Step(3);
    EXPECT_TRUE(ButtonNames().empty());
}

TEST_F(NativeSettingsViewTest, TheConsentEntryMakesWayForTheConsentPlatformsDetails) {
    // With no entries from the backend, the consent button is the only one beside the close
    // button.
    backend.On("/v3/settings", Reply{.body = R"({"actions":[]})"});
    StartSdk();
    auto adapter = std::make_unique<TundrelConsentManager>();
    // The plain pointer is taken before the move below, which hands the adapter to the core and
    // leaves the local one empty.
    Core().ConsentTundrelAdapter = adapter.get();  // the core fills its slots as it starts, which it has done
    Core().AddAdapters(std::move(adapter));
    platform::ConsentManagement().Initialize([](bool) {}, [](const std::string&) {});
    ASSERT_TRUE(AwaitRealWork([this] {
        Step();
        return platform::ConsentManagement().IsInitialized();
    }));

    OpenAndAwait("CONTENT");
    // The third text tells whether the consent platform is ready, and it is ready only because of
    // the wait above.
    EXPECT_EQ(LastView()->texts[2], "True");
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("settings_consent", "dialog_close"));
    Tap("settings_consent");
    Step(3);
    EXPECT_NE(platform::ConsentBanner::Current(), nullptr);
    EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains("settings_consent")));
}

/// Each state of the view on a phone, a tall phone and a tablet: on the screen whole, its buttons pressable.
TEST_F(NativeSettingsViewTest, EveryStateFitsTheScreen) {
    // Six entries and eight more make 14, too many to show at once, so the last one,
    // `settings_action_13`, has to be scrolled to.
    Json many = ParseJson(Entries);
    for (int i = 0; i < 8; ++i)
        many["actions"].push_back({{"title", fmt::format("Partner {}", i + 1)}, {"action", "URL"}, {"payload", "{}"}});
    backend.On("/v3/settings", Reply{.body = DumpJson(many), .delaySeconds = 0.3});
    StartSdk();
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}}) {
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Display display({.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)});
        UiRenderer renderer;
        // Saves a picture of the state and checks that each button's centre lies inside the
        // screen. The frames stepped first give the view time to settle.
        const auto shoot = [&](std::string_view state) {
            Step(30);
            DrawInterfaceOver(display, renderer, Sky);
            display.SaveFrame(fmt::format("/tmp/native_settings_{}_{}x{}.png", state, size.x, size.y));
            const auto buttons = Interface::PressableButtons();
            ASSERT_FALSE(buttons.empty());
            for (const PressableButton& button : buttons) {
                EXPECT_GT(button.center.x, 0) << button.name;
                EXPECT_LT(button.center.x, size.x) << button.name;
                EXPECT_GT(button.center.y, 0) << button.name;
                EXPECT_LT(button.center.y, size.y) << button.name;
            }
        };
        Tundrel::ShowSettingsView();
        shoot("loading");
        ASSERT_TRUE(AwaitRealWork([&] {
            Step();
            return LastView()->texts[0] == "CONTENT";
        }));
        shoot("content");
        // The list scrolls under a finger; the buttons below it stay.
        const std::string last = fmt::format("settings_action_{}", many["actions"].size() - 1);
        // The last entry must be out of sight at first, or the drags below would prove nothing.
        EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains(last)));
        const auto isShown = [&] { return testing::Matches(testing::Contains(last))(ButtonNames()); };
        // Each drag covers two fifths of the height, 384 of 960, with a frame between press, move
        // and release so that the interface sees each one. Five drags at most keep a list that
        // does not scroll from looping for ever.
        for (int drag = 0; drag < 5 && !isShown(); ++drag) {
            Input::Press(0, {size.x / 2, size.y * 0.3f});
            Step();
            Input::Move(0, {size.x / 2, size.y * 0.7f});
            Step();
            Input::Release(0);
            Step(10);
        }
        EXPECT_THAT(ButtonNames(), testing::IsSupersetOf({last, std::string("dialog_close")}));
        // The error state is asked for directly, as only its layout matters here and no request
        // has to fail.
        Native().ShowSettingsView("ERROR", "", false, "player-7");
        shoot("error");
        // Takes the view down so that the next screen size begins with a new one.
        platform::NativeDialogLayer::Existing()->Hide();
    }
}

}  // namespace
}  // namespace test
