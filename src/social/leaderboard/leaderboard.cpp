/*
 * Runs one leaderboard: it fetches the player's row, keeps the board in a timed cache and sends
 * score changes. `Init` must come first, as its row reply creates both `boardPlayer` and the cache
 * that the other calls need; the first board then sets `_isInitializeRequested`. `GetLeaderboard`
 * takes a board from the cache, merges the player's row into both sections and sorts them.
 * `SetScore` and `AddScore` change the local row before they send, so the player sees the new
 * score without waiting.
 */
#include "social/leaderboard/leaderboard.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "social/core/request.h"
#include "social/core/sdk_link.h"
#include "social/core/social.h"
#include "social/core/social_log.h"

#include <algorithm>

namespace social {
namespace {

// Seconds; the fallback for the remote value "social_lb_caching_interval_seconds".
constexpr int DefaultCachingSeconds = 30;
constexpr std::string_view Tag = "Leaderboard";

struct LeaderboardRequest : SocialBaseData {
    int leaderboardId = 0;

    explicit LeaderboardRequest(int id) : leaderboardId(id) {}
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("leaderboard_id", leaderboardId);
    }
};

struct LeaderboardPlayerRequest : LeaderboardRequest {
    int score = 0;
    std::string operation;  ///< "set" or "incr".

    LeaderboardPlayerRequest(int id, int points, std::string kind)
        : LeaderboardRequest(id), score(points), operation(std::move(kind)) {}
    // Builds on the parent's fields, so the body holds the common fields, then the leaderboard's
    // id, then the score and its operation.
    void Fields(JsonFields& field) {
        LeaderboardRequest::Fields(field);
        field("score", score)("operation", operation);
    }
};

/// The reply's record for status 200; 201 carries none.
template <class T>
std::optional<T> RecordOf(GenericResponse<T>& response) {
    // Moves the record out, so `response.data` must not be read afterwards.
    return response.responseCode == 200 ? std::move(response.data) : std::nullopt;
}

template <class T, class Record>
void Post(const std::string& url, const Record& body, std::function<void(std::optional<T>)> onRecord,
          std::function<void(std::string)> onError) {
    // A reply without a record still reaches `onRecord`, as nullopt, and each caller decides what
    // that means: `Init` and `FetchBoard` report an error, `AddScore` keeps the local score.
    auto callbacks = CheckedCallbacks<T>(
        [onRecord](GenericResponse<T> response) { CallHost(onRecord, RecordOf(response)); }, std::move(onError));
    PostWithResponseSocial<T>(url, PrepareBodyJson(body), std::move(callbacks), 0);
}

void LogError(const std::string& error) {
    SocialLog::Error(Tag, error);
}

}  // namespace

void Leaderboard::Init(std::function<void()> onResponse, OnError onError) {
    // The flag is set by the first board, not by this call. `Init` can thus be repeated after a
    // failed start; once a start has succeeded, a further call is only logged and runs neither
    // callback.
    if (_isInitializeRequested) return LogError("Multiple init requested");
    Post<BoardPlayer>(
        CurrentEndpoints().UserEp, LeaderboardRequest(leaderboardId),
        [self = shared_from_this(), onResponse, onError](std::optional<BoardPlayer> row) {
            if (!row) return CallHost(onError, std::string("The reply holds no leaderboard row"));
            // From here on scores can be set and added, even though the board has yet to arrive:
            // those calls check only this row.
            self->boardPlayer = std::make_shared<BoardPlayer>(row->Clone());
            // The leaderboard owns the cache and the cache owns `fetch`. A strong pointer in
            // `fetch` would close that circle and neither would ever be freed.
            const std::weak_ptr<Leaderboard> weak = self;
            auto fetch = [weak](LeaderboardContainerCache::Response onData,
                                LeaderboardContainerCache::ErrorCallback onFetchError) {
                if (const auto leaderboard = weak.lock())
                    leaderboard->FetchBoard(std::move(onData), std::move(onFetchError));
                else
                    onFetchError("The leaderboard is gone");
            };
            const int interval = sdk::RemoteInt("social_lb_caching_interval_seconds", DefaultCachingSeconds);
            const auto cache = LeaderboardContainerCache::CreateInstance(std::move(fetch), interval);
            // Stored before `GetData` is called: the callback compares this member with the cache
            // it asked, and an answer that comes at once would otherwise be dropped as outdated.
            self->_leaderboardContainerCache = cache;
            // One outcome for the caller: an error, or the board of the first fetch that succeeds.
            const auto isReported = std::make_shared<bool>(false);
            // Weak: this callback may wait in the cache, which the leaderboard owns, past a failed fetch.
            cache->GetData(
                [weak, asked = cache.get(), isReported, onResponse](std::shared_ptr<LeaderboardContainer> board) {
                    const auto self = weak.lock();
                    // A later start replaced the cache: what waited on this one is dropped.
                    if (!self || self->_leaderboardContainerCache.get() != asked || !board) return;
                    SocialLog::Info(Tag, "Global Leaderboard cached");
                    // `global` needs no check, as `FetchBoard` lets only boards with both sections
                    // into the cache.
                    self->nextUnixSeconds = board->global->next;
                    // Opens `RenewPlayerData` and `GetBoardPlayer`, which use `boardPlayer`
                    // without a null check; it was set above, before the cache was made.
                    self->_isInitializeRequested = true;
                    // `std::exchange` returns the old value: the first outcome sees false and is
                    // reported, later ones see true. If a failed fetch was reported and a later
                    // one succeeds, the leaderboard becomes ready without a second callback.
                    if (!std::exchange(*isReported, true)) CallHost(onResponse);
                },
                [isReported, onError](const std::string& error) {
                    // Logged for each failure, also when the caller has already had its one
                    // outcome.
                    LogError(error);
                    SocialLog::Error("LeaderboardCache", error);
                    if (!std::exchange(*isReported, true)) CallHost(onError, error);
                });
        },
        onError);
}

// The cache's source of boards. The request holds a strong pointer, so the leaderboard lives until
// the answer has been passed on.
void Leaderboard::FetchBoard(std::function<void(std::shared_ptr<LeaderboardContainer>)> onData, OnError onError) {
    Post<LeaderboardContainer>(
        CurrentEndpoints().BoardEp, LeaderboardRequest(leaderboardId),
        [self = shared_from_this(), onData, onError](std::optional<LeaderboardContainer> board) {
            // Checked before it is cached: a board without both sections is an error.
            if (!board || !board->global || !board->local)
                return onError("The reply holds no board with a global and a local section");
            onData(std::make_shared<LeaderboardContainer>(std::move(*board)));
        },
        onError);
}

void Leaderboard::GetLeaderboard(std::function<void(std::shared_ptr<LeaderboardContainer>)> onResponse,
                                 OnError onError) {
    // The cache exists only once `Init` has received the player's row.
    if (!_leaderboardContainerCache) {
        const std::string error = "Leaderboard caching system is not initialized.";
        CallHost(onError, error);
        return LogError(error);
    }
    _leaderboardContainerCache->GetData(
        [self = shared_from_this(), onResponse](std::shared_ptr<LeaderboardContainer> board) {
            if (!board) return;
            self->nextUnixSeconds = board->global->next;
            // Changes the container itself, so everyone who holds this board sees the merged rows.
            // Merging again is harmless: the own row is found by social id and replaced, not added
            // a second time.
            self->MergeAndSort(*board);
            CallHost(onResponse, board);
        },
        onError);
}

void Leaderboard::MergeAndSort(LeaderboardContainer& board) {
    RenewPlayerData();
    for (LeaderboardRecords* section : {board.global.get(), board.local.get()}) {
        section->records = UpdatePlayer(boardPlayer, section->GetRecords());
        // Needed although `UpdatePlayer` sorts too: its early returns hand the list back unsorted,
        // and an empty list with no own row comes back as a single null, which this call removes.
        section->records = SortLeaderboard(section->GetRecords());
    }
}

// Expects the lowest score at the end of the list. With rows of 90, 70 and 50, an own score of 40
// returns the list unchanged. An own score of 80 replaces the player's old 50, and sorting gives
// 90, 80, 70. A player who has no row in the list is not inserted.
BoardRows Leaderboard::UpdatePlayer(const std::shared_ptr<BoardPlayer>& targetBoardPlayer, BoardRows boardPlayerList) {
    if (boardPlayerList.empty()) return {targetBoardPlayer};
    // An own score equal to the last one passes this test. A null last row skips the comparison.
    if (!targetBoardPlayer || (boardPlayerList.back() && targetBoardPlayer->score < boardPlayerList.back()->score))
        return boardPlayerList;
    const auto own = std::ranges::find_if(
        boardPlayerList, [&](const auto& row) { return row && row->socialId == targetBoardPlayer->socialId; });
    if (own != boardPlayerList.end()) *own = targetBoardPlayer;
    return SortLeaderboard(std::move(boardPlayerList));
}

BoardRows Leaderboard::SortLeaderboard(BoardRows list) {
    // Nulls must go first, since the comparison below reads both scores without a check.
    std::erase(list, nullptr);
    // By position among equal scores: the standard stable sort cannot be used with this library and compiler.
    std::vector<std::pair<std::size_t, std::shared_ptr<BoardPlayer>>> ranked;
    ranked.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) ranked.emplace_back(i, std::move(list[i]));
    // The position breaks ties, so no two entries compare equal and the result is fixed. Scores
    // 50, 70, 50 at positions 0, 1, 2 come out in the order 1, 0, 2.
    std::ranges::sort(ranked, [](const auto& left, const auto& right) {
        if (left.second->score != right.second->score) return left.second->score > right.second->score;
        return left.first < right.first;
    });
    // The rows were moved out above, so `list` holds only nulls here; `ranked` has the same length
    // and fills each place again.
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::move(ranked[i].second);
    return list;
}

void Leaderboard::RenewPlayerData() {
    // Before the first board this only logs, and a running merge goes on with the row as it was
    // fetched.
    if (!_isInitializeRequested) return LogError("Leaderboard not initialized!");
    boardPlayer->FillBaseData(Social::Instance().GetPlayer());
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() {
    if (!_isInitializeRequested) {
        LogError("Leaderboard not initialized!");
        return std::nullopt;
    }
    RenewPlayerData();
    // A copy, so the caller can't change the row that the boards share.
    return boardPlayer->Clone();
}

// Tells the caller, then logs. The result is always true; callers cast it to void to refuse and
// leave in one statement.
bool Leaderboard::RefuseScore(const OnError& onError, const std::string& reason) const {
    CallHost(onError, reason);
    LogError(reason);
    return true;
}

void Leaderboard::SetScore(int score, std::function<void(BoardPlayer)> onResponse, OnError onError) {
    if (!boardPlayer) return void(RefuseScore(onError, "Board player not initialized!"));
    // The value comes from the global section of the board received last.
    if (nextUnixSeconds != 0) return void(RefuseScore(onError, "Can not set score to scheduled tournament!"));
    // Applied before the request is sent, and a failed send does not take it back.
    boardPlayer->score = score;
    SendScore(
        "set", score,
        [self = shared_from_this(), onResponse](std::optional<BoardPlayer>) {
            // The caller gets the local row as it is at that time; the score in the reply is not
            // used.
            CallHost(onResponse, self->boardPlayer->Clone());
        },
        std::move(onError));
}

void Leaderboard::AddScore(int scoreToAdd, std::function<void(BoardPlayer)> onResponse, OnError onError) {
    if (!boardPlayer) return void(RefuseScore(onError, "Board player not initialized!"));
    // Shown at once: 100 with 20 added becomes 120 locally. The saturating sum stops at the limit
    // of the range where a plain one would overflow.
    boardPlayer->score = engine::SaturatingAdd(boardPlayer->score, scoreToAdd);
    // Sends the increment, not the new sum, so the backend adds it to its own total, which may
    // differ from the local one.
    SendScore(
        "incr", scoreToAdd,
        [self = shared_from_this(), onResponse](std::optional<BoardPlayer> reply) {
            // Runs before the backend's total is taken over. With 120 here and 150 in the reply,
            // the caller is given 120 and the next reading of the row gives 150.
            CallHost(onResponse, self->boardPlayer->Clone());
            if (reply)
                self->boardPlayer->score = reply->score;
            else
                LogError("The score reply holds no leaderboard row; the local score stays");
        },
        std::move(onError));
}

void Leaderboard::SendScore(const std::string& operation, int score,
                            std::function<void(std::optional<BoardPlayer>)> onReply, OnError onError) {
    // The id goes into the URL as well as the body: for leaderboard 7, "{id}" becomes "7".
    const std::string url = engine::ReplaceAll(CurrentEndpoints().PlayerScoreEp, "{id}", std::to_string(leaderboardId));
    Post<BoardPlayer>(url, LeaderboardPlayerRequest(leaderboardId, score, operation), std::move(onReply),
                      std::move(onError));
}

}  // namespace social
