/*
 * Runs the game against a publisher backend and a studio server on loopback and checks both sides:
 * the configuration the game takes from the open reply, and the reports the servers receive. Each
 * test sets the backend's replies, starts the game, plays through driver commands, and reads the
 * servers' request logs. Those logs outlive a single run of the game, so a test that restarts it
 * compares counts from before and after. Quitting matters to the order of steps, because it
 * flushes the queued reports. Retry delays run on the wall clock, so tests that wait for them step
 * in real time.
 */
#include "engine/core/files.h"
#include "publisher/studio/halvex_event_tracker.h"
#include "support/driver_test.h"
#include "support/loopback_server.h"
#include "support/publisher_backend.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace test {
namespace {

constexpr const char* GameId = "e2e-game";
// Handed to the settings file and to the backend alike; signatures are checked against it, and a
// mismatch would show in RefusedCount.
constexpr const char* GameSecret = "9a8145fd5ae68f019b620081186a950ad4e71e01f95afbb7183c051abe2a707b";
constexpr const char* SpeedKey = "v0_player_start_move_speed";

/// The game against the publisher's and the studio's backends on loopback, named in a real settings file.
class BackendTest : public DriverTest {
protected:
    BackendTest() {
        studio.On("POST", std::string(publisher::HalvexInGameEventManager::EventPath), Reply{.body = "{}"});
        // Lies beside the test's folder because one test empties that folder between two runs, and
        // the second still needs this file.
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        const Json settings = {{"game_id", GameId},
                               {"game_secret", GameSecret},
                               {"hosts", {{"api", backend.Url()}, {"studio", studio.Url()}}},
                               {"studio", {{"app_id", "e2e-studio"}, {"auth_key", "ZTZqWcC4zYFlhe=="}}}};
        ReplaceFile(settingsFile, DumpJson(settings));
    }
    ~BackendTest() override { std::filesystem::remove(settingsFile); }

    /// An open reply whose configuration sets the ball's speed; `isBatchRetry` switches the queue to batches.
    static Reply OpenReply(std::string_view speed, bool isBatchRetry = false) {
        // Doubled braces are literal ones to fmt. A speed of "22" gives keys holding the speed key
        // and values holding "22", paired by position, and the whole text goes into the reply as a
        // string.
        const std::string config =
            fmt::format(R"({{"tag":"e2e","data":{{"keys":["{}"],"values":["{}"]}}}})", SpeedKey, speed);
        return Reply{.body = DumpJson(Json{{"user_id", "player-1"},
                                           {"remote_config_json", config},
                                           {"internal_config", {{"request_logic_enabled", isBatchRetry}}}})};
    }

    /// The types of the level reports that reached the publisher, in order of arrival.
    std::vector<std::string> PublisherLevelReports() const {
        std::vector<std::string> types;
        // Refused attempts are in this log too, so a report that is sent again appears again.
        // Bodies that are not JSON objects are passed over.
        for (const SignedRequest& request : backend.Signed("/v3/event"))
            if (request.body.is_object() && request.body["type"].get<std::string>().starts_with("level_"))
                types.push_back(request.body["type"]);
        return types;
    }

    /// The names of the one-time events that reached the studio, in order of arrival.
    std::vector<std::string> StudioLevelReports() const {
        std::vector<std::string> names;
        for (const Received& request : studio.Requests()) {
            if (request.path != publisher::HalvexInGameEventManager::EventPath) continue;
            // The settings file's auth_key has to arrive unchanged after "Basic ".
            EXPECT_EQ(request.Header("Authorization"), "Basic ZTZqWcC4zYFlhe==");
            const Json batch = ParseJson(request.body);
            // Each event is a string whose name ends at the first '#'. One without a '#' is kept
            // whole, because find then gives npos and substr takes everything.
            for (const Json& event : batch["OneTimeEvents"])
                names.push_back(event.get<std::string>().substr(0, event.get<std::string>().find('#')));
        }
        return names;
    }

    /// Plays the level with the ball left in the middle until it dies, then presses the fail panel's button.
    static void LoseTheLevel(playtest::Driver& driver) {
        // One touch and release starts the level; after that nothing steers the ball.
        Run(driver, "down 270 700");
        Run(driver, "up");
        // The ball may be missing from the state, so it is tested for being an object before its
        // "dead" is read.
        const Json state =
            StepUntil(driver, [](const Json& s) { return s["ball"].is_object() && s["ball"]["dead"]; }, 60 * 60);
        ASSERT_TRUE(state["ball"]["dead"].get<bool>()) << DumpJson(state);
        StepUntil(driver, [](const Json& s) { return HasButton(s, "restart"); }, 60 * 5);
        Run(driver, "tap restart");
    }

    PublisherBackend backend{GameId, GameSecret};
    LoopbackServer studio;
};

TEST_F(BackendTest, EveryKindOfOpenReplyReachesTheGameWithTheRightConfiguration) {
    // This good reply has to come first: the cases further down check that its speed is kept when
    // later replies bring none.
    backend.On("/v3/open", OpenReply("22"));
    {
        auto driver = Start();
        Json state = StepToFirstTouch(*driver);
        ASSERT_EQ(state["scene"], "GameScene");
        EXPECT_EQ(state["ball"]["speed"], 22.0) << "the backend's ball speed, where the game's own is 16";
        Run(*driver, "down 270 700");
        Run(*driver, "step 60");
        Run(*driver, "up");
        state = driver->State();
        EXPECT_EQ(state["game_state"], "InGame");
        EXPECT_EQ(state["ball"]["speed"], 22.0);
        Run(*driver, "quit");
    }
    struct Case {
        const char* name;
        Reply reply;
    };
    // The hanging reply carries a speed of 40, so taking 22 from the last good reply cannot be
    // confused with taking this one.
    const Case later[] = {
        {"not modified", {.status = 204}},
        {"server error", {.status = 500, .body = "{\"error\":\"down\"}"}},
        {"hanging", {.body = OpenReply("40").body, .delaySeconds = 60}},
    };
    for (const Case& test : later) {
        SCOPED_TRACE(test.name);
        backend.On("/v3/open", test.reply);
        // The log still holds the opens of earlier runs, so the check is for exactly one more.
        const std::size_t opensBefore = backend.Signed("/v3/open").size();
        auto driver = Start();
        // A reply that never comes is given up after ten seconds of game time.
        const Json state = StepToFirstTouch(*driver, 60 * 25);
        ASSERT_EQ(state["game_state"], "Init") << DumpJson(state);
        EXPECT_EQ(state["ball"]["speed"], 22.0) << "the configuration of the last good reply";
        EXPECT_EQ(backend.Signed("/v3/open").size(), opensBefore + 1);
        EXPECT_EQ(state["errors"], 0);
        Run(*driver, "quit");
    }
    EXPECT_EQ(backend.RefusedCount(), 0);
}

TEST_F(BackendTest, AFailAndAWinArriveOnceInOrderAndSignedAtThePublisherAndTheStudio) {
    // Saved before the start, so the game opens on this level.
    SavePlayer(3, 0, 2);  // the third level, where a ball left in the middle meets a bigger one
    auto driver = Start();
    ASSERT_EQ(StepToFirstTouch(*driver)["level"], 3);
    LoseTheLevel(*driver);
    StepToFirstTouch(*driver, 60 * 5);
    Run(*driver, "auto on");
    const Json state = StepUntil(*driver, [](const Json& s) { return s["level"] == 4; }, 60 * 90);
    ASSERT_EQ(state["level"], 4) << DumpJson(state);
    // By now the state says level 4, while the win that is checked below belongs to level 3.
    Run(*driver, "auto off");
    // Quitting flushes what is still queued, so both backends have all of it now.
    Run(*driver, "quit");

    // The lost level is started again after the fail panel, hence two starts.
    const std::vector<std::string> expected = {"level_started", "level_failed", "level_started", "level_completed"};
    EXPECT_EQ(PublisherLevelReports(), expected);
    EXPECT_EQ(StudioLevelReports(), expected);
    for (const SignedRequest& request : backend.Signed("/v3/event"))
        if (request.body.is_object() && request.body["type"] == "level_completed") EXPECT_EQ(request.body["level"], 3);
    EXPECT_EQ(backend.RefusedCount(), 0);
}

TEST_F(BackendTest, ReportsMadeWhileTheBackendIsDownArriveAfterAQuitAndARestart) {
    backend.On("/v3/event", Reply{.status = 503, .body = "{\"error\":\"maintenance\"}"});
    {
        auto driver = Start();
        StepToFirstTouch(*driver);
        Run(*driver, "down 270 700");
        Run(*driver, "step 120");
        Run(*driver, "up");
        Run(*driver, "quit");
    }
    // The refused attempt counts as one arrival. The run is stepped quickly and quits before a
    // retry falls due.
    ASSERT_EQ(PublisherLevelReports(), std::vector<std::string>{"level_started"}) << "tried once, and refused";

    // The backend is healthy again before the restart, so the kept report can be accepted on its
    // next try.
    backend.On("/v3/event", Reply{.body = "{}"});
    auto driver = Start();
    // This run stops at the first touch and starts no level, so a second level_started can only be
    // the one kept from the last run.
    StepToFirstTouch(*driver);
    // The kept report waits out its retry delay on the wall clock.
    StepInRealTime(*driver, [&](const Json&) { return PublisherLevelReports().size() >= 2; }, 15);
    Run(*driver, "quit");
    const auto retried = std::ranges::count_if(backend.Signed("/v3/event"), [](const SignedRequest& request) {
        return request.body.is_object() && request.body["type"] == "level_started" && request.envelope["is_fail"];
    });
    EXPECT_EQ(retried, 1) << "the report kept from the last run arrives once, marked as a retry";
    EXPECT_EQ(backend.RefusedCount(), 0);
}

TEST_F(BackendTest, ARefusedReportIsRetriedAfterTwoThenFourSecondsInBothModes) {
    for (const bool isBatchRetry : {false, true}) {
        SCOPED_TRACE(isBatchRetry ? "in batches" : "one by one");
        using Clock = std::chrono::steady_clock;
        // Guards the attempts, which the backend's handler adds to while the test reads them
        // between frames.
        std::mutex mutex;
        std::vector<Clock::time_point> attempts;
        backend.On("/v3/open", OpenReply("16", isBatchRetry));
        backend.On("/v3/event", [&](const SignedRequest& request) {
            if (request.body.is_object() && request.body["type"] == "level_started") {
                const std::scoped_lock lock(mutex);
                attempts.push_back(Clock::now());
            }
            // Refuses everything, so the report stays queued and its retries go on.
            return Reply{.status = 503, .body = "{}"};
        });
        auto driver = Start();
        StepToFirstTouch(*driver);
        Run(*driver, "down 270 700");
        // Three attempts need at least 2 + 4 = 6 seconds of real time, well inside the limit of
        // 20.
        StepInRealTime(
            *driver,
            [&](const Json&) {
                const std::scoped_lock lock(mutex);
                return attempts.size() >= 3;
            },
            20);
        Run(*driver, "up");
        Run(*driver, "quit");
        // Replaces the handler, which refers to the mutex and the list, before both end with this
        // turn of the loop.
        backend.On("/v3/event", Reply{.body = "{}"});
        const std::scoped_lock lock(mutex);
        // Fatal on purpose: the next lines index up to the third attempt.
        ASSERT_GE(attempts.size(), 3u);
        // Attempts at 0, 2.1 and 6.2 seconds pass, with gaps of 2.1 and 4.1. Only lower bounds are
        // checked, so a slow machine does not fail the test.
        EXPECT_GE(attempts[1] - attempts[0], std::chrono::seconds(2)) << "after the first refusal";
        EXPECT_GE(attempts[2] - attempts[1], std::chrono::seconds(4)) << "the wait doubles";
        // Clears what the game kept in its folder, including reports still waiting, so the batch
        // mode starts from nothing.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
    }
}

}  // namespace
}  // namespace test
