#pragma once

#include "social/teams/team_records.h"

#include <memory>
#include <optional>
#include <string>

namespace social {

using Text = std::optional<std::string>;  ///< Null on the wire and in storage when absent.

/// The player's social profile, as the backend sends it and as it is stored between launches.
struct Player {
    Text playerName;
    Text country;
    Text socialId;
    Text profilePicture;
    Text content;
    int status = 0;
    int badge = 0;
    int serverId = 0;
    std::shared_ptr<TeamResponse> team;  ///< Absent when the player has no team.

    /// Copies every field, sharing the team record; a missing picture becomes "".
    void FillBaseData(const Player& other);
    Player Clone() const;
    void Fields(JsonFields& field);
};

/// One row of a leaderboard or a tournament board.
struct BoardPlayer {
    Text playerName;
    Text country;
    Text socialId;
    Text profilePicture;
    int status = 0;
    int badge = 0;
    int score = 0;
    int serverId = 0;

    /// Copies the profile fields, not the score; a missing picture becomes "".
    void FillBaseData(const Player& source);
    void FillBaseData(const BoardPlayer& source);
    BoardPlayer Clone() const;
    void Fields(JsonFields& field);
};

}  // namespace social
