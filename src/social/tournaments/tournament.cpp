/*
 * Sends the player's actions on one tournament run to the repository and turns the replies into
 * state, events and host callbacks. Joining, scoring, adding matches and claiming check the run's
 * state first and answer a refusal through `onError` without a request. Reply callbacks that still
 * need the object hold a `shared_from_this()` pointer, so both types must already be owned by a
 * `std::shared_ptr` when they are used. The two static events drive the tournament manager, which
 * refetches its lists after a join or a claim.
 */
#include "social/tournaments/tournament.h"

#include "engine/core/immortal.h"
#include "engine/core/math.h"
#include "social/core/social.h"
#include "social/tournaments/tournament_data_store.h"
#include "social/tournaments/tournament_manager.h"

namespace social {

// Static, so a single subscription hears the joins of all tournaments; the manager subscribes
// once, in its constructor.
engine::Event<>& Tournament::OnTournamentJoined() {
    return engine::Immortal<engine::Event<>>();
}

void Tournament::Join(std::function<void(std::vector<BoardPlayer>)> onResponse, OnError onError, int segmentId) {
    if (!IsRunning()) return CallHost(onError, std::string("Tournament is not in a running state."));
    _tournamentRepository.JoinTournament(
        TournamentData.tournamentID, TournamentData.scheduleID, segmentId,
        [self = shared_from_this(), onResponse](std::optional<TournamentJoinResponse> reply) {
            // Set before the event and `onResponse`, so that both already find the tournament
            // joined. A reply without a value still counts as a join and yields an empty board.
            self->HasJoined = true;
            engine::Guarded(typeid(Tournament), [] { OnTournamentJoined().Raise(); });
            CallHost(onResponse, reply ? std::move(reply->boardPlayers) : std::vector<BoardPlayer>());
        },
        std::move(onError));
}

void Tournament::AddScore(int score, std::function<void()> onResponse, OnError onError) {
    // Copied up front because the manager may replace `TournamentData` while the request runs. The
    // board below must be stored under the run that the score was meant for.
    const int tournamentId = TournamentData.tournamentID;
    const int scheduleId = TournamentData.scheduleID;
    if (!HasJoined || !IsRunning()) {
        CallHost(onError, std::string("Cannot add score to this tournament."));
        // The refusal also discards the scores that still wait on the device for this run.
        // `AddMatch` refuses without touching them.
        return TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
    }
    _tournamentRepository.AddScore(
        tournamentId, scheduleId, score,
        [self = shared_from_this(), tournamentId, scheduleId, onResponse](int counted) {
            self->_tournamentRepository.GetBoard(
                tournamentId, scheduleId,
                [tournamentId, scheduleId, counted, onResponse](TournamentBoardResponse board) {
                    // Without an own id no row can be matched, so the board is left as it came and
                    // is not stored again here.
                    const Text ownId = Social::Instance().GetPlayer().socialId;
                    bool isListed = false;
                    for (BoardPlayer& row : board.boardPlayers) {
                        if (!ownId || row.socialId != ownId) continue;
                        // Saturates instead of overflowing: a row of 120 with 30 counted becomes
                        // 150, and a sum beyond the range of `int` stops at its limit.
                        row.score = engine::SaturatingAdd(row.score, counted);
                        isListed = true;
                    }
                    // Only a board that was changed here is written back. `onResponse` is called
                    // either way, since the score itself has been dealt with by then.
                    if (isListed) TournamentDataStore::SetTournamentBoardResponse(tournamentId, scheduleId, board);
                    CallHost(onResponse);
                });
        },
        std::move(onError));
}

void Tournament::AddMatch(std::vector<ScoreUpdate> scoreUpdates, std::function<void()> onResponse, OnError onError) {
    if (!HasJoined || !IsRunning()) return CallHost(onError, std::string("Cannot add match to this tournament."));
    _tournamentRepository.AddMatch(
        TournamentData.tournamentID, TournamentData.scheduleID, std::move(scoreUpdates),
        [self = shared_from_this(), onResponse] { CallHost(onResponse); }, std::move(onError));
}

// Asks in any state, joined or not, unlike the calls that add something to the run.
void Tournament::ListMatches(std::function<void(std::vector<TournamentMatchItem>)> onResponse, OnError onError) {
    _tournamentRepository.ListMatches(TournamentData.tournamentID, TournamentData.scheduleID, std::move(onResponse),
                                      std::move(onError));
}

// The manager passes a null `onResponse` when it only wants the stored copy of the board
// refreshed.
void Tournament::GetBoard(std::function<void(std::vector<BoardPlayer>)> onResponse) {
    _tournamentRepository.GetBoard(TournamentData.tournamentID, TournamentData.scheduleID,
                                   [self = shared_from_this(), onResponse](TournamentBoardResponse board) {
                                       CallHost(onResponse, std::move(board.boardPlayers));
                                   });
}

// A running tournament counts down to its end, a pending one to its start, and any other state
// gives 0. With an end at 1000 and a server time of 940 the result is 60; at 1010 the difference
// of -10 is raised to 0, which covers the time until the next fetch changes the state.
std::int64_t Tournament::GetRemainingSeconds() const {
    const std::int64_t now = TournamentManager::GetServerTime();
    std::int64_t remaining = 0;
    if (TournamentData.tournamentState == TournamentState::Running)
        remaining = engine::SaturatingSubtract(TournamentData.endDateUnix, now);
    else if (TournamentData.tournamentState == TournamentState::Pending)
        remaining = engine::SaturatingSubtract(TournamentData.startDateUnix, now);
    return std::max<std::int64_t>(remaining, 0);
}

engine::Event<int, int>& TournamentResult::OnTournamentClaimed() {
    return engine::Immortal<engine::Event<int, int>>();
}

void TournamentResult::Claim(std::function<void()> onResponse, std::function<void(std::string)> onError) {
    if (TournamentData.tournamentState != TournamentState::Completed)
        return CallHost(onError, std::string("Tournament is not completed."));
    // Copied so that the event names the claimed run even if `MergeResults` replaces
    // `TournamentData` before the reply.
    const int tournamentId = TournamentData.tournamentID;
    const int scheduleId = TournamentData.scheduleID;
    _tournamentRepository.ClaimTournament(
        tournamentId, scheduleId,
        [self = shared_from_this(), tournamentId, scheduleId, onResponse] {
            // The claimer hears first and the event follows, the reverse of `Tournament::Join`.
            CallHost(onResponse);
            engine::Guarded(typeid(TournamentResult), [&] { OnTournamentClaimed().Raise(tournamentId, scheduleId); });
        },
        std::move(onError));
}

void TournamentResult::GetBoard(std::function<void(std::vector<BoardPlayer>)> onResponse) {
    _tournamentRepository.GetBoard(TournamentData.tournamentID, TournamentData.scheduleID,
                                   [self = shared_from_this(), onResponse](TournamentBoardResponse board) {
                                       CallHost(onResponse, std::move(board.boardPlayers));
                                   });
}

}  // namespace social
