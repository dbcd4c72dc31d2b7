/*
 * Tests how teams are read from replies, which actions raise events, and how failures reach the
 * caller. Most tests set a reply for a path, run one TeamManager, TeamService or Team call to its
 * end and then look at the result, the log or the team object. The manager tends to hide a failure
 * behind an empty value where the service throws. Teams are also built straight from JSON, which
 * gives a test a known member list before the first request.
 */
#include "support/social_test.h"

#include "social/core/exceptions.h"
#include "social/teams/team_manager.h"
#include "social/teams/team_service.h"

namespace test {
namespace {

using namespace social;
using TeamsTest = SocialTest;

// Ann's level is a text and Bo has none, and both must be readable. The second member is the one
// that the tests promote, demote and kick.
constexpr std::string_view TwoMembers = R"({"team_id":"t1","name":"Reds","capacity":30,"team_members":[
    {"social_id":"a","role":3,"player_info":{"player_name":"Ann","level":"12"}},
    {"social_id":"b","role":1,"player_info":{"player_name":"Bo"}}]})";

// Goes through the service's own conversion, so the team has the same shape as one that came from
// the backend, with no request made.
std::shared_ptr<Team> TeamOf(std::string_view json) {
    return TeamService::FromTeamResponse(engine::FromJsonText<TeamResponse>(json));
}

std::vector<std::string> Ids(const std::vector<TeamMember>& members) {
    std::vector<std::string> ids;
    ids.reserve(members.size());
    for (const TeamMember& member : members) ids.push_back(member.id);
    return ids;
}

TEST_F(TeamsTest, OnlyCreatingJoiningAndLeavingRaiseEventsInTheirOrder) {
    std::vector<std::string> heard;
    // The name is captured by value because the parameter is gone when the event fires; the list
    // outlives the calls and is captured by reference.
    const auto listen = [&](engine::Event<>& event, std::string name) {
        event.Subscribe(this, [&heard, name] { heard.push_back(name); });
    };
    listen(TeamManager::OnTeamCreated(), "created");
    listen(TeamManager::OnTeamJoined(), "joined");
    listen(TeamManager::OnTeamLeft(), "left");
    for (const char* path : {"/team/create", "/team/join", "/team/leave", "/team/update", "/team/promote_member",
                             "/team/demote_member", "/team/kick_member", "/team/accept", "/team/reject"})
        server.On(path, Reply{.body = std::string(TwoMembers)});

    struct Case {
        std::string name;
        std::function<Task<bool>()> run;
        std::vector<std::string> events;
    };
    // One team serves all the cases. The shared reply always lists both members, so members->at(1)
    // stays valid even after an earlier case has refreshed the team.
    const auto team = TeamOf(TwoMembers);
    const std::vector<Case> cases = {
        {"create",
         [] {
             // CreateTeam yields a team and not a bool, so this coroutine adapts it. The task is
             // passed as a parameter because parameters are kept in the coroutine's frame, whereas
             // captures would vanish with the temporary lambda.
             return [](Task<std::shared_ptr<Team>> created) -> Task<bool> {
                 co_return (co_await created) != nullptr;
             }(TeamManager::CreateTeam("Reds", 1, "", TeamType::OPEN, 0));
         },
         {"created", "joined"}},
        {"join", [&] { return team->JoinAsync(); }, {"joined"}},
        {"leave", [&] { return team->LeaveAsync(); }, {"left"}},
        {"update", [&] { return team->UpdateTeamInfoAsync("Reds", 30, 0, TeamType::OPEN, "", 1); }, {}},
        {"promote", [&] { return team->members->at(1).PromoteMemberAsync(); }, {}},
        {"demote", [&] { return team->members->at(1).DemoteMemberAsync(); }, {}},
        {"kick", [&] { return team->KickMemberAsync(team->members->at(1)); }, {}},
        {"accept", [&] { return team->AcceptJoinRequestAsync("c"); }, {}},
        {"reject", [&] { return team->RejectJoinRequestAsync("c"); }, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this, the events of earlier cases would count against the next one.
        heard.clear();
        EXPECT_TRUE(Await(test.run()));
        // Compares the order as well: creating must give "created" before "joined". An empty list
        // means that the action must stay silent.
        EXPECT_EQ(heard, test.events);
    }
}

TEST_F(TeamsTest, AThrowingSubscriberFailsTheCreationAndStopsLaterEvents) {
    server.On("/team/create", Reply{.body = std::string(TwoMembers)});
    // The reply itself is good, so the subscriber's exception is the one cause of the failure.
    TeamService::OnTeamCreated().Subscribe(this, [] { throw std::runtime_error("subscriber fault"); });
    int joins = 0;
    TeamService::OnTeamJoined().Subscribe(this, [&] { ++joins; });
    const auto created = TeamManager::CreateTeam("Reds", 1, "", TeamType::OPEN, 0);
    // Waits for the end without fetching the result, so that the exception can be examined below.
    EXPECT_TRUE(AwaitRealWork([&] { return created.IsDone(); }));
    // The inner try checks the message and throws again, because EXPECT_THROW by itself looks at
    // the type alone. The subscriber's own text does not reach the caller.
    EXPECT_THROW(
        try { created.Result(); } catch (const TeamOperationException& error) {
            EXPECT_STREQ(error.what(), "Failed to create team");
            throw;
        },
        TeamOperationException);
    EXPECT_EQ(joins, 0);
}

TEST_F(TeamsTest, ARejectedLookupGivesABlankTeamThatRefusesItsMemberList) {
    server.On("/team/detail", Reply{.status = 404, .body = R"({"error_code":4001,"msg":"no team"})"});
    // The manager does not throw on the 404; it gives a team object that is never null here but
    // holds defaults.
    const auto team = Await(TeamManager::GetTeam("t9"));
    EXPECT_EQ(team->capacity, 50);
    EXPECT_TRUE(team->id.empty());
    // A blank team is told apart from a team with no members: asking it for members throws and
    // does not return an empty list.
    EXPECT_THROW(team->GetTeamMembers(), TeamOperationException);
    EXPECT_THROW(team->IsMember(), TeamOperationException);
    // The failure is logged twice, by the service with the backend's code and text, and by the
    // manager with the service's own message.
    EXPECT_TRUE(HasLogged("<TeamService> Error getting team t9: Error 4001: no team"));
    EXPECT_TRUE(HasLogged("<TeamManager> Error getting team: Failed to retrieve team t9"));
}

TEST_F(TeamsTest, ARefreshThatCannotBeReadLeavesTheTeamWhole) {
    const auto team = TeamOf(TwoMembers);
    // The member has no player_info, which makes the whole reply unreadable. The new name "Blues"
    // is fine in itself and shows whether a part of the reply was applied.
    server.On("/team/kick_member",
              Reply{.body = R"({"team_id":"t1","name":"Blues","team_members":[{"social_id":"a"}]})"});
    EXPECT_FALSE(Await(team->KickMemberAsync(team->members->at(1))));
    EXPECT_EQ(team->name, "Reds");
    EXPECT_THAT(Ids(*team->members), testing::ElementsAre("a", "b"));

    // The same single member, now with an empty player_info, is enough to make the reply readable.
    server.On("/team/kick_member", Reply{.body = R"({"team_id":"t1","name":"Reds","team_members":[
        {"social_id":"a","role":3,"player_info":{}}]})"});
    EXPECT_TRUE(Await(team->KickMemberAsync(team->members->at(1))));
    // The list is replaced by the one in the reply, so "b" is gone because the reply leaves it
    // out.
    EXPECT_THAT(Ids(*team->members), testing::ElementsAre("a"));

    server.On("/team/kick_member", Reply{.body = ""});
    EXPECT_FALSE(Await(team->KickMemberAsync(team->members->at(0)))) << "a reply without a team is an ordinary error";
}

TEST_F(TeamsTest, MembersAreThoseWithAMemberRole) {
    const auto team = TeamOf(R"({"team_members":[
        {"social_id":"lead","role":3,"player_info":{}},{"social_id":"asked","role":0,"player_info":{}},
        {"social_id":"odd","role":7,"player_info":{}},{"social_id":"plain","role":1,"player_info":{}}]})");
    // Roles 3 and 1 pass, while 0 and the unknown 7 are dropped; the order of the reply is kept.
    EXPECT_THAT(Ids(team->GetTeamMembers()), testing::ElementsAre("lead", "plain"));
    EXPECT_FALSE(team->IsMember()) << "the player has no social id";
}

TEST_F(TeamsTest, ListsKeepTheirReplyOrderAndOnlyTeamListsMayBeMissing) {
    // "t2" comes twice and is expected twice: the ids are neither sorted nor made unique.
    server.On("/team/player_join_requests", Reply{.body = R"([{"team_id":"t2"},{"team_id":"t1"},{"team_id":"t2"}])"});
    EXPECT_THAT(Await(TeamManager::GetMyJoinRequests()), testing::ElementsAre("t2", "t1", "t2"));
    // An empty body is a failure for this list. The manager still answers empty, so the log is
    // what tells the two apart.
    server.On("/team/player_join_requests", Reply{.body = ""});
    EXPECT_TRUE(Await(TeamManager::GetMyJoinRequests()).empty());
    EXPECT_TRUE(HasLogged("<TeamService> Error getting player join requests: Response is null"));

    server.On("/team/suggest", Reply{.body = ""});
    // Calls the service directly, because the manager could hide an exception. Await would throw
    // here if a missing body were an error.
    const auto listing = TeamService::GetTeamsAsync(std::nullopt);
    EXPECT_TRUE(Await(listing).empty()) << "no body is no team, not a failure";
    server.On("/team/search", Reply{.body = R"([{"team_id":"b"},{"team_id":"a"}])"});
    const auto found = Await(TeamManager::Search("x"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->id, "b");
    // Checks the pointer before the content, since callers may go through members without a null
    // check.
    EXPECT_TRUE(found[0]->members && found[0]->members->empty()) << "a team without a member list has an empty one";
}

TEST_F(TeamsTest, TheOwnTeamIdIsEmptyWithoutATeamAndAfterAFailure) {
    struct Case {
        Reply reply;
        std::string id;
    };
    // A player without a team, an empty reply and a server error give the same empty id, so a
    // caller cannot tell them apart by the result.
    const std::vector<Case> cases = {
        {{.body = R"({"social_id":"me","team":{"team_id":"t1"}})"}, "t1"},
        {{.body = R"({"social_id":"me"})"}, ""},
        {{.body = ""}, ""},
        {{.status = 500, .body = "oops"}, ""},
    };
    for (const Case& test : cases) {
        server.On("/player", test.reply);
        EXPECT_EQ(Await(TeamManager::GetMyTeamId()), test.id) << test.reply.body;
    }
}

}  // namespace
}  // namespace test
