#pragma once

#include "social/tournaments/tournament_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace social {

/// The tournament lists and boards last received, and the scores that still wait to be sent, in the stored settings.
/// Shared by every repository; main thread only.
class TournamentDataStore {
public:
    static constexpr std::string_view TournamentResponseDataStoreKey = "TournamentResponseStoreKey";
    static constexpr std::string_view MyTournamentsResponseDataStoreKey = "MyTournamentsResponseKey";
    static constexpr std::string_view MyTournamentResultsDataStoreKey = "MyTournamentResultsResponseKey";
    static constexpr std::string_view TournamentBoardResponseStoreKey = "TournamentBoardResponseKey-";
    static constexpr std::string_view OfflineScoresKeyPrefix = "OfflineScores_Tournament_";
    static constexpr std::string_view OfflineScoresKeyIndex = "OfflineScores_KeyIndex";

    struct OfflineScore {
        int Score = 0;
        std::int64_t Timestamp = 0;  ///< Unix seconds, UTC, when it was stored.

        bool operator==(const OfflineScore&) const = default;
        void Fields(JsonFields& field) { field("Score", Score)("Timestamp", Timestamp); }
    };

    static void SetTournaments(const TournamentsResponse& tournamentResponse);
    static std::optional<TournamentsResponse> GetTournaments();
    static void SetMyTournamentsResponse(const MyTournamentsResponse& myTournamentsResponse);
    static std::optional<MyTournamentsResponse> GetMyTournamentsResponse();
    static void SetMyTournamentResults(const MyTournamentResultsResponse& data);
    static std::optional<MyTournamentResultsResponse> GetMyTournamentResults();

    static std::string PrepareBoardPrefKey(int tournamentId, int scheduleId);
    static void SetTournamentBoardResponse(int tournamentId, int scheduleId, const TournamentBoardResponse& board);
    static std::optional<TournamentBoardResponse> GetTournamentBoardResponse(int tournamentId, int scheduleId);

    /// Also enters the key in the index.
    static std::string GetOfflineScoresKey(int tournamentId, int scheduleId);
    static std::string GetStorageKey(int tournamentId, int scheduleId) {
        return GetOfflineScoresKey(tournamentId, scheduleId);
    }
    static void SaveOfflineScore(int tournamentId, int scheduleId, int score);
    static std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId);
    /// Removes the run's scores and its index entry, and flushes.
    static void DeleteOfflineScores(int tournamentId, int scheduleId);
    /// Removes the first `count` of the run's scores, which a sync delivered; later ones stay.
    static void DeleteSentOfflineScores(int tournamentId, int scheduleId, std::size_t count);
    /// The runs named by the index, in its order. Keys that name no run are removed.
    static std::vector<std::pair<int, int>> GetAllOfflineScoreTournaments();
    static void CleanupAllOfflineScores();

    static void AddKeyToIndex(const std::string& key);
    static void RemoveKeyFromIndex(const std::string& key);
    static std::vector<std::string> GetAllKeysFromIndex();
    static void SaveKeyIndex(const std::vector<std::string>& keys);
    static bool ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId);
};

}  // namespace social
