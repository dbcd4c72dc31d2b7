#pragma once

#include "engine/core/event.h"
#include "social/teams/team.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace social {

/// Team operations in the shapes their callers want. Every failure is logged under "TeamService" and thrown as a
/// `TeamOperationException` with a fixed message. Main thread only.
class TeamService {
public:
    static engine::Event<>& OnTeamJoined();
    static engine::Event<>& OnTeamLeft();
    static engine::Event<>& OnTeamCreated();

    static Task<Player> GetPlayerAsync();
    /// "" for a player without a team, and after a failure.
    static Task<std::string> GetMyTeamIdAsync();
    static Task<std::vector<TeamResponse>> GetTeamsAsync(std::optional<std::string> searchTerm);
    static Task<TeamResponse> GetTeamAsync(std::string teamId);
    /// Raises `OnTeamCreated`, then `OnTeamJoined`, before the caller resumes.
    static Task<TeamResponse> CreateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType,
                                              int badge, std::string description);
    static Task<TeamResponse> JoinTeamAsync(std::string teamId);
    /// The reply may hold no team.
    static Task<std::optional<TeamResponse>> LeaveTeamAsync();
    static Task<TeamResponse> UpdateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType,
                                              std::string description, int badge);
    static Task<TeamResponse> PromoteMemberAsync(std::string targetSocialId);
    static Task<TeamResponse> DemoteMemberAsync(std::string targetSocialId);
    static Task<TeamResponse> KickMemberAsync(std::string targetSocialId);
    static Task<std::vector<TeamMember>> GetJoinRequestsAsync();
    /// The ids of the teams that the player asked to join, in reply order.
    static Task<std::vector<std::string>> GetPlayerJoinRequestsAsync();
    static Task<> AcceptJoinRequestAsync(std::string targetSocialId);
    static Task<> RejectJoinRequestAsync(std::string targetSocialId);
    static Task<> IncrementStatAsync(int incrementValue, std::string statId);
    /// False after a failure.
    static Task<bool> IsServerHealthyAsync();

    /// Team chat raises these when it hears of an accepted request or a kick.
    static void TriggerTeamJoined();
    static void TriggerTeamLeft();

    /// Throws `TeamOperationException` for a member without player info.
    static std::shared_ptr<Team> FromTeamResponse(const TeamResponse& response);
    /// Refreshes the team in place, or leaves it untouched when the reply cannot be read.
    static void UpdateFromResponse(const TeamResponse& response, Team& team);
};

}  // namespace social
