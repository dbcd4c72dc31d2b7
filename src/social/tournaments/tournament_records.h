#pragma once

#include "social/core/player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace social {

/// Travels as its number.
enum class TournamentState { Pending = 0, Running = 1, Completed = 2 };

/// One run of a tournament. Times are Unix seconds.
struct TournamentData {
    int tournamentID = 0;
    int scheduleID = 0;
    std::int64_t startDateUnix = 0;
    std::int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;

    bool operator==(const TournamentData&) const = default;
    void Fields(JsonFields& field);
};

/// One entry of the player's joined list; the backend may name the tournament "id" or "tournament_id".
struct TournamentAndScheduleId {
    int tournamentId = 0;
    int scheduleId = 0;

    void Fields(JsonFields& field);
};

struct TournamentsResponse {
    std::int64_t serverTime = 0;  ///< Unix seconds by the backend's clock.
    std::vector<TournamentData> tournaments;

    void Fields(JsonFields& field);
};

struct MyTournamentsResponse {
    std::vector<TournamentAndScheduleId> myTournamentIds;
    void Fields(JsonFields& field);
};

/// The player's finished runs.
struct MyTournamentResultsResponse {
    std::vector<TournamentData> myTournamentResults;
    void Fields(JsonFields& field);
};

struct TournamentBoardResponse {
    std::vector<BoardPlayer> boardPlayers;
    void Fields(JsonFields& field);
};

using TournamentJoinResponse = TournamentBoardResponse;

/// The reply to one score and to a batch of stored ones.
struct TournamentAddScoreResponse {
    int addedScore = 0;
    void Fields(JsonFields& field);
};
using TournamentBulkAddScoresResponse = TournamentAddScoreResponse;

/// The claim reply's body is not read.
using TournamentFinishResponse = engine::Json;

struct TournamentPlayerInfo {
    std::string playerName;
    std::string profilePicture;
    int status = 0;
    int badge = 0;
    std::string country;
    int level = 0;  ///< A number on this wire.

    void Fields(JsonFields& field);
};

struct TournamentScoreUpdateWithInfo {
    int score = 0;
    std::string socialId;
    TournamentPlayerInfo playerInfo;

    void Fields(JsonFields& field);
};

struct TournamentMatchItem {
    int gameId = 0;
    int serverId = 0;
    int tournamentId = 0;
    int scheduleId = 0;
    std::string metadata;  ///< The backend's; handed on unchanged.
    std::vector<TournamentScoreUpdateWithInfo> scoreUpdates;
    std::string createdAt;

    void Fields(JsonFields& field);
};

/// One score kept on the device and sent later.
struct PlayerScore {
    int score = 0;
    std::int64_t date = 0;  ///< Unix seconds when it was stored.
    bool online = false;

    void Fields(JsonFields& field);
};

struct ScoreUpdate {
    std::string socialId;
    int score = 0;

    void Fields(JsonFields& field);
};

}  // namespace social
