#pragma once

#include "social/tournaments/tournament_ops.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace social {

/// The tournament client's only path to the network. Lists and boards are answered from the stored copy when the
/// backend cannot be reached, and scores that cannot be delivered wait on the device.
class TournamentRepository {
public:
    using OnError = std::function<void(std::string)>;

    /// These four always answer, from the network or from the stored copy.
    void GetTournaments(std::function<void(TournamentsResponse)> onResponse);
    void GetMyTournaments(std::function<void(MyTournamentsResponse)> onResponse);
    void GetMyTournamentResults(std::function<void(MyTournamentResultsResponse)> onResponse);
    void GetBoard(int tournamentId, int scheduleId, std::function<void(TournamentBoardResponse)> onResponse);

    /// The reply's board, absent for an empty body.
    void JoinTournament(int tournamentId, int scheduleId, int segmentId,
                        std::function<void(std::optional<TournamentJoinResponse>)> onResponse, OnError onError);
    void ClaimTournament(int tournamentId, int scheduleId, std::function<void()> onResponse, OnError onError);
    /// `onSuccess` hears the score that counted. A score that cannot be delivered is kept to be sent later and
    /// reported as counted; only a run that is over fails, with "Tournament has ended".
    void AddScore(int tournamentId, int scheduleId, int score, std::function<void(int)> onSuccess, OnError onError);
    void AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates, std::function<void()> onSuccess,
                  OnError onError);
    void ListMatches(int tournamentId, int scheduleId, std::function<void(std::vector<TournamentMatchItem>)> onResponse,
                     OnError onError);

    /// Sends the run's waiting scores in one request, unless a sync of that run is already under way.
    void SyncOfflineScores(int tournamentId, int scheduleId);
    /// The backend's error codes for a run that is over.
    static bool IsTournamentEnded(const FailedRequest& request);

private:
    TournamentOps _tournamentOps;
};

}  // namespace social
