/*
 * Gives teams and their members the operations a host calls, each passed to `TeamService` and
 * answered with true or false. `Answered` turns a `TeamOperationException` into a logged false,
 * and `Refreshed` first copies the reply into the team where the operation returns one. The
 * membership questions are answered from the local member list without a request. They throw when
 * the team has no such list.
 */
#include "social/teams/team.h"

#include "social/core/exceptions.h"
#include "social/core/social.h"
#include "social/core/social_log.h"
#include "social/teams/team_service.h"

namespace social {
namespace {

constexpr int ProfileStatus = 1;

bool IsMemberRole(TeamMemberRole role) {
    // Relies on the enum's order: each role from MEMBER up to LEADER counts, and a value outside
    // that range marks someone listed who is not a member.
    return role >= TeamMemberRole::MEMBER && role <= TeamMemberRole::LEADER;
}

/// Answers false, logging, when the backend refused: the caller's `TeamOperationException`.
template <class T>
Task<bool> Answered(Task<T> operation, std::string tag, std::string logText) {
    // All parameters are taken by value, because the coroutine may go on after the caller's
    // temporaries are gone. Other exception types are not caught and reach whoever awaits the
    // result.
    try {
        co_await operation;
        co_return true;
    } catch (const TeamOperationException& error) {
        SocialLog::Error(tag, logText + error.what());
        co_return false;
    }
}

/// Refreshes the team from the reply once the backend has answered.
Task<> Refreshed(Task<TeamResponse> operation, std::shared_ptr<Team> team) {
    // If the operation throws, the next line is not reached and the team keeps its old data. The
    // shared pointer in the coroutine's frame keeps the team alive during the wait.
    const TeamResponse reply = co_await operation;
    TeamService::UpdateFromResponse(reply, *team);
}

// The unnamed parameter is copied into the coroutine's frame, which keeps the team alive until the
// answer is there. A refusal gives an empty list, the same as having no requests.
Task<std::vector<TeamMember>> JoinRequestsOrNone(std::shared_ptr<Team>) {
    try {
        co_return co_await TeamService::GetJoinRequestsAsync();
    } catch (const TeamOperationException& error) {
        SocialLog::Error("Team", std::string("Failed to get join requests: ") + error.what());
        co_return std::vector<TeamMember>();
    }
}

const std::vector<TeamMember>& MemberList(const Team& team) {
    // A missing list is an error, while an empty one is a valid answer.
    if (!team.members) throw TeamOperationException("The team has no member list");
    return *team.members;
}

}  // namespace

// Name, badge and picture come from the nested player info, so a row without it is refused. Any
// role number is carried over as it is; `IsMemberRole` later decides whether it counts.
TeamMember TeamMember::FromServerModel(const TeamMemberResponse& serverModel) {
    if (!serverModel.PlayerInfo) throw TeamOperationException("A team member has no player info");
    return {
        .id = serverModel.SocialId,
        .name = serverModel.PlayerInfo->PlayerName,
        .score = serverModel.Score,
        .helps = serverModel.Helps,
        .role = static_cast<TeamMemberRole>(serverModel.Role),
        .badge = serverModel.PlayerInfo->Badge,
        .profilePicture = serverModel.PlayerInfo->ProfilePicture,
    };
}

// Fills in only what a member row knows; the other fields of `Player` keep their defaults.
Player TeamMember::GetProfile() const {
    Player profile;
    profile.playerName = name;
    profile.socialId = id;
    profile.badge = badge;
    profile.profilePicture = profilePicture;
    profile.status = ProfileStatus;
    return profile;
}

// Only the id is sent. This object's `role` stays as it was, so a fresh member list is needed to
// see the new one.
Task<bool> TeamMember::PromoteMemberAsync() const {
    return Answered(TeamService::PromoteMemberAsync(id), "TeamMember", "Failed to promote member: ");
}

Task<bool> TeamMember::DemoteMemberAsync() const {
    return Answered(TeamService::DemoteMemberAsync(id), "TeamMember", "Failed to demote member: ");
}

Task<bool> Team::JoinAsync() {
    // `shared_from_this` throws `std::bad_weak_ptr` unless a `std::shared_ptr` already owns the
    // team; this holds for each method here that uses it.
    return Answered(Refreshed(TeamService::JoinTeamAsync(id), shared_from_this()), "Team", "Failed to join team: ");
}

Task<bool> Team::LeaveAsync() {
    // No reply is copied back, so the local member list still shows the player after leaving.
    return Answered(TeamService::LeaveTeamAsync(), "Team", "Failed to leave team: ");
}

Task<bool> Team::UpdateTeamInfoAsync(std::string newName, int newCapacity, int newRequiredLevel, TeamType teamType,
                                     std::string newDescription, int newBadgeId) {
    auto update = TeamService::UpdateTeamAsync(std::move(newName), newCapacity, newRequiredLevel, teamType,
                                               std::move(newDescription), newBadgeId);
    return Answered(Refreshed(std::move(update), shared_from_this()), "Team", "Failed to update team info: ");
}

Task<bool> Team::KickMemberAsync(TeamMember member) {
    // Only the member's id is used; the team's data is then renewed from the reply.
    return Answered(Refreshed(TeamService::KickMemberAsync(member.id), shared_from_this()), "Team",
                    "Failed to kick member: ");
}

Task<std::vector<TeamMember>> Team::GetJoinRequestsAsync() {
    return JoinRequestsOrNone(shared_from_this());
}

Task<bool> Team::AcceptJoinRequestAsync(std::string requestingSocialId) {
    // The team is not refreshed here, so the accepted player does not appear in the local list
    // through this call.
    return Answered(TeamService::AcceptJoinRequestAsync(std::move(requestingSocialId)), "Team",
                    "Failed to accept join request: ");
}

Task<bool> Team::RejectJoinRequestAsync(std::string requestingSocialId) {
    return Answered(TeamService::RejectJoinRequestAsync(std::move(requestingSocialId)), "Team",
                    "Failed to reject join request: ");
}

Task<bool> Team::IncrementStatAsync(int incrementValue, std::string statId) {
    return Answered(TeamService::IncrementStatAsync(incrementValue, std::move(statId)), "Team",
                    "Error incrementing objective: ");
}

// Returns copies in the list's order, leaving out rows whose role is outside the member range.
std::vector<TeamMember> Team::GetTeamMembers() const {
    std::vector<TeamMember> current;
    for (const TeamMember& member : MemberList(*this))
        if (IsMemberRole(member.role)) current.push_back(member);
    return current;
}

bool Team::IsMember() const {
    // Fetched first, so a missing list throws even when the player has no social id.
    const auto& listed = MemberList(*this);
    const Text ownId = Social::Instance().GetPlayer().socialId;
    // Needs a social id and a row with both that id and a member role; being listed with another
    // role gives false.
    return ownId && std::ranges::any_of(listed, [&](const TeamMember& member) {
               return member.id == *ownId && IsMemberRole(member.role);
           });
}

}  // namespace social
