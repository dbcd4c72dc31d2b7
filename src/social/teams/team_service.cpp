#include "social/teams/team_service.h"

#include "engine/core/immortal.h"
#include "social/core/exceptions.h"
#include "social/core/social_log.h"
#include "social/teams/team_api.h"

namespace social {
namespace {

struct TeamEvents {
    engine::Event<> joined;
    engine::Event<> left;
    engine::Event<> created;
};

TeamApi& Api() {
    return TeamApi::Instance();
}

template <class T>
T Required(std::optional<T> reply) {
    if (!reply) throw std::runtime_error("Response is null");
    return std::move(*reply);
}

void Report(const std::string& logText, const std::exception& error) {
    SocialLog::Error("TeamService", logText + error.what());
}

/// Logs a failure of the operation and throws it on as a `TeamOperationException` with `message`.
template <class T>
Task<T> Reported(Task<T> operation, std::string logText, std::string message) {
    try {
        co_return co_await operation;
    } catch (const std::exception& error) {
        Report(logText, error);
        throw TeamOperationException(message, std::current_exception());
    }
}

Task<> Reported(Task<> operation, std::string logText, std::string message) {
    try {
        co_await operation;
    } catch (const std::exception& error) {
        Report(logText, error);
        throw TeamOperationException(message, std::current_exception());
    }
}

Task<TeamResponse> RequiredTeam(Task<std::optional<TeamResponse>> request) {
    co_return Required(co_await request);
}

Task<Player> Fetching() {
    co_return Required(co_await Api().GetPlayerAsync());
}

Task<std::vector<TeamResponse>> Listing(std::optional<std::string> searchTerm) {
    co_return (co_await Api().ListTeamsAsync(std::move(searchTerm))).value_or(std::vector<TeamResponse>());
}

Task<TeamResponse> Creating(std::string name, int capacity, int requiredLevel, TeamType teamType, int badge,
                            std::string description) {
    TeamResponse team =
        Required(co_await Api().CreateTeamAsync(name, description, capacity, requiredLevel, teamType, badge));
    TeamService::OnTeamCreated().Raise();
    TeamService::OnTeamJoined().Raise();
    co_return team;
}

Task<TeamResponse> Joining(std::string teamId) {
    TeamResponse team = Required(co_await Api().JoinTeamAsync(teamId));
    TeamService::OnTeamJoined().Raise();
    co_return team;
}

Task<std::optional<TeamResponse>> Leaving() {
    std::optional<TeamResponse> team = co_await Api().LeaveTeamAsync();
    TeamService::OnTeamLeft().Raise();
    co_return team;
}

Task<std::vector<TeamMember>> JoinRequests() {
    std::vector<TeamMember> requests;
    for (const TeamMemberResponse& entry : Required(co_await Api().GetJoinRequestsAsync()))
        requests.push_back(TeamMember::FromServerModel(entry));
    co_return requests;
}

Task<std::vector<std::string>> PlayerJoinRequests() {
    std::vector<std::string> teamIds;
    for (const TeamMemberResponse& entry : Required(co_await Api().GetPlayerJoinRequestsAsync()))
        teamIds.push_back(entry.TeamId);
    co_return teamIds;
}

std::vector<TeamMember> MembersOf(const TeamResponse& response) {
    std::vector<TeamMember> members;
    if (response.TeamMembers)
        for (const TeamMemberResponse& entry : *response.TeamMembers)
            members.push_back(TeamMember::FromServerModel(entry));
    return members;
}

}  // namespace

engine::Event<>& TeamService::OnTeamJoined() {
    return engine::Immortal<TeamEvents>().joined;
}
engine::Event<>& TeamService::OnTeamLeft() {
    return engine::Immortal<TeamEvents>().left;
}
engine::Event<>& TeamService::OnTeamCreated() {
    return engine::Immortal<TeamEvents>().created;
}

Task<Player> TeamService::GetPlayerAsync() {
    return Reported(Fetching(), "Error getting my team: ", "Failed to retrieve team information");
}

Task<std::string> TeamService::GetMyTeamIdAsync() {
    try {
        const Player player = co_await Fetching();
        co_return player.team ? player.team->TeamId : "";
    } catch (const std::exception& error) {
        Report("Error getting my team ID: ", error);
        co_return "";
    }
}

Task<std::vector<TeamResponse>> TeamService::GetTeamsAsync(std::optional<std::string> searchTerm) {
    return Reported(Listing(std::move(searchTerm)), "Error getting teams: ", "Failed to retrieve teams list");
}

Task<TeamResponse> TeamService::GetTeamAsync(std::string teamId) {
    return Reported(RequiredTeam(Api().GetTeamAsync(teamId)), "Error getting team " + teamId + ": ",
                    "Failed to retrieve team " + teamId);
}

Task<TeamResponse> TeamService::CreateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType,
                                                int badge, std::string description) {
    return Reported(Creating(std::move(name), capacity, requiredLevel, teamType, badge, std::move(description)),
                    "Error creating team: ", "Failed to create team");
}

Task<TeamResponse> TeamService::JoinTeamAsync(std::string teamId) {
    return Reported(Joining(teamId), "Error joining team " + teamId + ": ", "Failed to join team " + teamId);
}

Task<std::optional<TeamResponse>> TeamService::LeaveTeamAsync() {
    return Reported(Leaving(), "Error leaving team: ", "Failed to leave team");
}

Task<TeamResponse> TeamService::UpdateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType,
                                                std::string description, int badge) {
    return Reported(RequiredTeam(Api().UpdateTeamAsync(name, capacity, requiredLevel, teamType, description, badge)),
                    "Error updating team: ", "Failed to update team");
}

Task<TeamResponse> TeamService::PromoteMemberAsync(std::string targetSocialId) {
    return Reported(RequiredTeam(Api().PromoteMemberAsync(targetSocialId)),
                    "Error promoting member: ", "Failed to promote team member");
}

Task<TeamResponse> TeamService::DemoteMemberAsync(std::string targetSocialId) {
    return Reported(RequiredTeam(Api().DemoteMemberAsync(targetSocialId)),
                    "Error demoting member: ", "Failed to demote team member");
}

Task<TeamResponse> TeamService::KickMemberAsync(std::string targetSocialId) {
    return Reported(RequiredTeam(Api().KickMemberAsync(targetSocialId)),
                    "Error kicking member: ", "Failed to kick team member");
}

Task<std::vector<TeamMember>> TeamService::GetJoinRequestsAsync() {
    return Reported(JoinRequests(), "Error getting join requests: ", "Failed to get team join requests");
}

Task<std::vector<std::string>> TeamService::GetPlayerJoinRequestsAsync() {
    return Reported(PlayerJoinRequests(), "Error getting player join requests: ", "Failed to get team join requests");
}

Task<> TeamService::AcceptJoinRequestAsync(std::string targetSocialId) {
    return Reported(Api().AcceptJoinRequestAsync(targetSocialId),
                    "Error accepting join request: ", "Failed to accept join request");
}

Task<> TeamService::RejectJoinRequestAsync(std::string targetSocialId) {
    return Reported(Api().RejectJoinRequestAsync(targetSocialId),
                    "Error rejecting join request: ", "Failed to reject join request");
}

Task<> TeamService::IncrementStatAsync(int incrementValue, std::string statId) {
    return Reported(Api().IncrementStat(incrementValue, statId),
                    "Error incrementing objective: ", "Failed to increment objective");
}

Task<bool> TeamService::IsServerHealthyAsync() {
    try {
        co_return co_await Api().IsServerHealthyAsync();
    } catch (const std::exception& error) {
        Report("Error checking server health: ", error);
        co_return false;
    }
}

void TeamService::TriggerTeamJoined() {
    OnTeamJoined().Raise();
}

void TeamService::TriggerTeamLeft() {
    OnTeamLeft().Raise();
}

std::shared_ptr<Team> TeamService::FromTeamResponse(const TeamResponse& response) {
    auto team = std::make_shared<Team>();
    team->id = response.TeamId;
    team->count = response.OnlineCount;
    team->country = response.Country;
    team->TeamStat = response.TeamStat;
    UpdateFromResponse(response, *team);
    return team;
}

void TeamService::UpdateFromResponse(const TeamResponse& response, Team& team) {
    // Read first, so that a reply that cannot be read leaves the team as it was.
    std::vector<TeamMember> members = MembersOf(response);
    team.name = response.Name;
    team.stars = response.Stars;
    team.capacity = response.Capacity;
    team.size = response.Size;
    team.description = response.Description;
    team.requiredLevel = response.RequiredLevel;
    team.weeklyHelps = response.WeeklyHelps;
    team.type = static_cast<TeamType>(response.TeamType);
    team.badgeId = response.Badge;
    team.members = std::move(members);
}

}  // namespace social
