#pragma once

#include <string>

namespace social {

/// The hosts of one deployment of the social backend, from the settings file.
struct SocialHosts {
    std::string api;   ///< An https scheme and host, no path.
    std::string chat;  ///< A wss scheme and host, no path.
};

/// Every address of one deployment. Both deployments serve the same paths; only the hosts differ.
struct Endpoints {
    explicit Endpoints(const SocialHosts& hosts);

    std::string Api;
    std::string PlayerApi;
    std::string PlayerEp;
    std::string PlayerUp;
    std::string GetPlayerWithSocialIDEp;  ///< With "{socialId}" to replace.
    std::string LeaderboardEp;
    std::string PlayerScoreEp;  ///< With "{id}" to replace.
    std::string BoardEp;
    std::string EventGroupEp;
    std::string UserEp;
    std::string TournamentEp;
    std::string TournamentsAll;
    std::string TournamentsMine;
    std::string TournamentsResult;
    std::string TournamentAddScoreEp;
    std::string TournamentAddScoresEp;
    std::string TournamentInit;
    std::string TournamentGetBoardEp;
    std::string TournamentJoinEp;
    std::string TournamentClaimEp;
    std::string TournamentRefreshEp;
    std::string TournamentGetStatesEp;
    std::string TournamentAddMatchEp;
    std::string TournamentListMatchesEp;
    std::string HonorWallEp;
    std::string HonorWallGrantEp;
    std::string HealthCheckEp;
    std::string TeamEp;
    std::string GetTeamsEp;
    std::string SearchTeamsEp;
    std::string GetTeamDetailEp;
    std::string JoinTeamEp;
    std::string CreateTeamEp;
    std::string UpdateTeamEp;
    std::string LeaveTeamEp;
    std::string PromoteTeamMemberEp;
    std::string DemoteTeamMemberEp;
    std::string KickTeamMemberEp;
    std::string AcceptJoinEp;
    std::string RejectJoinEp;
    std::string JoinRequestsEp;
    std::string PlayerJoinRequestsEp;
    std::string ChatEp;
    std::string IncrementStatEp;
    std::string GetInboxEp;
    std::string InboxReadEp;
};

/// Hosts to use in place of those of the settings file; only before the first request.
void UseSocialHosts(SocialHosts production, SocialHosts development);

/// The production table. Built at first use from the hosts of the settings, then never changed.
const Endpoints& SocialConst();
/// The development table.
const Endpoints& SocialConstDev();

/// The table of the environment that the social configuration names now.
const Endpoints& CurrentEndpoints();

/// One member of a table, read from the current table on every call.
using Endpoint = std::string Endpoints::*;

/// A text that may stand as one segment of an address path: percent-encoded, never "." or "..".
/// Throws `std::invalid_argument` for those two.
std::string PathSegment(std::string_view text);

}  // namespace social
