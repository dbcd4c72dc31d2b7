#pragma once

#include "social/core/caching.h"
#include "social/core/player.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace social {

using BoardRows = std::vector<std::shared_ptr<BoardPlayer>>;

/// One section of a board.
struct LeaderboardRecords {
    std::int64_t next = 0;  ///< Unix seconds; not 0 for a scheduled board.
    std::optional<BoardRows> records;

    /// The rows, or a new empty list when there are none.
    BoardRows GetRecords() const { return records.value_or(BoardRows()); }
    void Fields(JsonFields& field) { field("next", next)("records", records); }
};

struct LeaderboardContainer {
    std::string country;
    std::shared_ptr<LeaderboardRecords> global;
    std::shared_ptr<LeaderboardRecords> local;

    void Fields(JsonFields& field) { field("country", country)("global", global)("local", local); }
};

/// The board of one leaderboard, kept for a number of seconds.
class LeaderboardContainerCache : public GenericCachingSystem<LeaderboardContainer> {
public:
    using GenericCachingSystem::GenericCachingSystem;

    static std::shared_ptr<LeaderboardContainerCache> CreateInstance(DataRequestAction dataRequestAction,
                                                                     int cachingIntervalSeconds) {
        return std::make_shared<LeaderboardContainerCache>(std::move(dataRequestAction), cachingIntervalSeconds);
    }
};

}  // namespace social
