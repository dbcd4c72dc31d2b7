/*
 * Runs tournament calls against scripted server replies and the local store, and checks what
 * reaches the callbacks, the stored scores and the saved board. Runs come from one helper that
 * fixes the tournament as 1 and the schedule as 2, so data a test stores under that pair belongs
 * to the run it then acts on. Tests that expect a request set up its reply first, then step frames
 * until the callbacks have arrived. The last two tests check the countdown and the index of stored
 * score keys without scripting any reply.
 */
#include "support/social_test.h"

#include "engine/core/stored_settings.h"
#include "social/tournaments/tournament.h"
#include "social/tournaments/tournament_data_store.h"

#include <climits>

namespace test {
namespace {

using namespace social;
using TournamentTest = SocialTest;

std::shared_ptr<Tournament> RunIn(TournamentState state, bool hasJoined = true) {
    auto tournament = std::make_shared<Tournament>(TournamentData{
        .tournamentID = 1, .scheduleID = 2, .startDateUnix = 90, .endDateUnix = -5, .tournamentState = state});
    tournament->HasJoined = hasJoined;
    return tournament;
}

TEST_F(TournamentTest, StateChecksRefuseWithoutSending) {
    // Planted so that the check at the end means something: with nothing stored, the list would be
    // empty whether or not a refusal had dropped it.
    TournamentDataStore::SaveOfflineScore(1, 2, 5);
    struct Case {
        std::string name;
        std::function<void(Outcome&)> run;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"join a pending run", [](Outcome& o) { RunIn(TournamentState::Pending)->Join(o.Success(), o.Error()); },
         "Tournament is not in a running state."},
        {"score without joining",
         [](Outcome& o) { RunIn(TournamentState::Running, false)->AddScore(3, o.Success(), o.Error()); },
         "Cannot add score to this tournament."},
        {"match in a finished run",
         [](Outcome& o) { RunIn(TournamentState::Completed)->AddMatch({}, o.Success(), o.Error()); },
         "Cannot add match to this tournament."},
        {"claim a running result",
         [](Outcome& o) {
             std::make_shared<TournamentResult>(RunIn(TournamentState::Running)->TournamentData)
                 ->Claim(o.Success(), o.Error());
         },
         "Tournament is not completed."},
    };
    for (const Case& test : cases) {
        Outcome outcome;
        test.run(outcome);
        EXPECT_EQ(outcome.error, test.error) << test.name;
    }
    // Covers all four cases at once, since none of them may reach the server.
    EXPECT_TRUE(server.AllRequests().empty());
    EXPECT_TRUE(TournamentDataStore::GetOfflineScores(1, 2).empty()) << "a refused score drops the run's stored ones";
}

TEST_F(TournamentTest, AnOfflineScoreRaisesTheOwnRowOfTheStoredBoard) {
    // This stored id ties the player to the "me" row below; the rival's row must keep its 9.
    StoredSettings::SetString("SocialDataStorePlayerDataStoreKey", R"({"social_id":"me"})");
    // One below the limit, so adding 7 would overflow an int; the expected result is INT_MAX, not
    // a wrapped negative number.
    TournamentDataStore::SetTournamentBoardResponse(
        1, 2, {.boardPlayers = {{.socialId = "rival", .score = 9}, {.socialId = "me", .score = INT_MAX - 1}}});
    // Both endpoints fail, so no fresh board comes from the server. Adding the score must still
    // report success once, raise the saved board and keep the score in the offline list.
    server.On("/tournament/score", Reply{.status = 503, .body = ""});
    server.On("/tournament/get_board", Reply{.status = 503, .body = ""});
    Outcome added;
    RunIn(TournamentState::Running)->AddScore(7, added.Success(), added.Error());
    ASSERT_TRUE(AwaitRealWork([&] { return added.IsDone(); }));
    EXPECT_EQ(added.successes, 1);
    const auto board = TournamentDataStore::GetTournamentBoardResponse(1, 2);
    // Must stop the test here when no board is stored, because the lines below dereference it.
    ASSERT_TRUE(board);
    EXPECT_EQ(board->boardPlayers[0].score, 9);
    EXPECT_EQ(board->boardPlayers[1].score, INT_MAX) << "sums saturate";
    EXPECT_EQ(TournamentDataStore::GetOfflineScores(1, 2).size(), 1u);
}

TEST_F(TournamentTest, AClaimAnswersBeforeItIsAnnounced) {
    server.On("/tournament/result/claim", Reply{.body = ""});
    std::vector<std::string> order;
    TournamentResult::OnTournamentClaimed().Subscribe(this, [&](int id, int schedule) {
        order.push_back("announced " + std::to_string(id) + "/" + std::to_string(schedule));
    });
    std::make_shared<TournamentResult>(RunIn(TournamentState::Completed)->TournamentData)
        ->Claim([&] { order.push_back("answered"); }, {});
    // Waits for both entries, as the announcement may come after the answer. With no error
    // callback given, a failed claim shows up as this wait running out.
    ASSERT_TRUE(AwaitRealWork([&] { return order.size() == 2; }));
    EXPECT_THAT(order, testing::ElementsAre("answered", "announced 1/2"));
}

TEST_F(TournamentTest, RemainingSecondsCountToTheNextBoundaryAndNeverBelowZero) {
    EXPECT_EQ(RunIn(TournamentState::Pending)->GetRemainingSeconds(), 90);
    EXPECT_EQ(RunIn(TournamentState::Running)->GetRemainingSeconds(), 0) << "should have ended 5 s ago";
    EXPECT_EQ(RunIn(TournamentState::Completed)->GetRemainingSeconds(), 0);
}

TEST_F(TournamentTest, OnlyKeysThatNameARunSurviveInTheIndex) {
    const std::string prefix(TournamentDataStore::OfflineScoresKeyPrefix);
    // Two names are malformed: "7" has no second number and "a_b" has no digits. "-3_-9" is valid,
    // so negative ids must parse as the pair (-3, -9).
    TournamentDataStore::SaveKeyIndex({prefix + "7", prefix + "a_b", prefix + "-3_-9", prefix + "4_5"});
    // Gives a malformed key a value, to show that the value is erased together with its index
    // entry.
    StoredSettings::SetString(prefix + "7", "[]");
    EXPECT_THAT(TournamentDataStore::GetAllOfflineScoreTournaments(),
                testing::ElementsAre(std::pair(-3, -9), std::pair(4, 5)));
    EXPECT_THAT(TournamentDataStore::GetAllKeysFromIndex(), testing::ElementsAre(prefix + "-3_-9", prefix + "4_5"));
    EXPECT_FALSE(StoredSettings::HasKey(prefix + "7"));

    // Valid JSON of the wrong shape has to read as an empty index.
    StoredSettings::SetString(std::string(TournamentDataStore::OfflineScoresKeyIndex), "{\"not\":\"a list\"}");
    EXPECT_TRUE(TournamentDataStore::GetAllKeysFromIndex().empty());
}

}  // namespace
}  // namespace test
