#include "social/teams/team_records.h"

namespace social {

void PlayerInfo::Fields(JsonFields& field) {
    field("player_name", PlayerName)("profile_picture", ProfilePicture)("status", Status)("badge", Badge);
    field("country", Country)("level", Level);
}

void TeamMemberResponse::Fields(JsonFields& field) {
    field("helps", Helps)("player_info", PlayerInfo)("role", Role)("score", Score)("social_id", SocialId);
    field("team_id", TeamId);
}

void Objective::Fields(JsonFields& field) {
    field("id", Id)("name", Name)("description", Description)("value", Value)("goal", Goal)("end_date", EndDate);
}

void TeamStat::Fields(JsonFields& field) {
    field("previous_stats", PreviousObjectives)("current_stats", CurrentObjectives);
}

void TeamResponse::Fields(JsonFields& field) {
    field("badge", Badge)("capacity", Capacity)("description", Description)("name", Name);
    field("required_level", RequiredLevel)("server_id", ServerId)("size", Size)("stars", Stars)("team_id", TeamId);
    field("team_members", TeamMembers)("team_type", TeamType)("weekly_helps", WeeklyHelps);
    field("online_count", OnlineCount)("country", Country)("team_stat", TeamStat);
}

}  // namespace social
