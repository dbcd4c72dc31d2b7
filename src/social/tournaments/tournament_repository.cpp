/*
 * Decides what the caller gets when the backend does not answer as hoped. Lists and boards pass
 * through FreshOrStored and StoredOnError, which save a good reply in TournamentDataStore and
 * otherwise answer from there. AddScore stores a score it could not deliver, and SyncOfflineScores
 * later sends a run's stored scores as one batch. Joins, claims and matches have no stored
 * fallback and report failures through onError. The data store and the set of running syncs are
 * shared by all repository objects.
 */
#include "social/tournaments/tournament_repository.h"

#include "engine/core/time.h"
#include "social/core/sdk_link.h"
#include "social/core/social_log.h"
#include "social/tournaments/tournament_data_store.h"

#include <fmt/format.h>

#include <set>

namespace social {
namespace {

constexpr int AddScoreTimeoutSeconds = 5;
// Both ends of the range count: 4002 and 4005 mean an ended run, 4001 and 4006 do not.
constexpr std::int64_t FirstEndedCode = 4002;
constexpr std::int64_t LastEndedCode = 4005;

bool IsEndedCode(std::int64_t code) {
    return code >= FirstEndedCode && code <= LastEndedCode;
}

/// The runs whose stored scores are being sent right now.
std::set<std::pair<int, int>>& SyncsInFlight() {
    // The set lives as long as the process and is common to all repositories, so two of them
    // cannot sync the same run at once. It has no lock and must be used from the main thread,
    // where the callbacks run.
    static std::set<std::pair<int, int>> runs;
    return runs;
}

/// A completed transfer counts only with a status of 200 to 299: a redirect that was not followed delivered nothing.
template <class T>
bool IsDelivered(const GenericResponse<T>& response) {
    // A 204 passes, a 302 does not.
    return response.responseCode >= 200 && response.responseCode < 300;
}

/// Answers with the fresh data, storing it, or else with the stored copy.
template <class T>
TournamentOps::OnResponse<T> FreshOrStored(std::function<void(const T&)> store, std::function<T()> stored,
                                           std::function<void(T)> onResponse) {
    return [store, stored, onResponse](GenericResponse<T> response) {
        // A reply without data leaves the stored copy as it was and answers with it.
        if (!response.data) return CallHost(onResponse, stored());
        // Storing must come before the move below, which would leave an emptied object to save.
        store(*response.data);
        CallHost(onResponse, std::move(*response.data));
    };
}

template <class T>
TournamentOps::OnError StoredOnError(std::function<T()> stored, std::function<void(T)> onResponse) {
    // The error's text is dropped here, since the stored copy is the answer.
    return [stored, onResponse](const std::string&) { CallHost(onResponse, stored()); };
}

}  // namespace

void TournamentRepository::GetTournaments(std::function<void(TournamentsResponse)> onResponse) {
    // The type is spelled out because StoredOnError deduces its response type from a
    // std::function; a plain lambda would not match.
    const std::function<TournamentsResponse()> stored = [] {
        // The device's clock stands in for the backend's, cut to whole seconds: 1700000123999 ms
        // becomes 1700000123. Only the runs are taken from the stored copy, because its own server
        // time dates from an earlier reply.
        TournamentsResponse fallback{.serverTime = engine::Time::UtcMilliseconds() / 1000};
        if (const auto copy = TournamentDataStore::GetTournaments()) fallback.tournaments = copy->tournaments;
        return fallback;
    };
    _tournamentOps.GetTournaments(
        FreshOrStored<TournamentsResponse>(&TournamentDataStore::SetTournaments, stored, onResponse),
        StoredOnError(stored, onResponse));
}

void TournamentRepository::GetMyTournaments(std::function<void(MyTournamentsResponse)> onResponse) {
    const std::function<MyTournamentsResponse()> stored = [] {
        // With nothing stored the answer is an empty list, so the caller is answered in any case.
        return TournamentDataStore::GetMyTournamentsResponse().value_or(MyTournamentsResponse());
    };
    _tournamentOps.GetMyTournaments(
        FreshOrStored<MyTournamentsResponse>(&TournamentDataStore::SetMyTournamentsResponse, stored, onResponse),
        StoredOnError(stored, onResponse));
}

void TournamentRepository::GetMyTournamentResults(std::function<void(MyTournamentResultsResponse)> onResponse) {
    const std::function<MyTournamentResultsResponse()> stored = [] {
        return TournamentDataStore::GetMyTournamentResults().value_or(MyTournamentResultsResponse());
    };
    _tournamentOps.GetMyTournamentResults(
        FreshOrStored<MyTournamentResultsResponse>(&TournamentDataStore::SetMyTournamentResults, stored, onResponse),
        StoredOnError(stored, onResponse));
}

void TournamentRepository::GetBoard(int tournamentId, int scheduleId,
                                    std::function<void(TournamentBoardResponse)> onResponse) {
    const std::function<TournamentBoardResponse()> stored = [tournamentId, scheduleId] {
        return TournamentDataStore::GetTournamentBoardResponse(tournamentId, scheduleId)
            .value_or(TournamentBoardResponse());
    };
    // Boards are kept per run, so the ids are bound here to fit the one-argument `store` that
    // FreshOrStored expects.
    const auto store = [tournamentId, scheduleId](const TournamentBoardResponse& board) {
        TournamentDataStore::SetTournamentBoardResponse(tournamentId, scheduleId, board);
    };
    _tournamentOps.GetBoard(tournamentId, scheduleId, FreshOrStored<TournamentBoardResponse>(store, stored, onResponse),
                            StoredOnError(stored, onResponse));
}

void TournamentRepository::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                          std::function<void(std::optional<TournamentJoinResponse>)> onResponse,
                                          OnError onError) {
    _tournamentOps.JoinTournament(
        tournamentId, scheduleId, segmentId,
        [onResponse](GenericResponse<TournamentJoinResponse> response) {
            CallHost(onResponse, std::move(response.data));
        },
        std::move(onError));
}

void TournamentRepository::ClaimTournament(int tournamentId, int scheduleId, std::function<void()> onResponse,
                                           OnError onError) {
    _tournamentOps.ClaimTournament(
        tournamentId, scheduleId, [onResponse](GenericResponse<TournamentFinishResponse>) { CallHost(onResponse); },
        std::move(onError));
}

void TournamentRepository::AddScore(int tournamentId, int scheduleId, int score, std::function<void(int)> onSuccess,
                                    OnError onError) {
    // Shared by the failure paths below. It captures by value because it runs after AddScore has
    // returned, and it reports the submitted score, as there is no backend figure to pass on.
    const auto keepOffline = [tournamentId, scheduleId, score, onSuccess] {
        TournamentDataStore::SaveOfflineScore(tournamentId, scheduleId, score);
        CallHost(onSuccess, score);
    };
    SenderCallbacks<TournamentAddScoreResponse> callbacks{
        .onResponse =
            [keepOffline, onSuccess](GenericResponse<TournamentAddScoreResponse> response) {
                // A completed transfer is not enough: a redirect, or a 200 without parsed data,
                // also sends the score to the device.
                if (!IsDelivered(response) || !response.data) return keepOffline();
                CallHost(onSuccess, response.data->addedScore);
            },
        .onError = [keepOffline](const std::string&) { keepOffline(); },
        .onFailedResponse =
            [tournamentId, scheduleId, keepOffline, onError](FailedRequest request) {
                // Only an ended run gives the score up. Other failures, such as a 500, keep it for
                // a later sync.
                if (!IsTournamentEnded(request)) return keepOffline();
                // Removes the run's earlier stored scores as well, since the run is over for them
                // too.
                TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
                CallHost(onError, std::string("Tournament has ended"));
            },
    };
    _tournamentOps.AddScore(score, tournamentId, scheduleId,
                            sdk::RemoteInt("tournament_add_score_timeout", AddScoreTimeoutSeconds),
                            std::move(callbacks));
}

void TournamentRepository::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates,
                                    std::function<void()> onSuccess, OnError onError) {
    // A match that fails is not kept on the device; onError is the only trace of it.
    _tournamentOps.AddMatch(
        tournamentId, scheduleId, std::move(updates), [onSuccess](GenericResponse<Json>) { CallHost(onSuccess); },
        std::move(onError));
}

void TournamentRepository::ListMatches(int tournamentId, int scheduleId,
                                       std::function<void(std::vector<TournamentMatchItem>)> onResponse,
                                       OnError onError) {
    _tournamentOps.ListMatches(
        tournamentId, scheduleId,
        [onResponse](GenericResponse<std::vector<TournamentMatchItem>> response) {
            // An absent body becomes an empty list, so the caller needs no separate case for it.
            CallHost(onResponse, std::move(response.data).value_or(std::vector<TournamentMatchItem>()));
        },
        std::move(onError));
}

void TournamentRepository::SyncOfflineScores(int tournamentId, int scheduleId) {
    const std::pair run(tournamentId, scheduleId);
    // Stored scores are deleted only after the reply, so a second sync started before then would
    // read and send the same ones again.
    if (SyncsInFlight().contains(run)) return;
    const auto stored = TournamentDataStore::GetOfflineScores(tournamentId, scheduleId);
    if (stored.empty()) return;
    std::vector<PlayerScore> scores;
    scores.reserve(stored.size());
    for (const auto& score : stored) scores.push_back({.score = score.Score, .date = score.Timestamp, .online = false});
    // Counted before the vector is moved into the request. AddScore may store more while the
    // request is under way: if three were sent and a fourth has arrived since, the count of 3
    // tells the store how many were covered.
    const std::size_t sent = scores.size();
    // Marked before sending, so that a callback finds the mark to erase however soon it runs.
    SyncsInFlight().insert(run);
    // Each of the three callbacks calls this first. A path that missed it would block further
    // syncs of the run until the process restarts.
    const auto finish = [run] { SyncsInFlight().erase(run); };
    SenderCallbacks<TournamentBulkAddScoresResponse> callbacks{
        .onResponse =
            [run, sent, finish](GenericResponse<TournamentBulkAddScoresResponse> response) {
                finish();
                // With any other status the scores stay stored and can go out with a later sync.
                if (IsDelivered(response)) TournamentDataStore::DeleteSentOfflineScores(run.first, run.second, sent);
            },
        .onError =
            [run, finish](const std::string& error) {
                finish();
                SocialLog::Error("TOURNAMENT",
                                 fmt::format("Failed to sync scores for Tournament {}: {}", run.first, error));
            },
        .onFailedResponse =
            [run, finish](FailedRequest request) {
                finish();
                // The scores are dropped only if the run is over; after any other failure they
                // remain for another try.
                if (IsTournamentEnded(request)) TournamentDataStore::DeleteOfflineScores(run.first, run.second);
            },
    };
    _tournamentOps.AddScores(tournamentId, scheduleId, std::move(scores),
                             sdk::RemoteInt("tournament_add_scores_timeout", AddScoreTimeoutSeconds),
                             std::move(callbacks));
}

bool TournamentRepository::IsTournamentEnded(const FailedRequest& request) {
    // The code may arrive as the response status or inside the error body, so either place is
    // enough: a status of 400 with an ErrorCode of 4003 counts as ended.
    return IsEndedCode(request.status) || IsEndedCode(GetTournamentErrorResponse(request).ErrorCode);
}

}  // namespace social
