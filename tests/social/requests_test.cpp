/*
 * Checks what the social calls put on the wire: path, body members, signing fields and method. The
 * main test walks a table of kinds, sends each one and compares the single request the server
 * recorded for its path. Another test covers the health checks, whose result depends on status and
 * on how long each caller waits. The last runs on the plain engine fixture, where no SDK core has
 * started and calls must fail without traffic.
 */
#include "support/social_test.h"

#include "publisher/core/remote_config.h"
#include "publisher/events/metadata_utils.h"
#include "social/core/social.h"
#include "social/honors/honor_wall.h"
#include "social/inbox/inbox.h"
#include "social/leaderboard/leaderboard.h"
#include "social/teams/team_manager.h"
#include "social/tournaments/tournament.h"
#include "social/tournaments/tournament_manager.h"

namespace test {
namespace {

using namespace social;
using RequestTest = SocialTest;

// The ids differ from each other, 4 and 5, so a body that swapped tournament and schedule would
// not pass.
TournamentData RunOf(TournamentState state) {
    return {.tournamentID = 4, .scheduleID = 5, .startDateUnix = 100, .endDateUnix = 200, .tournamentState = state};
}

// Sets HasJoined by hand, which spares the score and match rows a join request of their own. Such
// a request would be a second one on the join row's path.
std::shared_ptr<Tournament> JoinedRun() {
    auto tournament = std::make_shared<Tournament>(RunOf(TournamentState::Running));
    tournament->HasJoined = true;
    return tournament;
}

// One row of the request table: the call to make, where it must arrive and what it must carry.
struct Kind {
    std::string name;
    std::function<void()> send;
    std::string path;  ///< Under the API base.
    // Compared member by member, so a body may hold more than is listed here; an empty value
    // checks just the common fields.
    Json fields;       ///< The body's own members.
    // False for the four tournament list requests; the test checks both that the id is there and
    // that it is absent.
    bool hasRequestId = true;
    // An object by default. Rows whose call expects a list override it with "[]", so that the
    // reply fits.
    std::string reply = "{}";
};

TEST_F(RequestTest, EachKindPostsItsSignedBodyToItsPath) {
    // Carries country and socialId on purpose: the end of the test checks that neither is sent
    // with a profile update.
    const Player update{
        .playerName = "Ann", .country = "NL", .socialId = "s1", .content = "hi", .status = 2, .badge = 3};
    // Shared by the promote, demote, kick, accept and reject rows, which name the member in the
    // same way.
    const Json target = {{"target_social_id", "m1"}};
    const Json run = {{"tournament_id", 4}, {"schedule_id", 5}};
    const std::vector<Kind> kinds = {
        {"player", [] { Social::Instance().Init(SocialConfig(TundrelEnvironment::Production)); }, "/player", {}},
        {"profile update",
         [&] { Social::Instance().UpdatePlayer(update, {}, {}, {}); },
         "/player/save",
         {{"player_name", "Ann"}, {"profile_picture", nullptr}, {"content", "hi"}, {"status", 2}, {"badge", 3}}},
        {"player detail", [] { Social::Instance().GetPlayer("a?b c", {}, {}, {}); }, "/player/a%3Fb%20c/detail", {}},
        {"leaderboard row",
         [] { std::make_shared<Leaderboard>(9)->Init({}, {}); },
         "/leaderboard/get_user",
         {{"leaderboard_id", 9}}},
        {"all tournaments", [] { TournamentRepository().GetTournaments({}); }, "/tournament/all", {}, false},
        {"joined tournaments", [] { TournamentRepository().GetMyTournaments({}); }, "/tournament/mine", {}, false},
        {"finished tournaments",
         [] { TournamentRepository().GetMyTournamentResults({}); },
         "/tournament/result",
         {},
         false},
        {"initial tournaments",
         [] { TournamentManagerOps().GetTournamentInitialConfig({}, {}); },
         "/tournament/init",
         {},
         false},
        {"tournament board", [] { std::make_shared<Tournament>(RunOf(TournamentState::Running))->GetBoard({}); },
         "/tournament/get_board", run},
        {"join tournament",
         [] { std::make_shared<Tournament>(RunOf(TournamentState::Running))->Join({}, {}, 6); },
         "/tournament/join",
         {{"tournament_id", 4}, {"schedule_id", 5}, {"segment_id", 6}}},
        {"claim", [] { std::make_shared<TournamentResult>(RunOf(TournamentState::Completed))->Claim({}, {}); },
         "/tournament/result/claim", run},
        {"add score",
         [] { JoinedRun()->AddScore(12, {}, {}); },
         "/tournament/score",
         {{"tournament_id", 4}, {"schedule_id", 5}, {"score", 12}, {"online", true}}},
        {"add match",
         [] { JoinedRun()->AddMatch({{"b", 3}}, {}, {}); },
         "/tournament/add_match",
         {{"tournament_id", 4}, {"score_updates", Json::array({{{"social_id", "b"}, {"score", 3}}})}}},
        {"list matches", [] { JoinedRun()->ListMatches({}, {}); }, "/tournament/list_matches", run, true, "[]"},
        {"honors", [] { HonorWall::Instance().GetHonors({}, {}); }, "/honorwall", {}, true, "[]"},
        {"grant honor", [] { HonorWall::Instance().GrantHonor(8, {}, {}); }, "/honorwall/grant", {{"id", 8}}},
        {"inbox", [] { InboxManager::GetInbox(); }, "/inbox/get", {}},
        {"mark read", [] { InboxManager::MarkAsRead(3); }, "/inbox/mark_as_read", {{"id", 3}}},
        {"suggested teams",
         [] {
             // The call takes no level. It comes from this stored value, so the 12 set here must
             // turn up as "level" in the body.
             publisher::MetaDataUtils::GetInstance().SetInt(publisher::MetaDataUtils::CurrentLevel, 12);
             TeamManager::SuggestedTeams();
         },
         "/team/suggest",
         {{"level", 12}},
         true,
         "[]"},
        {"search teams", [] { TeamManager::Search(" "); }, "/team/search", {{"search", " "}}, true, "[]"},
        {"team detail", [] { TeamManager::GetTeam("t1"); }, "/team/detail", {{"team_id", "t1"}}},
        {"join team",
         [] {
             // A blank team would have no id to send, so the id is set before joining.
             const auto team = std::make_shared<Team>();
             team->id = "t1";
             team->JoinAsync();
         },
         "/team/join",
         {{"team_id", "t1"}}},
        {"create team",
         [] { TeamManager::CreateTeam("N", 3, "D", TeamType::CLOSED, 10); },
         "/team/create",
         {{"badge", 3},
          {"capacity", 50},
          {"name", "N"},
          {"required_level", 10},
          {"team_type", 1},
          {"description", "D"}}},
        {"update team",
         [] { std::make_shared<Team>()->UpdateTeamInfoAsync("N", 20, 4, TeamType::OPEN, "D", 2); },
         "/team/update",
         {{"badge", 2},
          {"capacity", 20},
          {"name", "N"},
          {"required_level", 4},
          {"team_type", 0},
          {"description", "D"}}},
        {"leave team", [] { std::make_shared<Team>()->LeaveAsync(); }, "/team/leave", {}},
        {"promote", [] { TeamMember{.id = "m1"}.PromoteMemberAsync(); }, "/team/promote_member", target},
        {"demote", [] { TeamMember{.id = "m1"}.DemoteMemberAsync(); }, "/team/demote_member", target},
        {"kick", [] { std::make_shared<Team>()->KickMemberAsync({.id = "m1"}); }, "/team/kick_member", target},
        {"accept", [] { std::make_shared<Team>()->AcceptJoinRequestAsync("m1"); }, "/team/accept", target},
        {"reject", [] { std::make_shared<Team>()->RejectJoinRequestAsync("m1"); }, "/team/reject", target},
        {"join requests",
         [] { std::make_shared<Team>()->GetJoinRequestsAsync(); },
         "/team/join_requests",
         {},
         true,
         "[]"},
        {"own join requests", [] { TeamManager::GetMyJoinRequests(); }, "/team/player_join_requests", {}, true, "[]"},
        {"objective",
         [] { std::make_shared<Team>()->IncrementStatAsync(2, "s"); },
         "/team/stat/increment",
         {{"incr_val", 2}, {"stat_meta_id", "s"}}},
    };
    // No row checks this path, but it is answered as well, with both of its parts empty.
    server.On("/leaderboard/get_board_ext", Reply{.body = R"({"global":{},"local":{}})"});
    // Replies for the whole table are in place before the first send, so a request that one row
    // causes on the side also meets an answer that fits.
    for (const Kind& kind : kinds) server.On(kind.path, Reply{.body = kind.reply});

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        kind.send();
        // Waits for the request to arrive, not for the call to finish, since most rows pass empty
        // callbacks or drop their task.
        ASSERT_TRUE(AwaitRealWork([&] { return !server.Requests(kind.path).empty(); }));
        SettleTransfers();
        const auto requests = server.Requests(kind.path);
        // The server's record spans the whole test. A repeat, or an earlier row that touched this
        // path on the side, would make the count 2. The assertion also guards the index on the
        // next line.
        ASSERT_EQ(requests.size(), 1u);
        const Json body = BodyOf(requests[0]);
        // A missing member reads as null here. The profile_picture row therefore passes both when
        // the member is sent as null and when it is left out, while a 3 expected for "badge" must
        // really be there.
        for (const auto& [name, value] : kind.fields.items()) EXPECT_EQ(body.value(name, Json()), value) << name;
        EXPECT_EQ(body.contains("request_id"), kind.hasRequestId);
        EXPECT_EQ(body.value("tundrel_id", Json()), UserId) << "the SDK's user, also in the list requests";
        EXPECT_EQ(body.value("platform", Json()), "android") << "the SDK's common fields";
        // Guarded by the flag because indexing a const Json with an absent key is not allowed.
        if (kind.hasRequestId) EXPECT_TRUE(body["request_id"].is_number_integer());
    }
    // These are left out of the body altogether. A null would fail too, since contains() looks at
    // the key and not at the value.
    const Json sent = BodyOf(server.Requests("/player/save")[0]);
    for (const char* kept : {"country", "social_id", "server_id", "team"}) EXPECT_FALSE(sent.contains(kept)) << kept;
}

TEST_F(RequestTest, HealthChecksAreUnsignedGetsOfTheHost) {
    // Cuts the team check's wait to one second, so that the late reply below falls between the two
    // callers' limits.
    publisher::RemoteConfig::GetInstance().Init(R"({"data":{"keys":["team_health_check_timeout"],"values":["1"]}})");
    struct Case {
        Reply reply;
        bool isOnline;
    };
    // Any body will do, even none: the 200 and 204 replies count as online and the 503 does not.
    // The last reply is a good one that comes after three seconds.
    const std::vector<Case> cases = {
        {{.status = 200, .body = ""}, true},
        {{.status = 204}, true},
        {{.status = 503, .body = "down"}, false},
        {{.body = "late", .delaySeconds = 3}, false},
    };
    for (const Case& test : cases) {
        server.OnHealthCheck(test.reply);
        // For the late reply the team check gives up after one second and answers false.
        EXPECT_EQ(Await(TeamManager::IsUserOnline()), test.isOnline) << test.reply.status;
        std::optional<bool> online;
        TournamentManager::IsOnline([&](bool answer) { online = answer; });
        ASSERT_TRUE(AwaitRealWork([&] { return online.has_value(); }));
        // The same late reply arrives within the tournaments' five seconds, so 3 > 0 turns the
        // expected answer into true. For the other rows the delay is zero and both callers must
        // agree.
        EXPECT_EQ(*online, test.isOnline || test.reply.delaySeconds > 0) << "the tournaments wait five seconds";
    }
    // Looks at the whole record, so one signed or posted request among the checks would fail the
    // test.
    for (const Received& request : server.AllRequests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, "/");
        EXPECT_FALSE(request.HasHeader("Authorization"));
    }
}

using NoSdkTest = EngineTest;

// Uses EngineTest and not SocialTest, so there is no server here to take a request.
TEST_F(NoSdkTest, WithoutTheSdksCoreNothingIsSent) {
    std::string error;
    // The error is read right after the call with no waiting, so it must be reported before
    // GrantHonor returns.
    HonorWall::Instance().GrantHonor(8, {}, [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "The SDK has not started: no social request is sent");
    // The inbox facade turns the same refusal into an empty list and does not throw.
    EXPECT_TRUE(Await(InboxManager::GetInbox()).empty());
    // Shows that nothing was even queued, which an error text alone would not prove.
    EXPECT_EQ(Http::ActiveCount(), 0);
}

}  // namespace
}  // namespace test
