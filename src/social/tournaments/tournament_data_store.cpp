/*
 * Keeps tournament replies and undelivered scores as records in the stored settings. Lists have
 * one fixed key each, while boards and scores have one key per run, built from the tournament and
 * schedule ids. A separate index record lists the score keys, and the sync uses it to find the
 * runs with waiting scores. Every path to a run's scores goes through `GetOfflineScoresKey`, which
 * enters the key in the index, so deleting scores must also take the entry out again.
 */
#include "social/tournaments/tournament_data_store.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "social/core/data_store.h"

#include <fmt/format.h>

#include <algorithm>

namespace social {
namespace {

using engine::StoredSettings;

std::string Key(std::string_view key) {
    return std::string(key);
}

// Integer division drops the milliseconds: 5999 ms gives 5 s.
std::int64_t NowUnixSeconds() {
    return engine::Time::UtcMilliseconds() / 1000;
}

}  // namespace

void TournamentDataStore::SetTournaments(const TournamentsResponse& tournamentResponse) {
    SaveStoredRecord(Key(TournamentResponseDataStoreKey), tournamentResponse);
}
std::optional<TournamentsResponse> TournamentDataStore::GetTournaments() {
    return LoadStoredRecord<TournamentsResponse>(Key(TournamentResponseDataStoreKey));
}
void TournamentDataStore::SetMyTournamentsResponse(const MyTournamentsResponse& myTournamentsResponse) {
    SaveStoredRecord(Key(MyTournamentsResponseDataStoreKey), myTournamentsResponse);
}
std::optional<MyTournamentsResponse> TournamentDataStore::GetMyTournamentsResponse() {
    return LoadStoredRecord<MyTournamentsResponse>(Key(MyTournamentsResponseDataStoreKey));
}
void TournamentDataStore::SetMyTournamentResults(const MyTournamentResultsResponse& data) {
    SaveStoredRecord(Key(MyTournamentResultsDataStoreKey), data);
}
std::optional<MyTournamentResultsResponse> TournamentDataStore::GetMyTournamentResults() {
    return LoadStoredRecord<MyTournamentResultsResponse>(Key(MyTournamentResultsDataStoreKey));
}

// Tournament 12 with schedule 3 gives "TournamentBoardResponseKey-12-3". The separator keeps 1 and
// 23 apart from 12 and 3.
std::string TournamentDataStore::PrepareBoardPrefKey(int tournamentId, int scheduleId) {
    return fmt::format("{}{}-{}", TournamentBoardResponseStoreKey, tournamentId, scheduleId);
}
void TournamentDataStore::SetTournamentBoardResponse(int tournamentId, int scheduleId,
                                                     const TournamentBoardResponse& board) {
    SaveStoredRecord(PrepareBoardPrefKey(tournamentId, scheduleId), board);
}
std::optional<TournamentBoardResponse> TournamentDataStore::GetTournamentBoardResponse(int tournamentId,
                                                                                       int scheduleId) {
    return LoadStoredRecord<TournamentBoardResponse>(PrepareBoardPrefKey(tournamentId, scheduleId));
}

// Tournament 12 with schedule 3 gives "OfflineScores_Tournament_12_3", the form that
// `ParseTournamentKey` takes apart again; change the two together. Even a mere read through this
// method leaves an index entry for the run.
std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) {
    std::string key = fmt::format("{}{}_{}", OfflineScoresKeyPrefix, tournamentId, scheduleId);
    AddKeyToIndex(key);
    return key;
}

// Reads the whole list, appends and writes it back. New scores go to the end, and
// `DeleteSentOfflineScores` relies on this order when it removes from the front.
void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    scores.push_back({score, NowUnixSeconds()});
    SaveStoredRecord(GetOfflineScoresKey(tournamentId, scheduleId), scores);
}

std::vector<TournamentDataStore::OfflineScore> TournamentDataStore::GetOfflineScores(int tournamentId, int scheduleId) {
    return LoadStoredRecord<std::vector<OfflineScore>>(GetOfflineScoresKey(tournamentId, scheduleId))
        .value_or(std::vector<OfflineScore>());
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    StoredSettings::DeleteKey(key);
    // Has to come after the key was built, because `GetOfflineScoresKey` has just entered it in
    // the index.
    RemoveKeyFromIndex(key);
    StoredSettings::Flush();
}

void TournamentDataStore::DeleteSentOfflineScores(int tournamentId, int scheduleId, std::size_t count) {
    auto scores = GetOfflineScores(tournamentId, scheduleId);
    // A count that covers the whole list removes the record and its index entry instead of leaving
    // an empty list behind. It also keeps the `erase` below within the list.
    if (count >= scores.size()) return DeleteOfflineScores(tournamentId, scheduleId);
    // With five scores stored and a count of 3, the first three go and the two added after them
    // stay for the next sync.
    scores.erase(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(count));
    SaveStoredRecord(GetOfflineScoresKey(tournamentId, scheduleId), scores);
    StoredSettings::Flush();
}

std::vector<std::pair<int, int>> TournamentDataStore::GetAllOfflineScoreTournaments() {
    std::vector<std::pair<int, int>> runs;
    // The loop walks a copy of the index, so removing entries from the stored one does not disturb
    // it.
    for (const std::string& key : GetAllKeysFromIndex()) {
        int tournamentId = 0;
        int scheduleId = 0;
        if (ParseTournamentKey(key, tournamentId, scheduleId)) {
            runs.emplace_back(tournamentId, scheduleId);
        } else {
            StoredSettings::DeleteKey(key);
            RemoveKeyFromIndex(key);
        }
    }
    return runs;
}

// Reaches only scores whose keys are in the index. Entries without the score prefix keep both
// their record and their place in the index.
void TournamentDataStore::CleanupAllOfflineScores() {
    auto keys = GetAllKeysFromIndex();
    for (const std::string& key : keys)
        if (key.starts_with(OfflineScoresKeyPrefix)) StoredSettings::DeleteKey(key);
    std::erase_if(keys, [](const std::string& key) { return key.starts_with(OfflineScoresKeyPrefix); });
    SaveKeyIndex(keys);
    SocialLog::Info("TOURNAMENT", "Cleaned up all offline tournament scores");
}

void TournamentDataStore::AddKeyToIndex(const std::string& key) {
    auto keys = GetAllKeysFromIndex();
    // Keeps the index free of duplicates, so each run is synced once per pass, and spares a write
    // and a flush when the key is already known.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    SaveKeyIndex(keys);
}

void TournamentDataStore::RemoveKeyFromIndex(const std::string& key) {
    auto keys = GetAllKeysFromIndex();
    if (std::erase(keys, key) > 0) SaveKeyIndex(keys);
}

// A missing or unreadable index counts as empty. The next `AddKeyToIndex` then writes a new list
// over the old text.
std::vector<std::string> TournamentDataStore::GetAllKeysFromIndex() {
    const std::string text = StoredSettings::GetString(OfflineScoresKeyIndex);
    if (text.empty()) return {};
    try {
        return engine::FromJsonText<std::vector<std::string>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

void TournamentDataStore::SaveKeyIndex(const std::vector<std::string>& keys) {
    SaveStoredRecord(Key(OfflineScoresKeyIndex), keys);
    StoredSettings::Flush();
}

// "OfflineScores_Tournament_12_3" loses its prefix, splits into "12" and "3" and yields 12 and 3.
// A key with more or fewer parts fails silently, one with a part that is not a number is logged.
bool TournamentDataStore::ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId) {
    const auto parts = engine::Split(engine::ReplaceAll(key, OfflineScoresKeyPrefix, ""), '_');
    if (parts.size() != 2) return false;
    const auto tournament = engine::ParseInt(parts[0]);
    const auto schedule = engine::ParseInt(parts[1]);
    if (!tournament || !schedule) {
        SocialLog::Error("TOURNAMENT", "Failed to parse tournament key: " + key + " + not a whole number");
        return false;
    }
    // Written only once both parts have parsed, so a failure leaves the caller's values as they
    // were.
    tournamentId = *tournament;
    scheduleId = *schedule;
    return true;
}

}  // namespace social
