/*
 * Holds the player's tournaments and results and keeps them in step with the backend. `Init` runs
 * a first fetch, marks the state as initialized and starts a loop that fetches again at an
 * interval that shortens near a tournament's end. Each fetch compares the reply with the held list
 * and loads joins and results only when something differs. Objects of known runs are updated in
 * place, so pointers held by the host stay current. Joins and claims arrive through static events
 * and trigger their own smaller refetch, and every fetch also deals with the scores waiting on the
 * device.
 */
#include "social/tournaments/tournament_manager.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "social/core/sdk_link.h"
#include "social/core/social_log.h"
#include "social/tournaments/tournament_data_store.h"

#include <algorithm>
#include <cmath>

namespace social {
namespace {

// Both intervals are in seconds and are the fallbacks for the remote settings read in the
// constructor.
constexpr float DefaultCheckInterval = 30;
constexpr float DefaultEndingSoonInterval = 5;

// Matches on the tournament id alone, so a tournament that returns with a new schedule is still
// found. Use `IsSameRun` where the schedule matters.
template <class List>
auto FindById(const List& list, int tournamentId) {
    return std::ranges::find_if(list, [&](const auto& entry) { return entry->TournamentId() == tournamentId; });
}

bool IsSameRun(const TournamentData& run, int tournamentId, int scheduleId) {
    return run.tournamentID == tournamentId && run.scheduleID == scheduleId;
}

}  // namespace

// The subscriptions last as long as the process and capture `this`, so the service must never be
// destroyed; `TournamentManager::Service` sees to that.
TournamentManagerService::TournamentManagerService()
    : _config{sdk::RemoteFloat("tournament_update_interval", DefaultCheckInterval),
              sdk::RemoteFloat("tournament_ending_soon_update_interval", DefaultEndingSoonInterval)} {
    TournamentResult::OnTournamentClaimed().Subscribe(engine::Lifetime::Process(),
                                                      [this](int, int) { HandleTournamentClaimed(); });
    Tournament::OnTournamentJoined().Subscribe(engine::Lifetime::Process(), [this] { HandleTournamentJoined(); });
}

void TournamentManagerService::Init(std::function<void()> onInitialized) {
    FetchTournamentData(true, [this, onInitialized] {
        // Set before `onInitialized`, so the caller can use the getters there, and before the loop
        // starts, since the loop runs only while the flag is set.
        _tournamentManagerState.IsInitialized = true;
        CallHost(onInitialized);
        UpdateTournamentsRoutine(sdk::RequestOwner(), this);
    });
}

bool TournamentManagerService::EnsureInitialized() const {
    if (!_tournamentManagerState.IsInitialized)
        SocialLog::Error("SocialTournament", "TournamentManager is not initialized.");
    return _tournamentManagerState.IsInitialized;
}

// Null before `Init` has completed. The pointer leads to the live list, whose contents change with
// later fetches, so iterators into it must not be kept.
const TournamentManagerService::Tournaments* TournamentManagerService::GetTournaments() {
    return EnsureInitialized() ? &_tournamentManagerState.Tournaments : nullptr;
}

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(int tournamentId) {
    if (!EnsureInitialized()) return nullptr;
    const auto& tournaments = _tournamentManagerState.Tournaments;
    const auto found = FindById(tournaments, tournamentId);
    return found == tournaments.end() ? nullptr : *found;
}

// One tournament can have results from several schedules, and the highest schedule id wins: of 4,
// 7 and 5 the result of 7 is returned. Null when there is none.
std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(int tournamentId) {
    if (!EnsureInitialized()) return nullptr;
    std::shared_ptr<TournamentResult> latest;
    for (const auto& result : _tournamentManagerState.TournamentResults)
        if (result->TournamentId() == tournamentId &&
            (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID))
            latest = result;
    return latest;
}

// Carries the last server time forward by the real time passed since it arrived: 1000 received 12
// seconds ago gives 1012. This lets countdowns move between fetches.
std::int64_t TournamentManagerService::GetServerTime() const {
    const double elapsed = engine::Time::Real() - _lastServerTimeUpdateTime;
    return engine::SaturatingAdd(_tournamentManagerState.ServerTime, engine::Saturate<std::int64_t>(elapsed));
}

void TournamentManagerService::IsOnline(std::function<void(bool)> onResult) {
    TournamentOps().TournamentHealthCheck([onResult] { CallHost(onResult, true); },
                                          [onResult] { CallHost(onResult, false); });
}

// Measures against the server time last received, not the running estimate. With the default
// intervals, a tournament with 20 seconds left gives 5, while one with 45 seconds left, or one
// already past its end, gives 30.
float TournamentManagerService::GetUpdateInterval() const {
    const std::int64_t serverTime = _tournamentManagerState.ServerTime;
    const bool isEndingSoon = std::ranges::any_of(_tournamentManagerState.Tournaments, [&](const auto& tournament) {
        const std::int64_t left = engine::SaturatingSubtract(tournament->EndTime(), serverTime);
        return left >= 1 && static_cast<float>(left) <= _config.CheckInterval;
    });
    return isEndingSoon ? _config.EndingSoonInterval : _config.CheckInterval;
}

engine::Task<> TournamentManagerService::UpdateTournamentsRoutine(engine::Lifetime, TournamentManagerService* service) {
    while (service->_tournamentManagerState.IsInitialized) {
        // Not awaited: the interval below is worked out from the state held at that moment, and
        // the reply may come later.
        service->FetchTournamentData(false, nullptr);
        // Waits a frame at the least, whatever the interval.
        co_await engine::RealSeconds(service->GetUpdateInterval());
    }
}

void TournamentManagerService::FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete) {
    _tournamentRepository.GetTournaments([this, isInitialFetch, onComplete](TournamentsResponse reply) {
        Tournaments newTournaments;
        for (const TournamentData& data : reply.tournaments)
            newTournaments.push_back(std::make_shared<Tournament>(data));
        // An unchanged list needs only the new server time. Joins and results are not asked for
        // again, and `OnTournamentsUpdated` is not raised.
        if (!CheckTournamentStates(newTournaments)) {
            SetServerTime(reply.serverTime);
            CallHost(onComplete);
        } else {
            // Nothing is applied until joins and results have both arrived, so listeners never see
            // the new list with the old results. The new list and its server time travel along in
            // the captures.
            _tournamentRepository.GetMyTournaments([this, isInitialFetch, onComplete, newTournaments,
                                                    serverTime = reply.serverTime](MyTournamentsResponse joined) {
                _tournamentRepository.GetMyTournamentResults([this, isInitialFetch, onComplete, newTournaments,
                                                              serverTime, joined](MyTournamentResultsResponse results) {
                    // Must come first, because `ProcessJoinedTournaments` sets its flags on the
                    // held list.
                    UpdateTournamentState(newTournaments, serverTime);
                    if (!joined.myTournamentIds.empty()) {
                        ProcessJoinedTournaments(joined.myTournamentIds);
                        Tournaments joinedTournaments;
                        std::ranges::copy_if(_tournamentManagerState.Tournaments, std::back_inserter(joinedTournaments),
                                             [](const auto& tournament) { return tournament->HasJoined; });
                        if (!joinedTournaments.empty()) FetchBoardsForJoinedTournaments(joinedTournaments);
                    }
                    MergeResults(results);
                    // The first fetch reports through `onComplete` alone; later ones raise the
                    // event before it.
                    if (!isInitialFetch)
                        engine::Guarded(typeid(TournamentManagerService), [&] { OnTournamentsUpdated.Raise(); });
                    CallHost(onComplete);
                });
            });
        }
        // Runs as soon as the list has arrived, whether or not it changed and without waiting for
        // the nested requests. Waiting scores are therefore tried again with every fetch.
        SyncOfflineScores();
    });
}

// The first pass finds tournaments that are gone, the second finds new or altered ones. Holding 1
// and 2, a reply of only 1 is caught by the first pass and a reply of 1, 2 and 3 by the second. A
// mere change of order does not count.
bool TournamentManagerService::CheckTournamentStates(const Tournaments& newTournaments) const {
    const Tournaments& offered = _tournamentManagerState.Tournaments;
    for (const auto& tournament : offered)
        if (FindById(newTournaments, tournament->TournamentId()) == newTournaments.end()) return true;
    for (const auto& fresh : newTournaments) {
        const auto known = FindById(offered, fresh->TournamentId());
        if (known == offered.end() || (*known)->TournamentData != fresh->TournamentData) return true;
    }
    return false;
}

void TournamentManagerService::UpdateTournamentState(const Tournaments& newTournaments, std::int64_t time) {
    Tournaments offered = _tournamentManagerState.Tournaments;
    std::erase_if(offered, [&](const auto& tournament) {
        if (FindById(newTournaments, tournament->TournamentId()) != newTournaments.end()) return false;
        // The host may still hold this object after it leaves the list. Marked as completed, it
        // refuses further joins, scores and matches.
        tournament->TournamentData.tournamentState = TournamentState::Completed;
        return true;
    });
    Tournaments updated;
    for (const auto& fresh : newTournaments) {
        const auto known = FindById(offered, fresh->TournamentId());
        if (known == offered.end()) {
            updated.push_back(fresh);
            continue;
        }
        // The existing object takes over the new data instead of being replaced, which keeps the
        // host's pointers and the joined flag. The order of the list follows the reply.
        Tournament& kept = **known;
        // A new schedule is a new run, and a join to the old one does not carry over. The
        // comparison needs the old data, so it has to precede the assignment below.
        if (kept.TournamentData.scheduleID != fresh->TournamentData.scheduleID) kept.HasJoined = false;
        kept.TournamentData = fresh->TournamentData;
        updated.push_back(*known);
    }
    _tournamentManagerState.Tournaments = std::move(updated);
    SetServerTime(time);
}

// Sets the flag both ways: a tournament absent from the ids loses it. Both ids must match, so a
// join to tournament 7 in schedule 2 does not mark tournament 7 in schedule 3.
void TournamentManagerService::ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& tournamentIds) {
    for (const auto& tournament : _tournamentManagerState.Tournaments)
        tournament->HasJoined = std::ranges::any_of(tournamentIds, [&](const TournamentAndScheduleId& entry) {
            return IsSameRun(tournament->TournamentData, entry.tournamentId, entry.scheduleId);
        });
}

void TournamentManagerService::FetchBoardsForJoinedTournaments(const Tournaments& joinedTournaments) {
    // The boards are fetched only to refresh their stored copies.
    for (const auto& tournament : joinedTournaments) tournament->GetBoard(nullptr);
}

// The reply decides which results remain: those it omits are dropped, known runs keep their object
// with fresh data, and others get a new one.
void TournamentManagerService::MergeResults(const MyTournamentResultsResponse& results) {
    const TournamentResults& known = _tournamentManagerState.TournamentResults;
    TournamentResults merged;
    for (const TournamentData& data : results.myTournamentResults) {
        const auto existing = std::ranges::find_if(known, [&](const auto& result) {
            return IsSameRun(result->TournamentData, data.tournamentID, data.scheduleID);
        });
        if (existing == known.end()) {
            merged.push_back(std::make_shared<TournamentResult>(data));
        } else {
            (*existing)->TournamentData = data;
            merged.push_back(*existing);
        }
    }
    // Assigned only after the loop, since `known` refers to this same list.
    _tournamentManagerState.TournamentResults = std::move(merged);
}

// Scores are sent only for runs that the stored list shows as running; those of any other run are
// deleted. With no stored list, no run counts as running.
void TournamentManagerService::SyncOfflineScores() {
    const auto stored = TournamentDataStore::GetTournaments();
    const std::vector<TournamentData> runs = stored ? stored->tournaments : std::vector<TournamentData>();
    for (const auto& [tournamentId, scheduleId] : TournamentDataStore::GetAllOfflineScoreTournaments()) {
        const bool isRunning = std::ranges::any_of(runs, [&](const TournamentData& run) {
            return IsSameRun(run, tournamentId, scheduleId) && run.tournamentState == TournamentState::Running;
        });
        if (isRunning)
            _tournamentRepository.SyncOfflineScores(tournamentId, scheduleId);
        else
            TournamentDataStore::DeleteOfflineScores(tournamentId, scheduleId);
    }
}

// The two values belong together: `GetServerTime` adds the time passed since this moment to the
// stored server time.
void TournamentManagerService::SetServerTime(std::int64_t time) {
    _tournamentManagerState.ServerTime = time;
    _lastServerTimeUpdateTime = engine::Time::Real();
}

void TournamentManagerService::HandleTournamentJoined() {
    _tournamentRepository.GetMyTournaments([this](MyTournamentsResponse joined) {
        if (!joined.myTournamentIds.empty()) {
            ProcessJoinedTournaments(joined.myTournamentIds);
            const auto& tournaments = _tournamentManagerState.Tournaments;
            const auto first =
                std::ranges::find_if(tournaments, [](const auto& tournament) { return tournament->HasJoined; });
            if (first != tournaments.end()) (*first)->GetBoard(nullptr);
        }
        // Raised for an empty reply too, so listeners hear of every answered join.
        OnTournamentsUpdated.Raise();
    });
}

// Fetches the results again after a claim, so a claimed result that the backend no longer lists
// disappears before listeners are told.
void TournamentManagerService::HandleTournamentClaimed() {
    _tournamentRepository.GetMyTournamentResults([this](MyTournamentResultsResponse results) {
        MergeResults(results);
        OnTournamentsUpdated.Raise();
    });
}

// Created on first use and never deleted, which keeps the `this` captured by its subscriptions and
// requests valid until the process ends.
TournamentManagerService& TournamentManager::Service() {
    static TournamentManagerService* service = new TournamentManagerService();
    return *service;
}

}  // namespace social
