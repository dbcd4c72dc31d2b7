/*
 * Maps the tournament records to the JSON names used on the wire. Each Fields serves both
 * directions, with JsonFields deciding whether it reads or writes, so changing a name here changes
 * both at once.
 */
#include "social/tournaments/tournament_records.h"

namespace social {

void TournamentData::Fields(JsonFields& field) {
    field("id", tournamentID)("schedule_id", scheduleID)("start_date", startDateUnix)("end_date", endDateUnix);
    field("state", tournamentState);
}

void TournamentAndScheduleId::Fields(JsonFields& field) {
    // "id" is read only, and after "tournament_id", so that either name sets the tournament.
    field("tournament_id", tournamentId)("schedule_id", scheduleId);
    // When both names are present, "id" wins because it is read last. A written record carries
    // "tournament_id" only.
    if (field.IsReading()) field("id", tournamentId);
}

void TournamentsResponse::Fields(JsonFields& field) {
    field("server_time", serverTime)("tournaments", tournaments);
}

void MyTournamentsResponse::Fields(JsonFields& field) {
    field("tournaments", myTournamentIds);
}

// Three replies use the key "tournaments" for different entries: full runs here and in
// TournamentsResponse, bare id pairs in MyTournamentsResponse. The JSON does not name its type, so
// the caller must match it to the endpoint.
void MyTournamentResultsResponse::Fields(JsonFields& field) {
    field("tournaments", myTournamentResults);
}

void TournamentBoardResponse::Fields(JsonFields& field) {
    field("board_players", boardPlayers);
}

void TournamentAddScoreResponse::Fields(JsonFields& field) {
    field("added_score", addedScore);
}

void TournamentPlayerInfo::Fields(JsonFields& field) {
    field("player_name", playerName)("profile_picture", profilePicture)("status", status)("badge", badge);
    field("country", country)("level", level);
}

void TournamentScoreUpdateWithInfo::Fields(JsonFields& field) {
    field("score", score)("social_id", socialId)("player_info", playerInfo);
}

void TournamentMatchItem::Fields(JsonFields& field) {
    field("game_id", gameId)("server_id", serverId)("tournament_id", tournamentId)("schedule_id", scheduleId);
    field("metadata", metadata)("score_updates", scoreUpdates)("created_at", createdAt);
}

void PlayerScore::Fields(JsonFields& field) {
    field("score", score)("date", date)("online", online);
}

void ScoreUpdate::Fields(JsonFields& field) {
    field("social_id", socialId)("score", score);
}

}  // namespace social
