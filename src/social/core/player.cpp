/*
 * Copies profiles between the full player record and the board row, and ties each field to its
 * JSON key. One template copies the fields that both types have, and its callers add what only
 * their own type holds.
 */
#include "social/core/player.h"

namespace social {
namespace {

template <class Target, class Source>
void CopyProfile(Target& target, const Source& source) {
    target.playerName = source.playerName;
    target.profilePicture = source.profilePicture.value_or("");
    target.status = source.status;
    target.socialId = source.socialId;
    target.country = source.country;
    target.badge = source.badge;
    target.serverId = source.serverId;
}

}  // namespace

void Player::FillBaseData(const Player& other) {
    CopyProfile(*this, other);
    content = other.content;
    team = other.team;
}

// A clone can differ from its source, since a null picture comes out as "". The team pointer is
// shared, so a change to the team through one shows in the other.
Player Player::Clone() const {
    Player copy;
    copy.FillBaseData(*this);
    return copy;
}

void Player::Fields(JsonFields& field) {
    field("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture);
    field("content", content)("status", status)("badge", badge)("server_id", serverId)("team", team);
}

void BoardPlayer::FillBaseData(const Player& source) {
    CopyProfile(*this, source);
}

void BoardPlayer::FillBaseData(const BoardPlayer& source) {
    CopyProfile(*this, source);
}

BoardPlayer BoardPlayer::Clone() const {
    BoardPlayer copy;
    copy.FillBaseData(*this);
    // FillBaseData leaves the score out, so without this line a clone would show 0.
    copy.score = score;
    return copy;
}

void BoardPlayer::Fields(JsonFields& field) {
    field("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture);
    field("status", status)("badge", badge)("score", score)("server_id", serverId);
}

}  // namespace social
