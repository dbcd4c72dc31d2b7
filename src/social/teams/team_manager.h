#pragma once

#include "engine/core/event.h"
#include "social/teams/team.h"

#include <memory>
#include <string>
#include <vector>

namespace social {

/// What an application sees of teams. Failures are logged and become an empty list, "", false or a blank team;
/// only `CreateTeam` passes its failure on.
class TeamManager {
public:
    /// Each forwards the `TeamService` event of its name, from the first use of `TeamManager` on.
    static engine::Event<>& OnTeamJoined();
    static engine::Event<>& OnTeamLeft();
    static engine::Event<>& OnTeamCreated();

    static Task<std::vector<std::shared_ptr<Team>>> SuggestedTeams();
    static Task<std::vector<std::shared_ptr<Team>>> Search(std::string term);
    /// Always asks for a capacity of 50. Throws `TeamOperationException` ("Failed to create team").
    static Task<std::shared_ptr<Team>> CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                                  int requiredLevel);
    /// A blank team, without a member list, when the backend refuses.
    static Task<std::shared_ptr<Team>> GetTeam(std::string teamId);
    static Task<std::string> GetMyTeamId();
    /// The ids of the teams that the player asked to join.
    static Task<std::vector<std::string>> GetMyJoinRequests();
    /// Whether the social server answers.
    static Task<bool> IsUserOnline();
};

}  // namespace social
