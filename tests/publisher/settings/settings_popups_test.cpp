/*
 * Opens the settings popups and the in-game settings popup inside a running core, taps their
 * buttons by name and checks what reaches the native layer, the backend and the stored settings.
 * Most tests follow one path: set the backend's answer, start the core, ask for a popup, step
 * frames until it is current, then read its buttons or fields. The answer and any remote style
 * have to be in place before the popup is requested, since its content is built from them. Popup
 * pointers are taken from the popup manager by dynamic cast, so a popup of the wrong type fails
 * the test.
 */
#include "publisher/settings/settings_popups.h"

#include "engine/core/screen.h"
#include "engine/core/stored_settings.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/local/local_native_controller.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/ad_consent_popups.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;

/// The SDK's settings popups on a phone-sized screen, against the loopback backend.
class SettingsPopupsTest : public PublisherTest {
protected:
    SettingsPopupsTest() { Screen::Resize(540, 960); }

    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }

    // Filters by name prefix, so a button such as settings_id does not count as an action. The
    // order is that of the interface's button list, which lets tests match the labels against the
    // order of the backend's actions.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const PressableButton& button : Interface::PressableButtons())
            if (button.name.starts_with("settings_action_")) labels.push_back(button.text);
        return labels;
    }
};

TEST_F(SettingsPopupsTest, TheBackendsActionsBecomeButtonsThatDoWhatTheirKindSays) {
    // The kinds come in mixed case on purpose: "url" and "URL" are the same kind. The second
    // action also has an empty title, which becomes "Unknown Action", and a payload without an
    // address.
    backend.On("/v3/settings", Reply{.body = R"({"actions":[
        {"title":"Privacy policy","action":"url","payload":"{\"url\":\"https://e.com/privacy\"}"},
        {"title":"","action":"URL","payload":"{}"},
        {"title":"Personalised ads","action":"CCPA","payload":"{\"content\":\"Allow them?\"}"}]})"});
    ASSERT_TRUE(Start());
    // The settings_id button is offered only when there is an id, so one is set before the view is
    // requested.
    Core().userId = "player-42";
    Tundrel::ShowSettingsView();
    // The answer comes from the loopback backend at its own pace, so the popup is polled for while
    // frames go on, instead of waiting a fixed number of frames.
    ASSERT_TRUE(AwaitRealWork([this] {
        Step();
        return dynamic_cast<SettingsPopup*>(TundrelPopupManager::Instance().CurrentPopup()) != nullptr;
    }));
    Step(20);
    EXPECT_THAT(Labels(), testing::ElementsAre("Privacy policy", "Unknown Action", "Personalised ads"));

    ASSERT_TRUE(TapButton("settings_action_0"));
    ASSERT_FALSE(Native().Shown().empty());
    EXPECT_EQ(Native().Shown().back().kind, "url");
    EXPECT_EQ(Native().Shown().back().texts[0], "https://e.com/privacy");
    // Taken before the tap, so an equal count afterwards proves that no further dialog was opened.
    const std::size_t shown = Native().Shown().size();
    ASSERT_TRUE(TapButton("settings_action_1"));
    EXPECT_EQ(Native().Shown().size(), shown) << "an address that is missing opens nothing";

    ASSERT_TRUE(TapButton("settings_id"));
    // This pointer is good only while the settings stay open: the choice opened further down takes
    // their place.
    auto* popup = dynamic_cast<SettingsPopup*>(TundrelPopupManager::Instance().CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->copiedLabel->Object().IsActiveSelf());
    // The copied label is active straight after the tap and has to be gone after two seconds of
    // game time.
    StepSeconds(2);
    EXPECT_FALSE(popup->copiedLabel->Object().IsActiveSelf());

    // The choice replaces the settings; its answer goes out through the queue.
    TundrelComplianceManager::GetInstance(Core().GetOpenResponse());
    ASSERT_TRUE(TapButton("settings_action_2"));
    ASSERT_NE(dynamic_cast<CcpaPopup*>(TundrelPopupManager::Instance().CurrentPopup()), nullptr);
    ASSERT_TRUE(TapButton("accept"));
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return !backend.Signed("/v3/ccpa/status").empty();
    }));
    EXPECT_EQ(backend.Signed("/v3/ccpa/status")[0].body["accepted"], true);
}

TEST_F(SettingsPopupsTest, AFailedRequestShowsTheErrorPopup) {
    // The body is valid JSON, so it is the status of 500 that leads to the error popup, not a
    // parsing failure.
    backend.On("/v3/settings", Reply{.status = 500, .body = "{}"});
    ASSERT_TRUE(Start());
    Tundrel::ShowSettingsView();
    ASSERT_TRUE(AwaitRealWork([this] {
        Step();
        return dynamic_cast<ErrorPopup*>(TundrelPopupManager::Instance().CurrentPopup()) != nullptr;
    }));
}

TEST_F(SettingsPopupsTest, WithNoActionsOnlyTheConsentChoicesAreOffered) {
    ASSERT_TRUE(Start());
    // Shown directly through the manager and filled by hand, so no settings request is involved
    // and the response can be left empty.
    auto* popup = TundrelPopupManager::Instance().ShowPopup<SettingsPopup>(settings_paths::Settings);
    ASSERT_NE(popup, nullptr);
    int cmpClicks = 0;
    // With an empty action list the consent button is the first one, which is why it answers to
    // settings_action_0 below.
    popup->Initialize(SettingsResponse{}, "", true, [&] { ++cmpClicks; });
    Step(20);
    EXPECT_THAT(Labels(), testing::ElementsAre("Consent Settings"));
    EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains("settings_id"))) << "no id, nothing to copy";
    ASSERT_TRUE(TapButton("settings_action_0"));
    EXPECT_EQ(cmpClicks, 1);
}

TEST_F(SettingsPopupsTest, TheInGameTogglesStartFromTheStoredSwitchesAndKeepTheirChanges) {
    ASSERT_TRUE(Start());
    std::vector<bool> vibration;
    Tundrel::ShowInGameSettingsPopup([&](bool isOn) { vibration.push_back(isOn); }, nullptr, nullptr);
    Step(20);
    auto* popup = dynamic_cast<InGameSettingsPopup*>(TundrelPopupManager::Instance().CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVibrationOn()) << "no stored switch means on";
    EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains("settings_chat"))) << "chat is off remotely";
    ASSERT_TRUE(TapButton("haptic"));
    EXPECT_EQ(vibration, std::vector<bool>{false});
    // The fallback of 1 matters: a switch that was never written would read as 1 and fail, so only
    // a stored 0 passes.
    EXPECT_EQ(StoredSettings::GetInt("tundrel_in_game_vibration_enabled", 1), 0);
}

TEST_F(SettingsPopupsTest, TheRemoteStyleColoursThePanelTitleAndSwitchesAndABadColourKeepsTheirOwn) {
    ASSERT_TRUE(Start());
    // Two valid colours and one that cannot be read, so a single popup shows both the override and
    // the fallback.
    const Json layout = {{"panel", "#102030"}, {"toggleOnBackground", "#22AA44"}, {"toggleOffBackground", "nope"}};
    const Json style = {{"InGameSettings", {{"layout", layout}, {"title", "#FF0000"}, {"background", "#00FF00"}}}};
    // Configuration values are strings, so the style object is first dumped to text and then
    // placed as the one value beside its key.
    RemoteConfig::GetInstance().Init(
        ToJsonText(Json{{"data", {{"keys", {"popup_ui_style_config"}}, {"values", {DumpJson(style)}}}}}));
    Tundrel::ShowInGameSettingsPopup(nullptr, nullptr, nullptr);
    Step(20);
    auto* popup = dynamic_cast<InGameSettingsPopup*>(TundrelPopupManager::Instance().CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupBackgroundImage->color, Color::Hex(0x102030)) << "the layout's panel, not the background";
    ASSERT_FALSE(popup->titleTexts.empty());
    EXPECT_EQ(popup->titleTexts.front()->color, Color::Hex(0xFF0000));
    // The kit's plain colour is what the off mark keeps when "nope" is rejected.
    const Color own = KitStyle::Current().plain;
    for (const Toggle* toggle : {popup->soundToggle.Get(), popup->vibrationToggle.Get()}) {
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->onMark->Get<UiImage>()->color, Color::Hex(0x22AA44));
        EXPECT_EQ(toggle->offMark->Get<UiImage>()->color, own);
    }
}

}  // namespace
}  // namespace test
