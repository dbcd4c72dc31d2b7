#pragma once

#include "engine/core/event.h"
#include "social/tournaments/tournament_repository.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace social {

/// A run offered to the player. Held by `std::shared_ptr`: a request keeps its tournament alive until it answers.
class Tournament : public std::enable_shared_from_this<Tournament> {
public:
    using OnError = std::function<void(std::string)>;

    /// Raised after any tournament was joined.
    static engine::Event<>& OnTournamentJoined();

    explicit Tournament(TournamentData tournamentData) : TournamentData(tournamentData) {}

    int TournamentId() const { return TournamentData.tournamentID; }
    std::int64_t StartTime() const { return TournamentData.startDateUnix; }
    std::int64_t EndTime() const { return TournamentData.endDateUnix; }
    bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }

    /// `onResponse` hears the board that the join returns.
    void Join(std::function<void(std::vector<BoardPlayer>)> onResponse, OnError onError, int segmentId = 0);
    /// A score that cannot be delivered waits on the device and still counts here; the player's stored row shows it.
    void AddScore(int score, std::function<void()> onResponse, OnError onError);
    void AddMatch(std::vector<ScoreUpdate> scoreUpdates, std::function<void()> onResponse, OnError onError);
    void ListMatches(std::function<void(std::vector<TournamentMatchItem>)> onResponse, OnError onError);
    /// Always answers, from the network or the stored copy.
    void GetBoard(std::function<void(std::vector<BoardPlayer>)> onResponse);
    /// Seconds to the run's next boundary by the backend's clock; never negative.
    std::int64_t GetRemainingSeconds() const;

    /// Replaced by the manager when the backend changes the run.
    social::TournamentData TournamentData;
    bool HasJoined = false;

private:
    TournamentRepository _tournamentRepository;
};

/// A finished run of the player, through which its reward is claimed.
class TournamentResult : public std::enable_shared_from_this<TournamentResult> {
public:
    /// Raised after any result was claimed, with its tournament and schedule ids.
    static engine::Event<int, int>& OnTournamentClaimed();

    explicit TournamentResult(TournamentData tournamentData) : TournamentData(tournamentData) {}

    int TournamentId() const { return TournamentData.tournamentID; }
    void Claim(std::function<void()> onResponse, std::function<void(std::string)> onError);
    void GetBoard(std::function<void(std::vector<BoardPlayer>)> onResponse);

    social::TournamentData TournamentData;

private:
    TournamentRepository _tournamentRepository;
};

}  // namespace social
