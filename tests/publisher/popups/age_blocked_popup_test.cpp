/*
 * Opens the age-blocked popup with different legal addresses and drives it through its pressable
 * buttons. Open shows and fills the popup and lets thirty frames pass; the tests then read the
 * button names, or tap them and look at what the native side was asked to show and whether a quit
 * was requested.
 */
#include "publisher/popups/age_blocked_popup.h"

#include "engine/core/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/interface.h"
#include "platform/local/local_native_controller.h"
#include "publisher/popups/popup_manager.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;

/// The age-blocked notice, opened through the popup host on a phone-sized screen.
class AgeBlockedPopupTest : public PublisherTest {
protected:
    AgeBlockedPopupTest() { Screen::Resize(540, 960); }

    // ASSERT_NE needs a function that returns void, and a failure leaves only Open, not the test
    // that called it.
    void Open(const std::string& tosUrl, const std::string& ppUrl) {
        auto* popup = TundrelPopupManager::Instance().ShowPopup<AgeBlockedPopup>(popup_paths::AgeBlocked);
        ASSERT_NE(popup, nullptr);
        popup->Initialize(tosUrl, ppUrl);
        Step(30);
    }

    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const PressableButton& button : Interface::PressableButtons()) names.push_back(button.name);
        return names;
    }
};

TEST_F(AgeBlockedPopupTest, OnlyTheLegalPagesWithAnAddressAreOffered) {
    ASSERT_TRUE(Start());
    const struct Case {
        const char* tosUrl;
        const char* ppUrl;
        std::vector<std::string> buttons;
    } cases[] = {
        {"https://e.com/t", "https://e.com/p", {"dialog_action", "popup_terms", "popup_privacy"}},
        {"https://e.com/t", "", {"dialog_action", "popup_terms"}},
        {"", "https://e.com/p", {"dialog_action", "popup_privacy"}},
        {"", "", {"dialog_action"}},
    };
    // No popup is closed between cases. The lists are compared whole and in order, so a button
    // left over from the case before, such as popup_privacy in the last one, would fail the test.
    for (const Case& c : cases) {
        Open(c.tosUrl, c.ppUrl);
        EXPECT_EQ(ButtonNames(), c.buttons) << "terms " << c.tosUrl << ", privacy " << c.ppUrl;
    }
}

TEST_F(AgeBlockedPopupTest, ThePagesOpenAndOkQuitsTheGame) {
    ASSERT_TRUE(Start());
    Open("https://e.com/t", "https://e.com/p");
    ASSERT_TRUE(TapButton("popup_terms"));
    ASSERT_FALSE(Native().Shown().empty());
    EXPECT_EQ(Native().Shown().back().texts[0], "https://e.com/t");
    ASSERT_TRUE(TapButton("popup_privacy"));
    EXPECT_EQ(Native().Shown().back().texts[0], "https://e.com/p");
    EXPECT_FALSE(FrameLoop::IsQuitRequested()) << "reading the pages ends nothing";
    ASSERT_TRUE(TapButton("dialog_action"));
    EXPECT_TRUE(FrameLoop::IsQuitRequested());
}

}  // namespace
}  // namespace test
