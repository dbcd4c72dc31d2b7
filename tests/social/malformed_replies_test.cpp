/*
 * Feeds the social calls replies that cannot be read and checks that each call ends in one error,
 * or in an empty answer where the facade hides failures. A table pairs a path and a bad body with
 * the call that meets it, and the server gets the reply before the call goes out. Callback calls
 * fill the Outcome directly, while coroutine calls reach it through Observe.
 */
#include "support/social_test.h"

#include "social/core/social.h"
#include "social/honors/honor_wall.h"
#include "social/inbox/inbox.h"
#include "social/teams/team_service.h"
#include "social/tournaments/tournament.h"

namespace test {
namespace {

using namespace social;
using MalformedReplyTest = SocialTest;

/// Records a task's failure, or its success, in the outcome.
template <class T>
Task<> Observe(Task<T> task, Outcome* outcome) {
    // co_await rethrows the task's exception here, so both endings come down to a count. The
    // outcome is held by pointer and must outlive the task, since callers drop the returned Task.
    try {
        co_await task;
        ++outcome->successes;
    } catch (const std::exception& error) {
        outcome->Error()(error.what());
    }
}

// The brackets are balanced, so depth is the one thing wrong with the text: Nested(2) gives
// "[[]]", which is valid JSON.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(MalformedReplyTest, RepliesThatDoNotFitTheirRecordBecomeErrors) {
    struct Case {
        std::string name;
        std::string path;
        std::string body;
        std::function<void(Outcome&)> send;
    };
    // Makes a new tournament for each call, so no state passes from the matches case to the join
    // case.
    const auto running = [] {
        return std::make_shared<Tournament>(
            TournamentData{.tournamentID = 1, .tournamentState = TournamentState::Running});
    };
    // The path must be the one the call posts to, otherwise the call would not meet the broken
    // body.
    const std::vector<Case> cases = {
        {"profile, not JSON", "/player", "{\"social_id\":",
         [](Outcome& outcome) {
             // Init takes no callbacks, so both are set on the instance before it starts.
             Social::Instance().OnInitializeCallback = outcome.Success();
             Social::Instance().OnInitializeFailedCallback = outcome.Error();
             Social::Instance().Init(SocialConfig(TundrelEnvironment::Production));
         }},
        {"profile update, a list", "/player/save", "[]",
         [](Outcome& outcome) {
             Social::Instance().UpdatePlayer({}, outcome.Success(), outcome.Error(), outcome.Error());
         }},
        {"honors, an object", "/honorwall", R"({"id":1})",
         [](Outcome& outcome) { HonorWall::Instance().GetHonors(outcome.Success(), outcome.Error()); }},
        {"matches, a wrong member type", "/tournament/list_matches", R"([{"score_updates":5}])",
         [=](Outcome& outcome) { running()->ListMatches(outcome.Success(), outcome.Error()); }},
        {"join, nested too deeply", "/tournament/join", Nested(200),
         [=](Outcome& outcome) { running()->Join(outcome.Success(), outcome.Error()); }},
        {"teams, a number out of range", "/team/suggest", R"([{"badge":1e99}])",
         [](Outcome& outcome) { Observe(TeamService::GetTeamsAsync(std::nullopt), &outcome); }},
        {"join requests, a member without its player", "/team/join_requests", R"([{"social_id":"a"}])",
         [](Outcome& outcome) { Observe(TeamService::GetJoinRequestsAsync(), &outcome); }},
        {"team, a text for a number", "/team/detail", R"({"capacity":"many"})",
         [](Outcome& outcome) { Observe(TeamService::GetTeamAsync("t1"), &outcome); }},
        {"inbox, items not a list", "/inbox/get", R"({"items":{"id":1}})",
         [](Outcome& outcome) { Observe(InboxService::GetInboxAsync(), &outcome); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.On(test.path, Reply{.body = test.body});
        Outcome outcome;
        test.send(outcome);
        ASSERT_TRUE(AwaitRealWork([&] { return outcome.IsDone(); }));
        // Leaves time for a second callback after the first; the exact counts below would then
        // show 0 and 2, or 1 and 1.
        SettleTransfers();
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_FALSE(outcome.error.empty());
    }
}

TEST_F(MalformedReplyTest, TheFacadesThatNeverFailAnswerEmptyInstead) {
    server.On("/inbox/get", Reply{.body = "nonsense"});
    EXPECT_TRUE(Await(InboxManager::GetInbox()).empty());
    EXPECT_TRUE(HasLogged("<InboxManager> Error getting inbox: Failed to retrieve inbox"));

    // The body is valid JSON, but its id is a text where other replies carry a number.
    server.On("/tournament/all", Reply{.body = R"({"tournaments":[{"id":"x"}]})"});
    std::optional<TournamentsResponse> answered;
    TournamentRepository().GetTournaments([&](TournamentsResponse reply) { answered = reply; });
    ASSERT_TRUE(AwaitRealWork([&] { return answered.has_value(); }));
    EXPECT_TRUE(answered->tournaments.empty()) << "the stored copy, empty on a first launch";
    EXPECT_GT(answered->serverTime, 0) << "the device's clock";
}

}  // namespace
}  // namespace test
