#include "engine/core/time.h"
#include "support/publisher_driver_test.h"

#include <chrono>

namespace test {
namespace {

constexpr std::string_view Title = "Allow Tallyball to send you notifications?";

/// The phone's request to send notifications, as a player meets it on the way into the game.
class NotificationPermissionTest : public PublisherDriverTest {
protected:
    ~NotificationPermissionTest() override { Time::SetUtcSource(nullptr); }

    /// From now on the clock reads that many hours later than the wall clock.
    static void MoveClockOn(int hours) {
        Time::SetUtcSource([hours] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch() + std::chrono::hours(hours))
                .count();
        });
    }

    /// A first session, played up to the first touch and left.
    void Install() const {
        auto driver = StartToFirstTouch();
        EXPECT_FALSE(IsAsked(driver->State())) << "a new player is not asked on the first day";
        Run(*driver, "quit");
    }

    static bool IsAsked(const Json& state) {
        return std::ranges::find(state["texts"], Json(Title)) != state["texts"].end();
    }

    /// Starts a session and steps until the request shows or the game waits for the first touch without it.
    std::unique_ptr<playtest::Driver> StartUntilAskedOrPlayable(Json& state) const {
        auto driver = Start();
        state = StepUntil(
            *driver,
            [](const Json& s) { return IsAsked(s) || (s["game_state"] == "Init" && !s["loading"].get<bool>()); },
            60 * 15);
        return driver;
    }

    /// The answers that reached the backend, in order.
    std::vector<std::string> PermissionReports() const {
        std::vector<std::string> answers;
        for (const auto& [name, parameters] :
             Events([](std::string_view type) { return type == "push_notification_permission"; }))
            answers.push_back(parameters["status"]);
        return answers;
    }

    /// Presses the answer and checks that the dialog is gone and the game can be played.
    void Answer(playtest::Driver& driver, std::string_view button, std::string_view reported) const {
        Run(driver, fmt::format("tap {}", button));
        const Json state = StepToFirstTouch(driver);
        EXPECT_FALSE(IsAsked(state));
        EXPECT_TRUE(HasButton(state, "settings")) << "the game takes touches again: " << DumpJson(state);
        StepInRealTime(driver, [&](const Json&) { return !PermissionReports().empty(); }, 20);
        EXPECT_EQ(PermissionReports(), std::vector<std::string>{std::string(reported)});
    }

    /// A later session: nothing is asked again.
    void ExpectNotAskedAgain() const {
        Json state;
        auto driver = StartUntilAskedOrPlayable(state);
        EXPECT_FALSE(IsAsked(state)) << "a phone asks once";
        EXPECT_FALSE(HasButton(state, "dialog_close"));
        EXPECT_TRUE(HasButton(state, "settings"));
        Run(*driver, "quit");
    }
};

TEST_F(NotificationPermissionTest, ADayAfterInstallThePhoneAsksOnceWithItsOwnTextsAndRemembersTheAnswer) {
    Install();
    MoveClockOn(25);
    {
        Json state;
        auto driver = StartUntilAskedOrPlayable(state);
        ASSERT_TRUE(IsAsked(state)) << DumpJson(state);
        EXPECT_EQ(ButtonText(state, "accept"), "ALLOW");
        EXPECT_EQ(ButtonText(state, "decline"), "DON'T ALLOW");
        EXPECT_FALSE(HasButton(state, "dialog_close"));
        EXPECT_FALSE(HasButton(state, "settings")) << "the request covers the game until it is answered";
        Answer(*driver, "decline", "denied");
        Run(*driver, "quit");
    }
    MoveClockOn(50);
    ExpectNotAskedAgain();
}

TEST_F(NotificationPermissionTest, ADamagedInstallTimeAsksOnceAtTheNextStartWithItsOwnTexts) {
    Install();
    ReplaceFile(folder.path / "TUNDREL_FIRST_OPEN_TIME", "17x9");
    {
        Json state;
        auto driver = StartUntilAskedOrPlayable(state);
        ASSERT_TRUE(IsAsked(state)) << "a damaged install time counts as long ago: " << DumpJson(state);
        EXPECT_EQ(ButtonText(state, "accept"), "ALLOW");
        Answer(*driver, "accept", "granted");
        Run(*driver, "quit");
    }
    ExpectNotAskedAgain();
}

}  // namespace
}  // namespace test
