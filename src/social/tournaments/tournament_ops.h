#pragma once

#include "social/core/request.h"
#include "social/tournaments/tournament_records.h"

#include <functional>
#include <string>
#include <vector>

namespace social {

/// The body of the list requests: the SDK's common fields with "tundrel_id", and no "request_id".
struct GeneralTournamentRequest {
    Json common;
    std::string tundrelId;

    GeneralTournamentRequest();
    void Fields(JsonFields& field);
};

/// The body of every request about one run.
struct BaseTournamentRequest : SocialBaseData {
    int tournamentId = 0;
    int scheduleId = 0;

    BaseTournamentRequest(int tournament, int schedule) : tournamentId(tournament), scheduleId(schedule) {}
    void Fields(JsonFields& field);
};

using TournamentRequest = BaseTournamentRequest;
using TournamentListMatchesRequest = BaseTournamentRequest;
using TournamentFinishRequest = BaseTournamentRequest;

/// The tournament client's protocol. Every callback runs once, on the main thread.
class TournamentOps {
public:
    template <class T>
    using OnResponse = std::function<void(GenericResponse<T>)>;
    using OnError = std::function<void(std::string)>;

    void GetTournaments(OnResponse<TournamentsResponse> onResponse, OnError onError);
    void GetMyTournaments(OnResponse<MyTournamentsResponse> onResponse, OnError onError);
    void GetMyTournamentResults(OnResponse<MyTournamentResultsResponse> onResponse, OnError onError);
    void GetBoard(int tournamentId, int scheduleId, OnResponse<TournamentBoardResponse> onResponse, OnError onError);
    void JoinTournament(int tournamentId, int scheduleId, int segmentId, OnResponse<TournamentJoinResponse> onResponse,
                        OnError onError);
    void ClaimTournament(int tournamentId, int scheduleId, OnResponse<TournamentFinishResponse> onResponse,
                         OnError onError);
    void AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> scoreUpdates, OnResponse<Json> onResponse,
                  OnError onError);
    void ListMatches(int tournamentId, int scheduleId, OnResponse<std::vector<TournamentMatchItem>> onResponse,
                     OnError onError);

    void AddScore(int score, int tournamentId, int scheduleId, int timeout,
                  SenderCallbacks<TournamentAddScoreResponse> callbacks);
    void AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                   SenderCallbacks<TournamentAddScoreResponse> callbacks);

    /// An unsigned GET of the backend's host.
    void TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError);

    /// The shared path of the requests above that check the status. The time limit is always the remote
    /// "tournament_base_timeout", whatever `timeout` says.
    template <class T, class Record>
    void MakeRequest(std::string url, const Record& data, OnResponse<T> onResponse, OnError onError, int timeout = 30);
};

/// The backend's first tournament picture. Its two lists are kept as they came: nothing reads them yet.
struct TournamentInitResponse {
    Json tournaments;
    Json playerTournaments;

    void Fields(JsonFields& field) { field("tournaments", tournaments)("player_tournaments", playerTournaments); }
};

class TournamentManagerOps {
public:
    /// Without a time limit. An HTTP error status gives the error body's message.
    void GetTournamentInitialConfig(TournamentOps::OnResponse<TournamentInitResponse> onResponse,
                                    TournamentOps::OnError onError);
};

int TournamentBaseTimeout();

template <class T, class Record>
void TournamentOps::MakeRequest(std::string url, const Record& data, OnResponse<T> onResponse, OnError onError, int) {
    PostWithResponseSocial<T>(std::move(url), PrepareBodyJson(data),
                              CheckedCallbacks<T>(std::move(onResponse), std::move(onError)), TournamentBaseTimeout());
}

}  // namespace social
