#pragma once

#include "social/tournaments/tournament.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace social {

/// The current picture of the tournaments: the runs offered, the player's finished runs and the backend's clock.
/// After `Init` it polls the backend for good, faster while a run is about to end.
class TournamentManagerService {
public:
    using Tournaments = std::vector<std::shared_ptr<Tournament>>;
    using TournamentResults = std::vector<std::shared_ptr<TournamentResult>>;

    struct UpdateConfig {
        float CheckInterval = 30;      ///< Real seconds between polls.
        float EndingSoonInterval = 5;  ///< Real seconds while a run ends within `CheckInterval`.
    };

    struct TournamentManagerState {
        Tournaments Tournaments;
        TournamentResults TournamentResults;
        std::int64_t ServerTime = 0;  ///< Unix seconds by the backend's clock at the last poll.
        bool IsInitialized = false;
    };

    TournamentManagerService();

    void Init(std::function<void()> onInitialized);
    /// The live list, not a copy; null before the first poll.
    const Tournaments* GetTournaments();
    std::shared_ptr<Tournament> GetTournamentById(int tournamentId);
    /// The latest schedule of that tournament among the player's finished runs.
    std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId);
    /// The backend's time now, in Unix seconds.
    std::int64_t GetServerTime() const;
    void IsOnline(std::function<void(bool)> onResult);
    float GetUpdateInterval() const;

    /// Raised by each poll after the first that found a change, and after each join or claim.
    engine::Event<> OnTournamentsUpdated;

private:
    bool EnsureInitialized() const;
    void FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete);
    bool CheckTournamentStates(const Tournaments& newTournaments) const;
    void UpdateTournamentState(const Tournaments& newTournaments, std::int64_t time);
    void ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& tournamentIds);
    void FetchBoardsForJoinedTournaments(const Tournaments& joinedTournaments);
    void MergeResults(const MyTournamentResultsResponse& results);
    void SyncOfflineScores();
    void SetServerTime(std::int64_t time);
    void HandleTournamentClaimed();
    void HandleTournamentJoined();
    /// Belongs to the SDK's core and ends with it.
    static engine::Task<> UpdateTournamentsRoutine(engine::Lifetime owner, TournamentManagerService* service);

    TournamentRepository _tournamentRepository;
    TournamentManagerState _tournamentManagerState;
    UpdateConfig _config;
    double _lastServerTimeUpdateTime = 0;  ///< Real seconds since start-up.
};

/// The host's entry to tournaments.
class TournamentManager {
public:
    static TournamentManagerService& Service();

    static void Init(std::function<void()> onInitialized) { Service().Init(std::move(onInitialized)); }
    static const TournamentManagerService::Tournaments* GetTournaments() { return Service().GetTournaments(); }
    static std::shared_ptr<Tournament> GetTournamentById(int tournamentId) {
        return Service().GetTournamentById(tournamentId);
    }
    static std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) {
        return Service().GetTournamentResultById(tournamentId);
    }
    static std::int64_t GetServerTime() { return Service().GetServerTime(); }
    static void IsOnline(std::function<void(bool)> onResult) { Service().IsOnline(std::move(onResult)); }
    static engine::Event<>& OnTournamentsUpdated() { return Service().OnTournamentsUpdated; }
};

}  // namespace social
