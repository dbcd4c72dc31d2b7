/*
 * Follows scores that could not be delivered from the moment they are stored until they arrive in
 * a batch. A score first goes out alone; if that fails it is kept in TournamentDataStore, and a
 * later sync sends the kept ones to the batch path. The tests check that each score arrives once
 * and in order, across a restart and during slow replies, and that an ended run drops its scores.
 * Delivered gathers what the server saw.
 */
#include "support/social_test.h"

#include "engine/core/stored_settings.h"
#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "social/tournaments/tournament_data_store.h"
#include "social/tournaments/tournament_manager.h"

#include <unistd.h>

namespace test {
namespace {

using namespace social;
using OfflineScoresTest = SocialTest;

// Server time 1000 lies well inside the run's 0 to 999999, so the run does not end during the
// test.
constexpr std::string_view RunningList =
    R"({"server_time":1000,"tournaments":[{"id":4,"schedule_id":5,"start_date":0,"end_date":999999,"state":1}]})";

/// The scores of every batch that reached the backend, in order of arrival.
std::vector<int> Delivered(const SocialServer& server) {
    // Flattens the batches, so a test does not depend on how the scores were grouped: [10, 20]
    // then [30] gives 10, 20, 30. A score sent twice would show up twice.
    std::vector<int> scores;
    for (const Received& request : server.Requests("/tournament/scores")) {
        const Json body = engine::ParseJson(request.body);
        for (const Json& score : body["player_scores"]) {
            EXPECT_EQ(score["online"], false);
            scores.push_back(score["score"].get<int>());
        }
    }
    return scores;
}

// Built by hand as already joined, so scores can be added with no poll or join request first.
std::shared_ptr<Tournament> JoinedRun() {
    auto tournament = std::make_shared<Tournament>(TournamentData{
        .tournamentID = 4, .scheduleID = 5, .endDateUnix = 999999, .tournamentState = TournamentState::Running});
    tournament->HasJoined = true;
    return tournament;
}

TEST_F(OfflineScoresTest, ScoresKeptOfflineSurviveARestartAndArriveOnceInOrder) {
    // The first run of the game cannot reach the backend; this process starts afterwards on the same data folder.
    EXPECT_EXIT(
        {
            const RefusingPort offline;
            platform::Settings settings = platform::Settings::Current();
            settings.hosts.social = offline.Url();
            platform::Settings::Use(settings);
            const auto tournament = JoinedRun();
            for (const int score : {10, 20, 30}) {
                // The port refuses the connection, yet adding must report success, because the
                // score is kept for later.
                Outcome added;
                tournament->AddScore(score, added.Success(), added.Error());
                // This runs in the child process, whose failed expectations would not reach the
                // parent. The exit code carries the result: 1 for a score that was not accepted.
                if (!AwaitRealWork([&] { return added.IsDone(); }) || added.successes != 1) _exit(1);
            }
            StoredSettings::Flush();
            _exit(0);
        },
        testing::ExitedWithCode(0), "");

    server.On("/tournament/scores", Reply{.body = R"({"added_score":60})"});
    TournamentRepository repository;
    repository.SyncOfflineScores(4, 5);
    // The index loses its key once the run's scores are no longer kept, which marks the end of the
    // first sync.
    ASSERT_TRUE(AwaitRealWork([&] { return TournamentDataStore::GetAllKeysFromIndex().empty(); }));
    // A second sync finds nothing to send. Settling afterwards gives a wrong repeat the time to
    // arrive and be counted.
    repository.SyncOfflineScores(4, 5);
    SettleTransfers();
    EXPECT_THAT(Delivered(server), testing::ElementsAre(10, 20, 30));
    EXPECT_TRUE(TournamentDataStore::GetOfflineScores(4, 5).empty());
}

TEST_F(OfflineScoresTest, ASlowBatchIsNeverSentTwiceAndLaterScoresFollowIt) {
    // Polls come every 0.2 seconds while a batch reply takes a whole second, so several polls fall
    // within one transfer.
    publisher::RemoteConfig::GetInstance().Init(R"({"data":{"keys":["tournament_update_interval"],"values":["0.2"]}})");
    server.On("/tournament/all", Reply{.body = std::string(RunningList)});
    server.On("/tournament/mine", Reply{.body = R"({"tournaments":[{"tournament_id":4,"schedule_id":5}]})"});
    server.On("/tournament/result", Reply{.body = R"({"tournaments":[]})"});
    server.On("/tournament/get_board", Reply{.body = R"({"board_players":[]})"});
    // Single scores are always refused, which forces each of them into the store and onto the
    // batch path.
    server.On("/tournament/score", Reply{.status = 500, .body = "{}"});
    server.On("/tournament/scores", Reply{.body = R"({"added_score":0})", .delaySeconds = 1.0});

    bool isReady = false;
    TournamentManager::Init([&] { isReady = true; });
    ASSERT_TRUE(AwaitRealWork([&] { return isReady; }));
    const auto tournament = TournamentManager::GetTournamentById(4);
    ASSERT_TRUE(tournament && tournament->HasJoined);

    for (const int score : {1, 2, 3, 4}) {
        Outcome added;
        tournament->AddScore(score, added.Success(), added.Error());
        ASSERT_TRUE(AwaitRealWork([&] { return added.IsDone(); }));
        EXPECT_EQ(added.successes, 1) << "an undelivered score still counts";
        StepSeconds(0.3);  // a poll or two while a batch may be on its way
    }
    // Scores added while a batch was on its way must go out in a later one, so the store empties
    // only after the last of them.
    ASSERT_TRUE(AwaitRealWork([&] { return TournamentDataStore::GetAllKeysFromIndex().empty(); }));
    SettleTransfers();
    EXPECT_THAT(Delivered(server), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_GT(server.Requests("/tournament/all").size(), 4u) << "the polls went on meanwhile";
}

TEST_F(OfflineScoresTest, TheEndedRunCodesDiscardTheRunsScores) {
    struct Case {
        int status;
        std::string body;
        bool isEnded;
    };
    // The code in the body decides, not the status: 400 with 4005 ends the run, while 400 with
    // 4006 keeps the scores.
    const std::vector<Case> cases = {
        {404, R"({"error_code":4003,"msg":"over"})", true},
        {400, R"({"error_code":4005})", true},
        {400, R"({"error_code":4006,"msg":"other"})", false},
        {500, "", false},
        {302, "", false},  // a redirect that was not followed delivered nothing
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status);
        // Clears what the previous case left behind, then stores one score, so each case starts
        // with exactly the 7.
        TournamentDataStore::DeleteOfflineScores(4, 5);
        TournamentDataStore::SaveOfflineScore(4, 5, 7);
        server.On("/tournament/score", Reply{.status = test.status, .body = test.body});
        Outcome added;
        JoinedRun()->AddScore(8, added.Success(), added.Error());
        ASSERT_TRUE(AwaitRealWork([&] { return added.IsDone(); }));
        EXPECT_EQ(added.errors, test.isEnded ? 1 : 0);
        if (test.isEnded) EXPECT_EQ(added.error, "Tournament has ended");
        // An ended run drops the older 7 along with the new 8. Otherwise both stay, which makes
        // two.
        EXPECT_EQ(TournamentDataStore::GetOfflineScores(4, 5).size(), test.isEnded ? 0u : 2u);
    }
}

}  // namespace
}  // namespace test
