#include "social/teams/team_manager.h"

#include "engine/core/immortal.h"
#include "social/core/social_log.h"
#include "social/teams/team_service.h"

namespace social {
namespace {

constexpr int CreatedCapacity = 50;

struct ManagerEvents {
    engine::Event<> joined;
    engine::Event<> left;
    engine::Event<> created;

    ManagerEvents() {
        const auto process = engine::Lifetime::Process();
        TeamService::OnTeamJoined().Subscribe(process, [this] { joined.Raise(); });
        TeamService::OnTeamLeft().Subscribe(process, [this] { left.Raise(); });
        TeamService::OnTeamCreated().Subscribe(process, [this] { created.Raise(); });
    }
};

ManagerEvents& Events() {
    return engine::Immortal<ManagerEvents>();
}

void Report(std::string_view logText, const std::exception& error) {
    SocialLog::Error("TeamManager", std::string(logText) + error.what());
}

Task<std::vector<std::shared_ptr<Team>>> TeamsFor(std::optional<std::string> term) {
    Events();
    try {
        std::vector<std::shared_ptr<Team>> teams;
        for (const TeamResponse& response : co_await TeamService::GetTeamsAsync(std::move(term)))
            teams.push_back(TeamService::FromTeamResponse(response));
        co_return teams;
    } catch (const std::exception& error) {
        Report("Error getting suggested teams: ", error);
        co_return std::vector<std::shared_ptr<Team>>();
    }
}

}  // namespace

engine::Event<>& TeamManager::OnTeamJoined() {
    return Events().joined;
}
engine::Event<>& TeamManager::OnTeamLeft() {
    return Events().left;
}
engine::Event<>& TeamManager::OnTeamCreated() {
    return Events().created;
}

Task<std::vector<std::shared_ptr<Team>>> TeamManager::SuggestedTeams() {
    return TeamsFor(std::string());
}

Task<std::vector<std::shared_ptr<Team>>> TeamManager::Search(std::string term) {
    return TeamsFor(std::move(term));
}

Task<std::shared_ptr<Team>> TeamManager::CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                                    int requiredLevel) {
    Events();
    try {
        const TeamResponse created = co_await TeamService::CreateTeamAsync(
            std::move(name), CreatedCapacity, requiredLevel, type, badge, std::move(description));
        co_return TeamService::FromTeamResponse(created);
    } catch (const std::exception& error) {
        Report("Error creating team: ", error);
        throw;
    }
}

Task<std::shared_ptr<Team>> TeamManager::GetTeam(std::string teamId) {
    Events();
    try {
        co_return TeamService::FromTeamResponse(co_await TeamService::GetTeamAsync(std::move(teamId)));
    } catch (const std::exception& error) {
        Report("Error getting team: ", error);
        co_return std::make_shared<Team>();
    }
}

Task<std::string> TeamManager::GetMyTeamId() {
    Events();
    try {
        co_return co_await TeamService::GetMyTeamIdAsync();
    } catch (const std::exception& error) {
        Report("Error getting my team ID: ", error);
        co_return "";
    }
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
    Events();
    try {
        co_return co_await TeamService::GetPlayerJoinRequestsAsync();
    } catch (const std::exception& error) {
        Report("Error getting my join requests : ", error);
        co_return std::vector<std::string>();
    }
}

Task<bool> TeamManager::IsUserOnline() {
    Events();
    try {
        co_return co_await TeamService::IsServerHealthyAsync();
    } catch (const std::exception& error) {
        Report("Error checking online status: ", error);
        co_return false;
    }
}

}  // namespace social
