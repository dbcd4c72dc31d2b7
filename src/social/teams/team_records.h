#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace social {
using engine::JsonFields;

/// Travels as its number.
enum class TeamMemberRole { REQUESTED = 0, MEMBER = 1, COLEADER = 2, LEADER = 3 };
enum class TeamType { OPEN = 0, CLOSED = 1 };

struct PlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    std::string Level;  ///< A text on this wire, not a number.

    void Fields(JsonFields& field);
};

struct TeamMemberResponse {
    int Helps = 0;
    std::shared_ptr<PlayerInfo> PlayerInfo;  ///< Absent when the reply leaves it out.
    int Role = 0;                            ///< A `TeamMemberRole`.
    int Score = 0;
    std::string SocialId;
    std::string TeamId;

    void Fields(JsonFields& field);
};

struct Objective {
    std::string Id;
    std::string Name;
    std::string Description;
    std::int64_t Value = 0;
    std::int64_t Goal = 0;
    std::int64_t EndDate = 0;

    void Fields(JsonFields& field);
};

struct TeamStat {
    std::vector<Objective> PreviousObjectives;
    std::vector<Objective> CurrentObjectives;

    void Fields(JsonFields& field);
};

struct TeamResponse {
    int Badge = 0;
    int Capacity = 0;
    std::string Description;
    std::string Name;
    int RequiredLevel = 0;
    int ServerId = 0;
    int Size = 0;
    int Stars = 0;
    std::string TeamId;
    std::optional<std::vector<TeamMemberResponse>> TeamMembers;  ///< Absent when the reply has no member list.
    int TeamType = 0;                                            ///< A `social::TeamType`.
    int WeeklyHelps = 0;
    int OnlineCount = 0;
    std::string Country;
    std::shared_ptr<social::TeamStat> TeamStat;

    void Fields(JsonFields& field);
};

using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;

}  // namespace social
