/*
 * Builds one table of backend addresses per deployment and picks between the two on each call.
 * Hosts come from a process-wide optional, filled by UseSocialHosts or, failing that, from the
 * settings when the first table is built. Each table is a function-local static, so its strings
 * are fixed at first use and later host changes reach only a table not yet built. PathSegment
 * encodes a text before it replaces a placeholder such as {socialId}.
 */
#include "social/core/endpoints.h"

#include "social/core/request.h"
#include "social/core/sdk_link.h"

#include <stdexcept>

namespace social {
namespace {

struct ConfiguredHosts {
    SocialHosts production;
    SocialHosts development;
};

// An empty optional means that no hosts were chosen yet. As a function-local static it is
// constructed on the first call, so it is ready even for a caller that runs during static
// initialisation.
std::optional<ConfiguredHosts>& Configured() {
    static std::optional<ConfiguredHosts> hosts;
    return hosts;
}

const ConfiguredHosts& Hosts() {
    if (!Configured()) Configured() = ConfiguredHosts{sdk::Hosts(false), sdk::Hosts(true)};
    return *Configured();
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order here. A base
// such as Api, PlayerApi or TeamEp must therefore stay declared above the addresses built from it,
// or an unconstructed string would be read.
Endpoints::Endpoints(const SocialHosts& hosts)
    : Api(hosts.api + "/proxy/api/v1"), PlayerApi(Api + "/player"), PlayerEp(PlayerApi), PlayerUp(PlayerApi + "/save"),
      GetPlayerWithSocialIDEp(PlayerApi + "/{socialId}/detail"), LeaderboardEp(Api + "/leaderboard"),
      PlayerScoreEp(LeaderboardEp + "/{id}/score"), BoardEp(LeaderboardEp + "/get_board_ext"),
      EventGroupEp(LeaderboardEp + "/get_group"), UserEp(LeaderboardEp + "/get_user"),
      TournamentEp(Api + "/tournament"), TournamentsAll(TournamentEp + "/all"), TournamentsMine(TournamentEp + "/mine"),
      TournamentsResult(TournamentEp + "/result"), TournamentAddScoreEp(TournamentEp + "/score"),
      TournamentAddScoresEp(TournamentEp + "/scores"), TournamentInit(TournamentEp + "/init"),
      TournamentGetBoardEp(TournamentEp + "/get_board"), TournamentJoinEp(TournamentEp + "/join"),
      TournamentClaimEp(TournamentEp + "/result/claim"), TournamentRefreshEp(TournamentEp + "/refresh"),
      TournamentGetStatesEp(TournamentEp + "/states"), TournamentAddMatchEp(TournamentEp + "/add_match"),
      TournamentListMatchesEp(TournamentEp + "/list_matches"), HonorWallEp(Api + "/honorwall"),
      HonorWallGrantEp(HonorWallEp + "/grant"), HealthCheckEp(hosts.api), TeamEp(Api + "/team"),
      GetTeamsEp(TeamEp + "/suggest"), SearchTeamsEp(TeamEp + "/search"), GetTeamDetailEp(TeamEp + "/detail"),
      JoinTeamEp(TeamEp + "/join"), CreateTeamEp(TeamEp + "/create"), UpdateTeamEp(TeamEp + "/update"),
      LeaveTeamEp(TeamEp + "/leave"), PromoteTeamMemberEp(TeamEp + "/promote_member"),
      DemoteTeamMemberEp(TeamEp + "/demote_member"), KickTeamMemberEp(TeamEp + "/kick_member"),
      AcceptJoinEp(TeamEp + "/accept"), RejectJoinEp(TeamEp + "/reject"), JoinRequestsEp(TeamEp + "/join_requests"),
      PlayerJoinRequestsEp(TeamEp + "/player_join_requests"), ChatEp(hosts.chat + "/chat_server/api/v1"),
      IncrementStatEp(TeamEp + "/stat/increment"), GetInboxEp(Api + "/inbox/get"),
      InboxReadEp(Api + "/inbox/mark_as_read") {}

void UseSocialHosts(SocialHosts production, SocialHosts development) {
    Configured() = ConfiguredHosts{std::move(production), std::move(development)};
}

const Endpoints& SocialConst() {
    static const Endpoints table(Hosts().production);
    return table;
}

const Endpoints& SocialConstDev() {
    static const Endpoints table(Hosts().development);
    return table;
}

const Endpoints& CurrentEndpoints() {
    return IsProductionEnvironment() ? SocialConst() : SocialConstDev();
}

std::string PathSegment(std::string_view text) {
    // Both texts consist of unreserved characters and would pass the loop unchanged, but address
    // resolution treats them as steps within the path.
    if (text == "." || text == "..") throw std::invalid_argument("A path segment cannot be \".\" or \"..\"");
    static constexpr std::string_view Unreserved = "-._~";
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string segment;
    for (const char letter : text) {
        // Where char is signed, a byte above 0x7F is negative and its shift would index outside
        // Digits, hence the unsigned copy. A slash is 0x2F, high digit 2 and low digit F, so "a/b"
        // becomes "a%2Fb".
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                             (letter >= '0' && letter <= '9') || Unreserved.find(letter) != std::string_view::npos;
        if (isPlain) {
            segment += letter;
        } else {
            segment += '%';
            segment += Digits[byte >> 4];
            segment += Digits[byte & 0xF];
        }
    }
    return segment;
}

}  // namespace social
