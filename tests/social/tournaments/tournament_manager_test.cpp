/*
 * Tests the polling behind TournamentManager: when it asks for the lists, how a new list changes
 * the tournaments already handed out, and when it stops. The fixture sets the replies, starts the
 * manager and counts requests for the full list, and a test swaps that list between polls to play
 * the backend's next state. Poll timing follows from the remote configuration, which must be set
 * before Start, and from the server time inside each list.
 */
#include "support/social_test.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "social/tournaments/tournament_manager.h"

#include <fmt/format.h>

namespace test {
namespace {

using namespace social;
using TournamentManagerTest = SocialTest;

// Doubled braces are fmt's way to write a single one. The start is fixed at 900, before the server
// times of 1000 and 2000 used here, so a run has already begun.
std::string RunJson(int id, int schedule, std::int64_t end, int state = 1) {
    return fmt::format(R"({{"id":{},"schedule_id":{},"start_date":900,"end_date":{},"state":{}}})", id, schedule, end,
                       state);
}

// With no runs the join is empty and the list becomes "tournaments":[], which is still valid.
std::string List(std::int64_t serverTime, const std::vector<std::string>& runs) {
    return fmt::format(R"({{"server_time":{},"tournaments":[{}]}})", serverTime, fmt::join(runs, ","));
}

class TournamentPolls : public TournamentManagerTest {
protected:
    // Replaces the reply for later polls; a request already under way may still bring the old
    // list.
    void Offer(const std::string& list) { server.On("/tournament/all", Reply{.body = list}); }

    // The replies must stand before Init, which reports ready only after its first requests. The
    // assertion leaves just this helper, so a calling test goes on even when it fails.
    void Start(const std::string& list, const std::string& joined = R"({"tournaments":[]})",
               const std::string& results = R"({"tournaments":[]})") {
        Offer(list);
        server.On("/tournament/mine", Reply{.body = joined});
        server.On("/tournament/result", Reply{.body = results});
        server.On("/tournament/get_board", Reply{.body = R"({"board_players":[]})"});
        bool isReady = false;
        TournamentManager::Init([&] { isReady = true; });
        ASSERT_TRUE(AwaitRealWork([&] { return isReady; }));
    }

    std::size_t Polls() const { return server.Requests("/tournament/all").size(); }
};

TEST_F(TournamentPolls, PollAtOnceThenEveryIntervalAndFasterWhileARunEndsSoon) {
    publisher::RemoteConfig::GetInstance().Init(
        R"({"data":{"keys":["tournament_update_interval","tournament_ending_soon_update_interval"],"values":["3","1"]}})");
    // The run ends 4000 seconds after the server time, so the normal interval of 3 seconds
    // applies.
    Start(List(1000, {RunJson(4, 5, 5000)}));
    const double start = Time::Real();
    ASSERT_TRUE(AwaitRealWork([&] { return Polls() == 2; })) << "a second poll follows the first at once";
    EXPECT_TRUE(AwaitRealWork([&] { return Polls() == 3; }));
    EXPECT_NEAR(Time::Real() - start, 3, 0.3);

    struct Case {
        std::int64_t end;
        float interval;
    };
    // What counts is the end minus the server time of 1000. With 1, 2 or 3 seconds left the
    // interval is 1; with 4 left, or with 0 or -10, it goes back to 3. The order alternates so
    // that changes in both directions are seen.
    for (const Case test : {Case{1002, 1}, Case{1004, 3}, Case{1003, 1}, Case{1001, 1}, Case{1000, 3}, Case{990, 3}}) {
        Offer(List(1000, {RunJson(4, 5, test.end)}));
        const std::size_t before = Polls();
        ASSERT_TRUE(AwaitRealWork([&] { return Polls() > before; }));
        // The poll is counted when its request arrives, so the reply must still be taken in before
        // the interval is read.
        SettleTransfers();
        EXPECT_EQ(TournamentManager::Service().GetUpdateInterval(), test.interval) << "ending at " << test.end;
    }
}

TEST_F(TournamentPolls, ChangedRunsKeepTheirObjectsAndVanishedOnesComplete) {
    // The result list has id 8 twice, with schedules 1 and 3, and the later entry is the one found
    // below.
    Start(List(1000, {RunJson(4, 5, 5000), RunJson(6, 1, 5000)}),
          R"({"tournaments":[{"id":4,"schedule_id":5},{"tournament_id":6,"schedule_id":1}]})",
          R"({"tournaments":[{"id":8,"schedule_id":1,"state":2},{"id":8,"schedule_id":3,"state":2}]})");
    const auto first = TournamentManager::GetTournamentById(4);
    const auto vanishing = TournamentManager::GetTournamentById(6);
    ASSERT_TRUE(first && vanishing);
    EXPECT_TRUE(first->HasJoined && vanishing->HasJoined) << "either name of the tournament id counts";
    EXPECT_EQ(TournamentManager::GetTournamentResultById(8)->TournamentData.scheduleID, 3);

    int updates = 0;
    TournamentManager::OnTournamentsUpdated().Subscribe(this, [&] { ++updates; });
    server.On("/tournament/mine", Reply{.body = R"({"tournaments":[]})"});
    // Tournament 4 comes back with schedule 9 in place of 5, and tournament 6 is missing.
    Offer(List(2000, {RunJson(4, 9, 7000)}));
    // The limit is longer than the usual 30 seconds between polls, as no interval is configured
    // here.
    ASSERT_TRUE(AwaitRealWork([&] { return updates > 0; }, 35));
    // Compares pointers: the object is updated in place, so a caller that kept it sees the new
    // run.
    EXPECT_EQ(TournamentManager::GetTournamentById(4), first);
    EXPECT_FALSE(first->HasJoined) << "a new run of the tournament";
    EXPECT_EQ(first->EndTime(), 7000);
    // An object that a caller still holds is marked as completed, although a lookup by its id no
    // longer finds it.
    EXPECT_EQ(vanishing->TournamentData.tournamentState, TournamentState::Completed);
    EXPECT_EQ(TournamentManager::GetTournamentById(6), nullptr);

    const std::int64_t serverTime = TournamentManager::GetServerTime();
    EXPECT_GE(serverTime, 2000);
    StepSeconds(10.7);  // no poll meanwhile: the next is 30 seconds away
    // Between polls the server time runs on by itself. The tolerance of 1 allows for its whole
    // seconds: 10 or 11 for a wait of 10.7.
    EXPECT_NEAR(TournamentManager::GetServerTime() - serverTime, 10.7, 1);
}

TEST_F(TournamentPolls, AnIntervalOfZeroOrLessStillWaitsAFrame) {
    publisher::RemoteConfig::GetInstance().Init(R"({"data":{"keys":["tournament_update_interval"],"values":["-1"]}})");
    Start(List(1000, {}));
    const std::size_t before = Polls();
    const std::int64_t firstFrame = Time::Frame();
    // The condition is never met, so this just lets frames pass until the limit is reached.
    EXPECT_FALSE(AwaitRealWork([] { return false; }, 1));
    const std::size_t polls = Polls() - before;
    EXPECT_GT(polls, 10u) << "the polls go on";
    // The extra one allows for a poll within the frame where counting began.
    EXPECT_LE(polls, static_cast<std::size_t>(Time::Frame() - firstFrame + 1)) << "one poll a frame at the most";
    publisher::TundrelCore::Instance()->Object().Destroy();  // the polls end with the SDK's core
    // The destruction needs a frame to take effect, so one is run before the test ends.
    Step();
}

// Init is not called here, so there is no list yet; the lookups must give null and not fail.
TEST_F(TournamentManagerTest, LookupsBeforeTheFirstPollLogAndGiveNothing) {
    EXPECT_EQ(TournamentManager::GetTournaments(), nullptr);
    EXPECT_EQ(TournamentManager::GetTournamentById(4), nullptr);
}

}  // namespace
}  // namespace test
