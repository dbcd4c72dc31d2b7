/*
 * Opens the SDK popups on a 540 by 960 screen, draws them and checks that they fit and can be
 * pressed. The Screens table supplies one opener for each popup; a parameterised test runs them
 * all, and single tests pick entries by index to put native dialogs above a popup or to read the
 * height log. Tests that draw also save a picture under /tmp for viewing by eye. The last test
 * leaves the popup host aside and checks how a game image is picked from a folder.
 */
#include "publisher/bridge/tundrel_android.h"
#include "publisher/popups/ad_consent_popups.h"
#include "publisher/popups/age_blocked_popup.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_game_image_loader.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/service_popups.h"

#include "publisher/consent/consent_manager.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/follow/social_integration.h"
#include "publisher/settings/settings_popups.h"

#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_renderer.h"
#include "support/publisher_test.h"
#include "support/render_test.h"

namespace test {
namespace {

using namespace publisher;

constexpr Color Sky{0.35f, 0.77f, 0.96f};

// Carries both link masks and is long on purpose: three copies of it make the terms popup taller
// than the host allows, which the height log test depends on.
const std::string LongText =
    "We care about your privacy. This game collects device identifiers to show ads, measure how you play and keep "
    "the game free. You can read how we use them in our {{privacy}} and our {{terms}}.\n"
    "Partners may use these identifiers as well. You can change your mind at any time in the settings.\n"
    "By tapping the button below you agree to all of this, and you confirm that you are old enough to play.";

// Hides the engine's own Screen inside this namespace, which is why the tests write
// engine::Screen::Resize in full. The name becomes part of the test name and of the saved
// picture's file name, so it must be unique and hold only letters, digits and underscores.
struct Screen {
    const char* name;
    void (*open)();
};

// The order matters: tests below use entry 0 (tos), 1 (ccpa) and 5 (offline) by index, so new
// entries belong at the end. The lambdas capture nothing, as they must to convert to plain
// function pointers.
const Screen Screens[] = {
    {"tos",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<TOSPopup>(popup_paths::Tos)
             ->Initialize(LongText + "\n" + LongText + "\n" + LongText, "Terms of Service", "https://e.com/t",
                          "Privacy Policy", "https://e.com/p", "Accept and play", nullptr);
     }},
    {"ccpa",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<CcpaPopup>(popup_paths::Ccpa)
             ->Initialize("Personalised ads", "Do you allow personalised ads? Read our {{privacy}}.", "Privacy Policy",
                          "https://e.com/p", "No", "Yes", "Back", nullptr, nullptr);
     }},
    {"gdpr",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<GdprPopup>(popup_paths::Gdpr)
             ->Initialize("Ads consent", "May we and our partners show you ads that fit you? {{privacy}}",
                          "Privacy Policy", "https://e.com/p", "Decline", "Agree", "Later", nullptr, nullptr);
     }},
    {"blocked",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<BlockedPopup>(popup_paths::Blocked)
             ->Initialize("Your data was deleted at your request.", "Playing on makes a new account.",
                          "Start as new user", nullptr);
     }},
    {"force_update",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<ForceUpdatePopup>(popup_paths::ForceUpdate)
             ->Initialize(ForceUpdateConfig().content, "Update", "Contact Support", true);
     }},
    {"offline",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<NetworkOfflinePopup>(popup_paths::NetworkOffline)
             ->Initialize("Looks like there's no internet connection.\nPlease check your connection and try again.",
                          "Try Again", nullptr);
     }},
    {"social",
     [] {
         // This popup takes its buttons from the remote configuration and not from an Initialize
         // call, so the configuration has to be loaded before it is shown. The button list is
         // dumped to text first because the values are strings.
         Json buttons = Json::array();
         for (const char* name : {"instagram", "facebook", "tiktok", "reddit"})
             buttons.push_back({{"name", name}, {"url", "https://e.com"}, {"active", true}, {"reward", 50}});
         RemoteConfig::GetInstance().Init(ToJsonText(Json{
             {"data", {{"keys", {"pentrax_social_popup_config"}}, {"values", {DumpJson({{"buttons", buttons}})}}}}}));
         TundrelSocialIntegration::ShowSocialPopup();
     }},
    {"settings",
     [] {
         // Each action is a title, a kind and a JSON text with the details for that kind, here the
         // address to open.
         SettingsResponse settings;
         for (const char* title : {"Privacy policy", "Terms of service", "Request my data", "Personalised ads"})
             settings.actions.push_back({title, "URL", R"({"url":"https://e.com"})"});
         TundrelPopupManager::Instance()
             .ShowPopup<SettingsPopup>(settings_paths::Settings)
             ->Initialize(settings, "3f9c2a71-5be0-4d2e-9a43-1c7e8b6d0f52", true, nullptr);
     }},
    {"in_game_settings", [] { Tundrel::ShowInGameSettingsPopup(nullptr, nullptr, nullptr); }},
    {"age_blocked",
     [] {
         TundrelPopupManager::Instance()
             .ShowPopup<AgeBlockedPopup>(popup_paths::AgeBlocked)
             ->Initialize("https://e.com/t", "https://e.com/p");
     }},
};

// WithParamInterface adds the parameter to a fixture that has none of its own, so the openers run
// with everything PublisherTest sets up.
class PopupScreensTest : public PublisherTest, public testing::WithParamInterface<Screen> {};

TEST_P(PopupScreensTest, EveryPopupFitsTheScreenWithItsButtonsPressable) {
    engine::Screen::Resize(540, 960);
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    ASSERT_TRUE(Start());
    GetParam().open();
    // Lets the popup finish opening and its layout settle, so that the picture and the rectangles
    // below describe the same resting state.
    Step(30);
    DrawInterfaceOver(display, renderer, Sky);
    display.SaveFrame(fmt::format("/tmp/sdk_popup_{}.png", GetParam().name));

    BasePopup* popup = TundrelPopupManager::Instance().CurrentPopup();
    ASSERT_NE(popup, nullptr);
    const Rect panel = popup->panel->ScreenRect();
    EXPECT_GE(panel.min.y, 0);
    EXPECT_LE(panel.max.y, 960);
    // The extra pixel allows for rounding in the layout; the limit itself is the host's own ratio,
    // so this check follows if that ratio changes.
    EXPECT_LE(panel.Size().y, 960 * TundrelPopupManager::maxScreenHeightRatio + 1);
    // The list must not be empty, or the loop after it would pass without checking anything. A
    // button counts as inside when its centre is in the panel, even if its edge reaches past it.
    const auto buttons = Interface::PressableButtons();
    ASSERT_FALSE(buttons.empty());
    for (const PressableButton& button : buttons) EXPECT_TRUE(panel.Contains(button.center)) << button.name;
}

TEST_F(PublisherTest, TheNativeConsentDialogFitsTheScreenAboveTheSdkPopups) {
    engine::Screen::Resize(540, 960);
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    ASSERT_TRUE(Start());
    // Entry 1 is the SDK's consent popup, opened first so that the native dialog has something to
    // cover.
    Screens[1].open();
    TundrelAndroid::ShowCcpaDialog({"CCPA", "Personalised ads", "Do you allow personalised ads?", "Privacy Policy",
                                    "https://e.com/p", "Decline", "Agree", "Back"});
    Step(30);
    DrawInterfaceOver(display, renderer, Sky);
    display.SaveFrame("/tmp/native_dialog_ccpa.png");
    // Only the dialog on top can be pressed; the SDK popup under it stays open.
    std::vector<std::string> names;
    for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
    // The match is exact and ordered, so a single button of the popup underneath showing up as
    // pressable would fail it.
    EXPECT_THAT(names, testing::ElementsAre("accept", "decline", "dialog_close"));
    EXPECT_NE(TundrelPopupManager::Instance().CurrentPopup(), nullptr);
}

TEST_F(PublisherTest, BothLayersOfTheConsentBannerFitTheScreenAboveTheSdkPopups) {
    engine::Screen::Resize(540, 960);
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    ASSERT_TRUE(Start());
    Screens[0].open();
    platform::ConsentManagement().ShowFirstLayer(TundrelConsentManager::BannerSettings(), nullptr);
    // The first pass checks the first layer and then taps consent_more, which brings up the second
    // layer for the next pass to check. The thirty frames at the top of the loop give each layer
    // time to appear.
    for (const char* layer : {"first", "second"}) {
        Step(30);
        DrawInterfaceOver(display, renderer, Sky);
        display.SaveFrame(fmt::format("/tmp/consent_banner_{}.png", layer));
        const auto buttons = Interface::PressableButtons();
        ASSERT_FALSE(buttons.empty());
        for (const PressableButton& button : buttons) {
            EXPECT_GT(button.center.y, 0) << button.name;
            EXPECT_LT(button.center.y, 960) << button.name;
            EXPECT_NE(button.name, "popup_close") << "the popup below takes no touches";
        }
        // The string_view makes this compare the text; comparing two const char pointers would
        // compare addresses. On the second pass nothing is tapped, so the banner is still open at
        // the final check.
        if (std::string_view(layer) == "first") ASSERT_TRUE(TapButton("consent_more"));
    }
    EXPECT_NE(TundrelPopupManager::Instance().CurrentPopup(), nullptr) << "the banner closes no SDK popup";
}

TEST_F(PublisherTest, AHiddenButtonLeavesNoGapInItsPopup) {
    engine::Screen::Resize(540, 960);
    ASSERT_TRUE(Start());
    // Opens the same popup with or without its support button and returns the panel height. It
    // closes the popup and steps a frame before returning, so the second measurement does not
    // start with the first popup still open.
    const auto heightWithSupport = [&](bool isSupportShown) {
        TundrelPopupManager::Instance()
            .ShowPopup<ForceUpdatePopup>(popup_paths::ForceUpdate)
            ->Initialize(ForceUpdateConfig().content, "Update", "Contact Support", isSupportShown);
        Step(30);
        const float height = TundrelPopupManager::Instance().CurrentPopup()->panel->ScreenRect().Size().y;
        TundrelPopupManager::Instance().CloseCurrentPopup();
        Step();
        return height;
    };
    const float withSupport = heightWithSupport(true), without = heightWithSupport(false);
    // Both popups have the same text and labels, so the difference can only come from the button's
    // row. The margin of 20 pixels keeps a small layout change from passing as a removed row.
    EXPECT_LT(without, withSupport - 20) << "the hidden support button's row takes no room";
}

TEST_F(PublisherTest, APopupOfAKindWithAGameImageShowsTheGamesPictureAndOneWithoutLeavesNoRoom) {
    engine::Screen::Resize(540, 960);
    Display display({.width = 540, .height = 960});
    UiRenderer renderer;
    ASSERT_TRUE(Start());
    const auto openUpdate = [] {
        TundrelPopupManager::Instance()
            .ShowPopup<ForceUpdatePopup>(popup_paths::ForceUpdate)
            ->Initialize(ForceUpdateConfig().content, "Update", "Contact Support", true);
    };
    openUpdate();
    Step(30);
    DrawInterfaceOver(display, renderer, Sky);
    BasePopup* popup = TundrelPopupManager::Instance().CurrentPopup();
    // CurrentPopup may return null, so the pointer is tested before the image is reached through
    // it.
    ASSERT_TRUE(popup && popup->gameImage);
    ASSERT_TRUE(popup->gameImage->Object().IsActiveInHierarchy());
    EXPECT_THAT(popup->gameImage->icon, testing::HasSubstr("TundrelUI/GameImages/forceupdategameimage"));
    const Rect picture = popup->gameImage->Object().Get<RectNode>()->ScreenRect();
    EXPECT_TRUE(popup->panel->ScreenRect().Contains(picture.Center()));
    // Its sky, drawn in the upper part of the picture, differs from the panel around it.
    const Image frame = display.ReadFrame();
    SavePng(frame, "/tmp/sdk_popup_game_image.png");
    // Rows count upwards here, so max.y is the top edge and the sample lies 12 pixels below it.
    // Were the image missing or transparent, the panel's colour would show through and the next
    // check would fail.
    const Color sky = frame.At(static_cast<int>(picture.Center().x), static_cast<int>(picture.max.y - 12));
    EXPECT_FALSE(ColorsNear(sky, KitStyle::Current().panel, 0.1f)) << sky.r << " " << sky.g << " " << sky.b;
    // Taken now, because popup is about to be pointed at the error notice.
    const float withPicture = popup->panel->ScreenRect().Size().y;

    // The error notice has no picture: its image is hidden and cleared, and its row closes up.
    TundrelPopupManager::Instance()
        .ShowPopup<ErrorPopup>(popup_paths::Error)
        ->Initialize("Something went wrong.", "OK", nullptr);
    Step(30);
    // Fetched again after the new popup is shown; the earlier pointer belongs to the update popup
    // and must not be used for these checks.
    popup = TundrelPopupManager::Instance().CurrentPopup();
    ASSERT_TRUE(popup && popup->gameImage);
    EXPECT_FALSE(popup->gameImage->Object().IsActiveSelf());
    EXPECT_TRUE(popup->gameImage->icon.empty());
    EXPECT_LT(popup->panel->ScreenRect().Size().y, withPicture - 100);
}

TEST_F(PublisherTest, ThePopupHostLogsTheHeightItConstrains) {
    engine::Screen::Resize(540, 960);
    ASSERT_TRUE(Start());
    // Has to come before the popup opens, since the height lines looked for below are written
    // while the first frames lay it out.
    TundrelLog::UpdateLogLevel(TundrelLogLevel::Debug);
    Screens[0].open();
    Step(2);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Popup exceeds max height - constraining")));
    // Without this the line from the terms popup would still be in the log and the last check
    // would fail whatever the short popup did.
    logLines.clear();
    // Entry 5, the offline notice, has two short lines of text and stays under the limit, so its
    // height is logged but not constrained.
    Screens[5].open();
    Step(2);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Popup height: ")));
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("exceeds max height"))));
}

// Needs no running SDK, so it is a plain TEST with its own display and folder. The pictures differ
// in size so that the result tells which file was loaded.
TEST(PopupGameImageLoaderTest, AnSvgOfThePopupsKindComesFirstThenAPicture) {
    Display display({.width = 32, .height = 32});
    TemporaryFolder folder;
    SavePng(Image(6, 4, White), folder.path / "aaa_tosgameimage.png");  // does not start with the key
    SavePng(Image(6, 4, White), folder.path / "tosgameimage_a.png");
    SavePng(Image(5, 3, White), folder.path / "networkofflinegameimage.png");
    SavePng(Image(7, 2, White), folder.path / "networkofflinegameimage_z.png");
    ReplaceFile(folder.path / "TosGameImage_b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2"/>)");
    ReplaceFile(folder.path / "gdprgameimage.txt", "not an image");

    // The key is matched without regard to case. The SVG wins although tosgameimage_a.png comes
    // before it by name, and it is returned as a path in icon.
    const auto terms = PopupGameImageLoader::LoadGameImageSprite("Tos", folder.path);
    ASSERT_TRUE(terms);
    EXPECT_EQ(Path(terms->icon).filename(), "TosGameImage_b.svg");
    // Spaces around the key are trimmed. A picture comes back as a sprite with an empty icon, the
    // other way round from an SVG; 5 by 3 means the file without a suffix was taken and not the 7
    // by 2 one ending in _z.
    const auto offline = PopupGameImageLoader::LoadGameImageSprite(" NetworkOffline ", folder.path);
    ASSERT_TRUE(offline && offline->sprite.texture);
    EXPECT_TRUE(offline->icon.empty());
    EXPECT_EQ(offline->sprite.size, Vec2(5, 3)) << "the first picture by name, whole";
    // The only file for this key is a .txt, which is not considered, and a key of nothing but
    // spaces matches no file.
    EXPECT_FALSE(PopupGameImageLoader::LoadGameImageSprite("Gdpr", folder.path));
    EXPECT_FALSE(PopupGameImageLoader::LoadGameImageSprite(" ", folder.path));
}

// Names each run after its entry, so a failure reads as .../tos or .../ccpa instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Popups, PopupScreensTest, testing::ValuesIn(Screens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
