#pragma once

#include "engine/core/task.h"
#include "social/teams/team_records.h"

#include <optional>
#include <string>
#include <vector>

namespace social {
using engine::Task;

/// A message that the backend keeps for the player.
struct InboxItem {
    int Id = 0;
    std::string OwnerSocialId;
    std::string SenderSocialId;
    std::shared_ptr<PlayerInfo> SenderPlayerInfo;
    std::string Metadata;  ///< The sender's; handed on uninterpreted.
    std::string CreatedAt;

    void Fields(JsonFields& field);
};

struct InboxResponse {
    std::optional<std::vector<InboxItem>> Items;
    void Fields(JsonFields& field) { field("items", Items); }
};

/// Builds the inbox requests; a failure to build or start one is logged and thrown at once.
class InboxApi {
public:
    static InboxApi& Instance();
    Task<std::optional<InboxResponse>> GetInboxAsync();
    Task<> MarkAsReadAsync(int inboxItemId);
};

/// Fails with `InboxOperationException`, after logging.
class InboxService {
public:
    static Task<std::vector<InboxItem>> GetInboxAsync();
    static Task<> MarkAsReadAsync(int inboxItemId);
};

/// The host's entry. Never fails: an empty list or false, after logging. Nothing is cached.
class InboxManager {
public:
    static Task<std::vector<InboxItem>> GetInbox();
    /// True when the backend accepted.
    static Task<bool> MarkAsRead(int inboxItemId);
};

}  // namespace social
