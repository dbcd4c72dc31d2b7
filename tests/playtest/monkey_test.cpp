#include "playtest/monkey.h"

#include "engine/ui/selectable.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "support/driver_test.h"

namespace test {
namespace {

/// An error notice over the game scene waiting for the first touch. It covers the game, and its OK button is its only
/// way out.
class MonkeyTest : public DriverTest {
protected:
    /// The notice shown; with its OK button switched off, OK is still there to press but does nothing.
    std::unique_ptr<playtest::Driver> StartOnNotice(bool isOkSwitchedOff) const {
        auto driver = StartToFirstTouch();
        auto* notice =
            publisher::TundrelPopupManager::Instance().ShowPopup<publisher::ErrorPopup>(publisher::popup_paths::Error);
        EXPECT_NE(notice, nullptr);
        if (!notice) return driver;
        notice->Initialize("Something went wrong.", "OK", {});
        if (isOkSwitchedOff) notice->okButton->OnClick.Clear();
        Run(*driver, "step 30");
        EXPECT_EQ(driver->State()["buttons"].size(), 1u) << "the notice hides the game's own buttons";
        EXPECT_TRUE(HasButton(driver->State(), "dialog_close"));
        return driver;
    }

    static constexpr std::string_view Notice = "GameScene Init ad:none [dialog_close]";
};

TEST_F(MonkeyTest, AScreenThatRandomPlayCannotLeaveIsReportedByNameOnceItsPatienceRunsOut) {
    auto driver = StartOnNotice(true);
    const playtest::Monkey::Report report =
        playtest::Monkey(*driver, 7, 540, 960).Play(playtest::Monkey::PatientSeconds * 60 + 600);
    EXPECT_EQ(report.fault,
              fmt::format("no way out after {} s of frames: {}", playtest::Monkey::PatientSeconds, Notice));
    EXPECT_GT(report.taps, 1);
    EXPECT_EQ(report.screensSeen, 1);
    EXPECT_EQ(report.screensLeft, 0);
    EXPECT_TRUE(HasButton(driver->State(), "dialog_close")) << "the notice is still up";
}

TEST_F(MonkeyTest, TheLastScreenIsTriedEveryWayOutAndIsLeftWhenOneLeadsOn) {
    for (const bool isOkSwitchedOff : {false, true}) {
        SCOPED_TRACE(isOkSwitchedOff ? "OK switched off" : "OK closes");
        auto driver = StartOnNotice(isOkSwitchedOff);
        // No play at all: only the closing check, on the notice.
        const playtest::Monkey::Report report = playtest::Monkey(*driver, 7, 540, 960).Play(0);
        EXPECT_EQ(report.screensSeen, 1);
        if (isOkSwitchedOff) {
            EXPECT_EQ(report.fault, fmt::format("nothing leads away from the last screen: {}", Notice));
            EXPECT_EQ(report.screensLeft, 0);
        } else {
            EXPECT_EQ(report.fault, "");
            EXPECT_EQ(report.screensLeft, 1);
            EXPECT_FALSE(HasButton(driver->State(), "dialog_close")) << "OK closed the notice";
        }
    }
}

}  // namespace
}  // namespace test
