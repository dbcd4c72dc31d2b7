#pragma once

#include "social/core/player.h"
#include "social/core/request.h"
#include "social/teams/team_records.h"

#include <optional>
#include <string>

namespace social {

/// Posts team requests as JSON through the signed sender. Each task gives the reply record, absent for an empty
/// body, or fails with the transport text, the reply's error text or "Error {code}: {message}".
class TeamOps {
public:
    /// The address is read from the current environment's table on every call.
    template <class T, class Record>
    Task<std::optional<T>> MakeRequestAsync(Endpoint endpoint, const Record& data) const;
};

/// Turns each team operation into its request. A failure to build or start one is logged and thrown at once.
class TeamApi {
public:
    static TeamApi& Instance();

    /// The suggested teams for an absent or empty term, else a search.
    Task<std::optional<TeamsListResponse>> ListTeamsAsync(std::optional<std::string> searchTerm);
    Task<std::optional<Player>> GetPlayerAsync();
    Task<std::optional<TeamResponse>> GetTeamAsync(const std::string& teamId);
    Task<std::optional<TeamResponse>> CreateTeamAsync(const std::string& name, const std::string& description,
                                                      int capacity, int requiredLevel, TeamType teamType, int badge);
    Task<std::optional<TeamResponse>> JoinTeamAsync(const std::string& teamId);
    Task<std::optional<TeamResponse>> LeaveTeamAsync();
    Task<std::optional<TeamResponse>> UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                      TeamType teamType, const std::string& description, int badge);
    Task<std::optional<TeamResponse>> PromoteMemberAsync(const std::string& targetSocialId);
    Task<std::optional<TeamResponse>> DemoteMemberAsync(const std::string& targetSocialId);
    Task<std::optional<TeamResponse>> KickMemberAsync(const std::string& targetSocialId);
    Task<std::optional<JoinRequestsResponse>> GetJoinRequestsAsync();
    Task<std::optional<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync();
    /// These three read the reply as a team and drop it.
    Task<> AcceptJoinRequestAsync(const std::string& targetSocialId);
    Task<> RejectJoinRequestAsync(const std::string& targetSocialId);
    Task<> IncrementStat(int incrementValue, const std::string& statId);
    /// An unsigned GET of the server's root; false for no answer or an HTTP error status.
    Task<bool> IsServerHealthyAsync();

private:
    TeamOps _teamOps;
};

}  // namespace social
