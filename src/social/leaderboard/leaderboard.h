#pragma once

#include "social/leaderboard/leaderboard_records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace social {

/// One leaderboard of the social backend. Make it with `std::make_shared`: a request keeps it alive until it answers.
/// The board handed out holds the leaderboard's own row of the player, so a later local score change shows there.
class Leaderboard : public std::enable_shared_from_this<Leaderboard> {
public:
    using OnError = std::function<void(std::string)>;

    explicit Leaderboard(int id) : leaderboardId(id) {}

    /// Fetches the player's row, then the first board.
    void Init(std::function<void()> onResponse, OnError onError);
    /// The board with the player's current row merged into both sections, highest score first.
    void GetLeaderboard(std::function<void(std::shared_ptr<LeaderboardContainer>)> onResponse, OnError onError);
    /// Sets the player's score at once and sends it; refused on a scheduled board.
    void SetScore(int score, std::function<void(BoardPlayer)> onResponse, OnError onError);
    /// Adds to the player's score at once and sends the increment; the backend's total follows the answer.
    void AddScore(int scoreToAdd, std::function<void(BoardPlayer)> onResponse, OnError onError);

    std::optional<BoardPlayer> GetBoardPlayer();
    std::int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
    /// Copies the current profile into the player's row; the score stays.
    void RenewPlayerData();

    /// The list with the player's row in place of its old one, when the row is high enough to be listed.
    static BoardRows UpdatePlayer(const std::shared_ptr<BoardPlayer>& targetBoardPlayer, BoardRows boardPlayerList);
    /// Highest score first; equal scores keep their order.
    static BoardRows SortLeaderboard(BoardRows list);

    const int leaderboardId;

private:
    void FetchBoard(std::function<void(std::shared_ptr<LeaderboardContainer>)> onData, OnError onError);
    void SendScore(const std::string& operation, int score, std::function<void(std::optional<BoardPlayer>)> onReply,
                   OnError onError);
    bool RefuseScore(const OnError& onError, const std::string& reason) const;
    void MergeAndSort(LeaderboardContainer& board);

    std::shared_ptr<LeaderboardContainerCache> _leaderboardContainerCache;
    std::shared_ptr<BoardPlayer> boardPlayer;
    bool _isInitializeRequested = false;
    std::int64_t nextUnixSeconds = 0;
};

}  // namespace social
