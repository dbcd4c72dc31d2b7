/*
 * Turns each tournament call into one request to the backend. A method picks an endpoint, packs
 * its arguments into a request record and has PrepareBodyJson build the body from that record's
 * Fields. Most calls then go through MakeRequest, which wraps the callbacks in a status check. The
 * score calls and the initial config go straight to PostWithResponseSocial, so their callbacks
 * receive a failed response themselves. The health check is a separate coroutine with no request
 * record.
 */
#include "social/tournaments/tournament_ops.h"

#include "social/core/sdk_link.h"

namespace social {
namespace {

// Both are handed to sdk::RemoteInt as the fallback beside a remote key.
constexpr int BaseTimeoutSeconds = 30;
constexpr int HealthCheckTimeoutSeconds = 5;

// Each derived record writes its base's fields first and then its own. JoinTournament(7, 3, 2)
// thus yields "tournament_id" 7, "schedule_id" 3 and "segment_id" 2 after the fields of
// SocialBaseData.
struct TournamentJoinRequest : BaseTournamentRequest {
    int segmentId = 0;

    TournamentJoinRequest(int tournament, int schedule, int segment)
        : BaseTournamentRequest(tournament, schedule), segmentId(segment) {}
    void Fields(JsonFields& field) {
        BaseTournamentRequest::Fields(field);
        field("segment_id", segmentId);
    }
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
    int score = 0;
    // The constructor leaves this true, so a score sent on its own is marked as online. Scores
    // sent in a batch carry their own flag in each PlayerScore instead.
    bool online = true;

    TournamentAddScoreRequest(int tournament, int schedule, int points)
        : BaseTournamentRequest(tournament, schedule), score(points) {}
    void Fields(JsonFields& field) {
        BaseTournamentRequest::Fields(field);
        field("score", score)("online", online);
    }
};

struct TournamentAddScoresRequest : BaseTournamentRequest {
    // The ids in the base hold for the whole batch, so one request can carry the scores of one run
    // only.
    std::vector<PlayerScore> playerScores;

    TournamentAddScoresRequest(int tournament, int schedule, std::vector<PlayerScore> scores)
        : BaseTournamentRequest(tournament, schedule), playerScores(std::move(scores)) {}
    void Fields(JsonFields& field) {
        BaseTournamentRequest::Fields(field);
        field("player_scores", playerScores);
    }
};

struct TournamentAddMatchRequest : BaseTournamentRequest {
    std::vector<ScoreUpdate> scoreUpdates;

    TournamentAddMatchRequest(int tournament, int schedule, std::vector<ScoreUpdate> updates)
        : BaseTournamentRequest(tournament, schedule), scoreUpdates(std::move(updates)) {}
    void Fields(JsonFields& field) {
        BaseTournamentRequest::Fields(field);
        field("score_updates", scoreUpdates);
    }
};

// The parameters are taken by value because they must live in the coroutine's frame until the
// check has finished; references could dangle once the caller has returned. Just one of the two
// callbacks is called.
Task<> CheckHealth(int timeout, std::function<void()> onSuccess, std::function<void()> onError) {
    if (co_await CheckServerHealth("TOURNAMENT", timeout))
        CallHost(onSuccess);
    else
        CallHost(onError);
}

}  // namespace

// The common fields and the user id are read when the record is built. The list calls build a new
// record each time, so a later request picks up changed values.
GeneralTournamentRequest::GeneralTournamentRequest() : common(sdk::CommonFields()), tundrelId(sdk::UserId()) {}

void GeneralTournamentRequest::Fields(JsonFields& field) {
    // The names of the common fields are known only at run time, from the Json object itself, so
    // they can be written out but not looked up when reading.
    if (!field.IsReading())
        for (auto& [name, value] : common.items()) field(name, value);
    field("tundrel_id", tundrelId);
}

void BaseTournamentRequest::Fields(JsonFields& field) {
    SocialBaseData::Fields(field);
    field("tournament_id", tournamentId)("schedule_id", scheduleId);
}

// Asked anew for each request, so a changed remote value applies from the next one on.
int TournamentBaseTimeout() {
    return sdk::RemoteInt("tournament_base_timeout", BaseTimeoutSeconds);
}

void TournamentOps::GetTournaments(OnResponse<TournamentsResponse> onResponse, OnError onError) {
    // The response type is deduced from onResponse, so the signature of each method decides how
    // its reply is parsed. The three list calls differ only in that type and in the endpoint.
    MakeRequest(CurrentEndpoints().TournamentsAll, GeneralTournamentRequest(), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetMyTournaments(OnResponse<MyTournamentsResponse> onResponse, OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentsMine, GeneralTournamentRequest(), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetMyTournamentResults(OnResponse<MyTournamentResultsResponse> onResponse, OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentsResult, GeneralTournamentRequest(), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::GetBoard(int tournamentId, int scheduleId, OnResponse<TournamentBoardResponse> onResponse,
                             OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentGetBoardEp, TournamentRequest(tournamentId, scheduleId),
                std::move(onResponse), std::move(onError));
}

void TournamentOps::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                   OnResponse<TournamentJoinResponse> onResponse, OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentJoinEp, TournamentJoinRequest(tournamentId, scheduleId, segmentId),
                std::move(onResponse), std::move(onError));
}

void TournamentOps::ClaimTournament(int tournamentId, int scheduleId, OnResponse<TournamentFinishResponse> onResponse,
                                    OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentClaimEp, TournamentFinishRequest(tournamentId, scheduleId),
                std::move(onResponse), std::move(onError));
}

void TournamentOps::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> scoreUpdates,
                             OnResponse<Json> onResponse, OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentAddMatchEp,
                TournamentAddMatchRequest(tournamentId, scheduleId, std::move(scoreUpdates)), std::move(onResponse),
                std::move(onError));
}

void TournamentOps::ListMatches(int tournamentId, int scheduleId,
                                OnResponse<std::vector<TournamentMatchItem>> onResponse, OnError onError) {
    MakeRequest(CurrentEndpoints().TournamentListMatchesEp, TournamentListMatchesRequest(tournamentId, scheduleId),
                std::move(onResponse), std::move(onError));
}

// The score comes first here but last in the record's constructor. All three values are int, so
// swapped arguments would still compile. Unlike MakeRequest, this path honours `timeout` and
// checks no status, so the callbacks must look at the response code themselves.
void TournamentOps::AddScore(int score, int tournamentId, int scheduleId, int timeout,
                             SenderCallbacks<TournamentAddScoreResponse> callbacks) {
    PostWithResponseSocial<TournamentAddScoreResponse>(
        CurrentEndpoints().TournamentAddScoreEp,
        PrepareBodyJson(TournamentAddScoreRequest(tournamentId, scheduleId, score)), std::move(callbacks), timeout);
}

void TournamentOps::AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                              SenderCallbacks<TournamentAddScoreResponse> callbacks) {
    PostWithResponseSocial<TournamentAddScoreResponse>(
        CurrentEndpoints().TournamentAddScoresEp,
        PrepareBodyJson(TournamentAddScoresRequest(tournamentId, scheduleId, std::move(scores))), std::move(callbacks),
        timeout);
}

void TournamentManagerOps::GetTournamentInitialConfig(TournamentOps::OnResponse<TournamentInitResponse> onResponse,
                                                      TournamentOps::OnError onError) {
    // `onError` is copied into the first member because the lambda below captures it too.
    // Initialisers run in order, so moving it here would leave the lambda with an emptied
    // function.
    SenderCallbacks<TournamentInitResponse> callbacks{
        .onResponse = std::move(onResponse),
        .onError = onError,
        .onFailedResponse =
            [onError](FailedRequest request) {
                // An error body without a message gives an empty string, so the caller still hears
                // of the failure.
                CallHost(onError, GetTournamentErrorResponse(request).Message.value_or(""));
            },
    };
    PostWithResponseSocial<TournamentInitResponse>(
        CurrentEndpoints().TournamentInit, PrepareBodyJson(GeneralTournamentRequest()), std::move(callbacks), 0);
}

void TournamentOps::TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError) {
    CheckHealth(sdk::RemoteInt("tournament_health_check_timeout", HealthCheckTimeoutSeconds), std::move(onSuccess),
                std::move(onError));
}

}  // namespace social
