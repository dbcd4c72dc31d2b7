#pragma once

#include "engine/core/task.h"
#include "social/core/player.h"
#include "social/teams/team_records.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace social {
using engine::Task;

/// A member of a team, or a player who asked to join it.
struct TeamMember {
    std::string id;  ///< The member's social id.
    std::string name;
    int score = 0;
    int helps = 0;
    TeamMemberRole role = TeamMemberRole::REQUESTED;
    int badge = 0;
    std::string profilePicture;

    /// Throws `TeamOperationException` for an entry without its player info.
    static TeamMember FromServerModel(const TeamMemberResponse& serverModel);
    Player GetProfile() const;
    /// True when the backend accepted. The local `role` stays as it was until the team is fetched again.
    Task<bool> PromoteMemberAsync() const;
    Task<bool> DemoteMemberAsync() const;
};

/// A team as the backend last described it. Hold it by `std::shared_ptr`: a request keeps its team alive until it
/// answers. Operations answer false, and log, when the backend refuses.
class Team : public std::enable_shared_from_this<Team> {
public:
    std::string id;
    std::string name;
    int stars = 0;
    int capacity = 50;
    int size = 0;
    std::string description;
    int teamScore = 0;
    int requiredLevel = 0;
    int weeklyHelps = 0;
    TeamType type = TeamType::OPEN;
    int badgeId = 0;
    /// Members and pending requests as the backend lists them; absent on a team that could not be fetched.
    std::optional<std::vector<TeamMember>> members;
    int count = 0;  ///< Members online.
    std::string country;
    std::shared_ptr<social::TeamStat> TeamStat;

    /// Only this request names this team; the others act on the player's own team, whichever object they are called
    /// on. Join, update and kick refresh this object from the reply.
    Task<bool> JoinAsync();
    Task<bool> LeaveAsync();
    Task<bool> UpdateTeamInfoAsync(std::string newName, int newCapacity, int newRequiredLevel, TeamType teamType,
                                   std::string newDescription, int newBadgeId);
    Task<bool> KickMemberAsync(TeamMember member);
    /// Empty when the backend refuses.
    Task<std::vector<TeamMember>> GetJoinRequestsAsync();
    Task<bool> AcceptJoinRequestAsync(std::string requestingSocialId);
    Task<bool> RejectJoinRequestAsync(std::string requestingSocialId);
    Task<bool> IncrementStatAsync(int incrementValue, std::string statId);

    /// Members, co-leaders and the leader, in list order. Throws `TeamOperationException` without a member list.
    std::vector<TeamMember> GetTeamMembers() const;
    /// Whether the current player is a member. Throws `TeamOperationException` without a member list.
    bool IsMember() const;
};

}  // namespace social
