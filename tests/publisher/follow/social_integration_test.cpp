/*
 * Sets up the follow-us popup through the remote configuration, shows it in a running game and
 * checks its buttons, colours, text and rewards. The configuration is stored before the start,
 * then the popup is shown and the frame loop is stepped until its buttons are there. Rewards
 * depend on a later event: a tap opens the address, and the grant comes when the game regains
 * focus. A stored flag for each rewarded platform keeps a further visit from being rewarded.
 */
#include "publisher/follow/social_integration.h"
#include "publisher/follow/social_popup.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"

#include "engine/core/screen.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/local/local_native_controller.h"
#include "publisher/core/remote_config.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;

TEST(SocialRewardText, NamesTheLargestRewardAndSaysUpToWhenTheyDiffer) {
    // Builds entries that differ in nothing but the reward, since the text is to depend on that
    // alone.
    const auto buttons = [](std::vector<int> rewards) {
        std::vector<SocialButtonData> list;
        list.reserve(rewards.size());
        for (int reward : rewards) list.push_back({"instagram", "https://e.com", true, reward});
        return list;
    };
    // The largest reward is 50 and one entry gives 0, so the rewards differ and the text says "up
    // to".
    EXPECT_EQ(TundrelSocialIntegration::ContentFor(buttons({50, 50, 0})),
              "Follow us for updates, giveaways, and up to 50 coins just for hopping on board.");
    EXPECT_EQ(TundrelSocialIntegration::ContentFor(buttons({50, 50})),
              "Follow us for updates, giveaways, and 50 coins just for hopping on board.");
    // With no reward above zero, as with an empty list, the text does not mention coins.
    EXPECT_EQ(TundrelSocialIntegration::ContentFor(buttons({-5, 0})), "Follow us for updates and giveaways.");
    EXPECT_EQ(TundrelSocialIntegration::ContentFor({}), "Follow us for updates and giveaways.");
}

/// The follow-us popup with five platforms configured, of which an inactive one, one without an address and one
/// that is no platform are not shown.
class SocialPopupTest : public PublisherTest {
protected:
    SocialPopupTest() { Screen::Resize(540, 960); }

    /// With a remote popup style when one is given.
    void Configure(const std::string& style = "") {
        // Four entries are usable: instagram, facebook, tiktok and reddit, with names read
        // regardless of case. The unusable ones carry rewards too: the 99 of the entry without an
        // address would change the popup's text if it were counted.
        const Json buttons = {
            {{"name", "Instagram"}, {"url", "https://e.com/i"}, {"active", true}, {"reward", 50}},
            {{"name", "facebook"}, {"url", "https://e.com/f"}, {"active", true}, {"reward", 30}},
            {{"name", "tiktok"}, {"url", "https://e.com/t"}, {"active", true}, {"reward", 0}},
            {{"name", "reddit"}, {"url", "https://e.com/r"}, {"active", true}, {"reward", 20}},
            {{"name", "instagram"}, {"url", ""}, {"active", true}, {"reward", 99}},
            {{"name", "myspace"}, {"url", "https://e.com/m"}, {"active", true}, {"reward", 10}},
            {{"name", "tiktok"}, {"url", "https://e.com/t2"}, {"active", false}, {"reward", 10}},
        };
        Json keys = {std::string(TundrelSocialIntegration::ConfigKey)};
        // Configuration values are texts, so the button list is turned into JSON text first and
        // then placed inside the outer JSON.
        Json values = {DumpJson({{"buttons", buttons}})};
        if (!style.empty()) {
            keys.push_back(std::string(PopupUIStyleConfig::RemoteConfigKey));
            values.push_back(style);
        }
        RemoteConfig::GetInstance().Init(ToJsonText(Json{{"data", {{"keys", keys}, {"values", values}}}}));
    }

    // Leaves the game and comes back. The step between the two changes lets the loop run a frame
    // without focus, so that the return is seen as one.
    void ReturnToTheGame() {
        FrameLoop::SetFocus(false);
        Step();
        FrameLoop::SetFocus(true);
        Step();
    }

    // The order is that of the interface's own list, which lets a test check the arrangement as
    // well as the names.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }
};

TEST_F(SocialPopupTest, ShowsTheUsablePlatformsTwoOnTopAndTheRestBelow) {
    Configure();
    ASSERT_TRUE(Start());
    TundrelSocialIntegration::ShowSocialPopup();
    // The popup is not complete at once; its buttons are looked at after some frames.
    Step(20);
    // The usable entries keep their configured order, and the close button comes last.
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("social_instagram", "social_facebook", "social_tiktok",
                                                    "social_reddit", "popup_close"));
    // The cast gives null when another popup is showing, and the assertion then ends the test
    // before the pointer is used.
    auto* popup = dynamic_cast<SocialPopup*>(TundrelPopupManager::Instance().CurrentPopup());
    ASSERT_NE(popup, nullptr);
    // The rewards shown are 50, 30, 0 and 20, so the text names 50 with "up to".
    EXPECT_EQ(popup->contentText->text,
              "Follow us for updates, giveaways, and up to 50 coins just for hopping on board.");
    for (const char* name : {"social_tiktok", "social_reddit"}) {
        // The first two platforms stand on top; from the third on they must be inside the bottom
        // container.
        const auto* item = popup->_bottomContainer->Find(name);
        EXPECT_NE(item, nullptr) << name;
    }
    const std::pair<const char*, const char*> logos[] = {{"social_instagram", "icons/platform_photos.svg"},
                                                         {"social_facebook", "icons/platform_friends.svg"},
                                                         {"social_tiktok", "icons/platform_clips.svg"},
                                                         {"social_reddit", "icons/platform_forum.svg"}};
    for (const auto& [name, logo] : logos) {
        const GameObject* button = popup->Object().Find(name);
        ASSERT_NE(button, nullptr) << name;
        const auto* item = button->Get<SocialButtonItem>();
        // The logo is checked before its icon is read, because a button without one would
        // otherwise be dereferenced.
        ASSERT_TRUE(item && item->_logo) << name;
        EXPECT_EQ(item->_logo->icon, logo) << name;
        EXPECT_TRUE(item->_logo->Object().IsActiveSelf()) << name;
    }
    EXPECT_FALSE(TundrelSocialIntegration::IsSocialEnabled(SocialMediaType::Unknown));
    EXPECT_EQ(TundrelSocialIntegration::GetReward(SocialMediaType::TikTok), 0) << "the first active entry counts";
}

TEST_F(SocialPopupTest, TheStylesPrimaryColourPaintsEveryPlatformButton) {
    // The style is grouped by popup, so the colour sits under the "Social" entry.
    Configure(R"({"Social":{"buttonPrimary":"#FF8800"}})");
    ASSERT_TRUE(Start());
    TundrelSocialIntegration::ShowSocialPopup();
    Step(20);
    auto* popup = dynamic_cast<SocialPopup*>(TundrelPopupManager::Instance().CurrentPopup());
    ASSERT_NE(popup, nullptr);
    Color primary;
    // Makes sure that the popup took the colour from the style, so a failure below points to the
    // buttons and not to the reading of the style.
    ASSERT_TRUE(popup->TryGetPrimaryButtonColor(primary));
    for (const char* name : {"social_instagram", "social_facebook", "social_tiktok", "social_reddit"}) {
        const GameObject* button = popup->Object().Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->Get<SocialButtonItem>()->_buttonBackground->color, Color::Hex(0xFF8800)) << name;
    }
}

TEST_F(SocialPopupTest, AVisitIsRewardedOnceWhenTheGameComesBack) {
    Configure();
    ASSERT_TRUE(Start());
    std::vector<SocialMediaType> granted;
    TundrelSocialIntegration::OnSocialPopupRewardGrant().Subscribe(
        this, [&](SocialMediaType platform) { granted.push_back(platform); });
    // A return to the game before any tap must grant nothing, which shows that focus alone is not
    // enough.
    ReturnToTheGame();
    EXPECT_TRUE(granted.empty()) << "no visit, no reward";

    TundrelSocialIntegration::ShowSocialPopup();
    Step(20);
    ASSERT_TRUE(TapButton("social_facebook"));
    // Two taps before the return count as one visit, and the second return below finds nothing
    // left to grant.
    ASSERT_TRUE(TapButton("social_facebook"));
    ASSERT_FALSE(Native().Shown().empty());
    EXPECT_EQ(Native().Shown().back().kind, "url");
    EXPECT_EQ(Native().Shown().back().texts[0], "https://e.com/f");
    ReturnToTheGame();
    ReturnToTheGame();
    EXPECT_EQ(granted, std::vector<SocialMediaType>{SocialMediaType::Facebook});
    // The flag is kept in the stored settings under the platform's name.
    EXPECT_EQ(StoredSettings::GetInt("social_reward_Facebook"), 1);

    // Goes through the click itself without the popup; the flag set above must stop the reward on
    // this route too.
    TundrelSocialIntegration::SocialButtonClick(SocialMediaType::Facebook);
    ReturnToTheGame();
    EXPECT_EQ(granted.size(), 1u) << "the reward is for the first visit alone";
}

}  // namespace
}  // namespace test
