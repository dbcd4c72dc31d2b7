#include "social/teams/team_api.h"

#include "engine/core/strings.h"
#include "social/core/sdk_link.h"
#include "social/core/social_log.h"

namespace social {
namespace {

constexpr int BaseTimeoutSeconds = 30;
constexpr int HealthCheckTimeoutSeconds = 5;

using PlayerRequest = SocialBaseData;
using LeaveTeamRequest = SocialBaseData;
using JoinRequestsRequest = SocialBaseData;
using PlayerJoinRequestsRequest = SocialBaseData;

struct SuggestTeamsRequest : SocialBaseData {
    std::int64_t level = sdk::CurrentLevel();
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("level", level);
    }
};

struct SearchTeamsRequest : SocialBaseData {
    std::string search;
    explicit SearchTeamsRequest(std::string term) : search(std::move(term)) {}
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("search", search);
    }
};

/// The body of the detail and join requests.
struct TeamIdRequest : SocialBaseData {
    std::string teamId;
    explicit TeamIdRequest(std::string id) : teamId(std::move(id)) {}
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("team_id", teamId);
    }
};

/// The body of the create and update requests.
struct TeamSettingsRequest : SocialBaseData {
    int badge = 0;
    int capacity = 0;
    std::string description;
    std::string name;
    int requiredLevel = 0;
    TeamType teamType = TeamType::OPEN;

    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("badge", badge)("capacity", capacity)("description", description)("name", name);
        field("required_level", requiredLevel)("team_type", teamType);
    }
};

/// The body of the requests about another member: promote, demote, kick, accept and reject.
struct TargetMemberRequest : SocialBaseData {
    std::string targetSocialId;
    explicit TargetMemberRequest(std::string target) : targetSocialId(std::move(target)) {}
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("target_social_id", targetSocialId);
    }
};

struct IncrementStatRequest : SocialBaseData {
    int IncrementValue = 0;
    std::string StatId;
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("incr_val", IncrementValue)("stat_meta_id", StatId);
    }
};

/// Builds and starts one request; what fails there is logged under "TeamApi" and thrown on.
template <class T, class Build>
Task<std::optional<T>> Start(const TeamOps& ops, std::string_view logText, Endpoint endpoint, Build build) {
    try {
        return ops.MakeRequestAsync<T>(endpoint, build());
    } catch (const std::exception& error) {
        SocialLog::Error("TeamApi", std::string(logText) + error.what());
        throw;
    }
}

Task<> Dropped(Task<std::optional<TeamResponse>> request) {
    co_await request;
}

TeamSettingsRequest SettingsRequest(const std::string& name, const std::string& description, int capacity,
                                    int requiredLevel, TeamType teamType, int badge) {
    TeamSettingsRequest request;
    request.badge = badge;
    request.capacity = capacity;
    request.description = description;
    request.name = name;
    request.requiredLevel = requiredLevel;
    request.teamType = teamType;
    return request;
}

}  // namespace

template <class T, class Record>
Task<std::optional<T>> TeamOps::MakeRequestAsync(Endpoint endpoint, const Record& data) const {
    return social::MakeRequestAsync<T>(CurrentEndpoints().*endpoint, PrepareBodyJson(data),
                                       sdk::RemoteInt("team_base_timeout", BaseTimeoutSeconds));
}

TeamApi& TeamApi::Instance() {
    static TeamApi* instance = new TeamApi();
    return *instance;
}

Task<std::optional<TeamsListResponse>> TeamApi::ListTeamsAsync(std::optional<std::string> searchTerm) {
    if (!searchTerm || searchTerm->empty())
        return Start<TeamsListResponse>(_teamOps, "Error listing teams: ", &Endpoints::GetTeamsEp,
                                        [] { return SuggestTeamsRequest(); });
    return Start<TeamsListResponse>(_teamOps, "Error listing teams: ", &Endpoints::SearchTeamsEp,
                                    [&] { return SearchTeamsRequest(*searchTerm); });
}

Task<std::optional<Player>> TeamApi::GetPlayerAsync() {
    return Start<Player>(_teamOps, "Error getting my team: ", &Endpoints::PlayerEp, [] { return PlayerRequest(); });
}

Task<std::optional<TeamResponse>> TeamApi::GetTeamAsync(const std::string& teamId) {
    return Start<TeamResponse>(_teamOps, "Error getting team " + teamId + ": ", &Endpoints::GetTeamDetailEp,
                               [&] { return TeamIdRequest(teamId); });
}

Task<std::optional<TeamResponse>> TeamApi::CreateTeamAsync(const std::string& name, const std::string& description,
                                                           int capacity, int requiredLevel, TeamType teamType,
                                                           int badge) {
    return Start<TeamResponse>(_teamOps, "Error creating team: ", &Endpoints::CreateTeamEp, [&] {
        return SettingsRequest(name, description, capacity, requiredLevel, teamType, badge);
    });
}

Task<std::optional<TeamResponse>> TeamApi::JoinTeamAsync(const std::string& teamId) {
    return Start<TeamResponse>(_teamOps, "Error joining team " + teamId + ": ", &Endpoints::JoinTeamEp,
                               [&] { return TeamIdRequest(teamId); });
}

Task<std::optional<TeamResponse>> TeamApi::LeaveTeamAsync() {
    return Start<TeamResponse>(_teamOps, "Error leaving: ", &Endpoints::LeaveTeamEp, [] { return LeaveTeamRequest(); });
}

Task<std::optional<TeamResponse>> TeamApi::UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel,
                                                           TeamType teamType, const std::string& description,
                                                           int badge) {
    return Start<TeamResponse>(_teamOps, "Error: ", &Endpoints::UpdateTeamEp, [&] {
        return SettingsRequest(name, description, capacity, requiredLevel, teamType, badge);
    });
}

Task<std::optional<TeamResponse>> TeamApi::PromoteMemberAsync(const std::string& targetSocialId) {
    return Start<TeamResponse>(_teamOps, "Error: ", &Endpoints::PromoteTeamMemberEp,
                               [&] { return TargetMemberRequest(targetSocialId); });
}

Task<std::optional<TeamResponse>> TeamApi::DemoteMemberAsync(const std::string& targetSocialId) {
    return Start<TeamResponse>(_teamOps, "Error demoting member: ", &Endpoints::DemoteTeamMemberEp,
                               [&] { return TargetMemberRequest(targetSocialId); });
}

Task<std::optional<TeamResponse>> TeamApi::KickMemberAsync(const std::string& targetSocialId) {
    return Start<TeamResponse>(_teamOps, "Error kicking member: ", &Endpoints::KickTeamMemberEp,
                               [&] { return TargetMemberRequest(targetSocialId); });
}

Task<std::optional<JoinRequestsResponse>> TeamApi::GetJoinRequestsAsync() {
    return Start<JoinRequestsResponse>(_teamOps, "Error getting join requests: ", &Endpoints::JoinRequestsEp,
                                       [] { return JoinRequestsRequest(); });
}

Task<std::optional<PlayerJoinRequestsResponse>> TeamApi::GetPlayerJoinRequestsAsync() {
    return Start<PlayerJoinRequestsResponse>(_teamOps,
                                             "Error getting player join requests: ", &Endpoints::PlayerJoinRequestsEp,
                                             [] { return PlayerJoinRequestsRequest(); });
}

Task<> TeamApi::AcceptJoinRequestAsync(const std::string& targetSocialId) {
    return Dropped(Start<TeamResponse>(_teamOps, "Error accepting join request: ", &Endpoints::AcceptJoinEp,
                                       [&] { return TargetMemberRequest(targetSocialId); }));
}

Task<> TeamApi::RejectJoinRequestAsync(const std::string& targetSocialId) {
    return Dropped(Start<TeamResponse>(_teamOps, "Error rejecting join request: ", &Endpoints::RejectJoinEp,
                                       [&] { return TargetMemberRequest(targetSocialId); }));
}

Task<> TeamApi::IncrementStat(int incrementValue, const std::string& statId) {
    return Dropped(Start<TeamResponse>(_teamOps, "Error incrementing objective: ", &Endpoints::IncrementStatEp, [&] {
        IncrementStatRequest request;
        request.IncrementValue = incrementValue;
        request.StatId = statId;
        return request;
    }));
}

Task<bool> TeamApi::IsServerHealthyAsync() {
    try {
        return CheckServerHealth("TEAM", sdk::RemoteInt("team_health_check_timeout", HealthCheckTimeoutSeconds));
    } catch (const std::exception& error) {
        SocialLog::Error("TeamApi", std::string("Error checking server health: ") + error.what());
        SocialLog::Error("TEAM", std::string("Health check exception: ") + error.what());
        const engine::CompletionSource<bool> unhealthy;
        unhealthy.SetResult(false);
        return unhealthy.GetTask();
    }
}

}  // namespace social
