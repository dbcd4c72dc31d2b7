/*
 * Fetches the player's inbox and marks items as read through three layers. `InboxApi` builds and
 * starts the request, `InboxService` awaits it and turns a failure into `InboxOperationException`,
 * and `InboxManager` turns that into an empty list or false. One failed request is therefore
 * logged by the service and again by the manager. No layer keeps any state between calls.
 */
#include "social/inbox/inbox.h"

#include "social/core/exceptions.h"
#include "social/core/request.h"
#include "social/core/sdk_link.h"
#include "social/core/social_log.h"

namespace social {
namespace {

// Seconds; the fallback for the remote value "inbox_base_timeout".
constexpr int BaseTimeoutSeconds = 30;

using GetInboxRequest = SocialBaseData;

struct MarkAsReadRequest : SocialBaseData {
    int Id = 0;

    explicit MarkAsReadRequest(int id) : Id(id) {}
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("id", Id);
    }
};

// Not a coroutine: the `catch` covers only building and starting the request. A failure that comes
// later is thrown where the returned task is awaited. `endpoint` is a pointer to a member, so the
// URL is picked from the current table at the time of the call.
template <class T, class Record>
Task<std::optional<T>> Send(Endpoint endpoint, std::string_view logText, const Record& request) {
    try {
        return MakeRequestAsync<T>(CurrentEndpoints().*endpoint, PrepareBodyJson(request),
                                   sdk::RemoteInt("inbox_base_timeout", BaseTimeoutSeconds));
    } catch (const std::exception& error) {
        SocialLog::Error("InboxApi", std::string(logText) + error.what());
        throw;
    }
}

// Turns a task with a record into one without. The task is taken by value so that the coroutine's
// own frame holds it while it waits.
Task<> Dropped(Task<std::optional<engine::Json>> request) {
    co_await request;
}

}  // namespace

void InboxItem::Fields(JsonFields& field) {
    field("id", Id)("owner_social_id", OwnerSocialId)("sender_social_id", SenderSocialId);
    field("sender_player_info", SenderPlayerInfo)("metadata", Metadata)("created_at", CreatedAt);
}

InboxApi& InboxApi::Instance() {
    static InboxApi instance;
    return instance;
}

Task<std::optional<InboxResponse>> InboxApi::GetInboxAsync() {
    return Send<InboxResponse>(&Endpoints::GetInboxEp, "Error getting inbox: ", GetInboxRequest());
}

Task<> InboxApi::MarkAsReadAsync(int inboxItemId) {
    // `Send` runs before `Dropped` is entered, so an error in building the request leaves this
    // call at once, not at the `co_await`.
    return Dropped(
        Send<engine::Json>(&Endpoints::InboxReadEp, "Error marking as read: ", MarkAsReadRequest(inboxItemId)));
}

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
    try {
        const std::optional<InboxResponse> reply = co_await InboxApi::Instance().GetInboxAsync();
        // No reply and a reply without "items" both count as an empty inbox, not as a failure.
        co_return reply && reply->Items ? *reply->Items : std::vector<InboxItem>();
    } catch (const std::exception& error) {
        SocialLog::Error("InboxService", std::string("Error getting inbox: ") + error.what());
        // Keeps the original error inside the new one; `std::current_exception` finds it only
        // while this handler runs.
        throw InboxOperationException("Failed to retrieve inbox", std::current_exception());
    }
}

Task<> InboxService::MarkAsReadAsync(int inboxItemId) {
    try {
        co_await InboxApi::Instance().MarkAsReadAsync(inboxItemId);
    } catch (const std::exception& error) {
        SocialLog::Error("InboxService", std::string("Error marking inbox item as read: ") + error.what());
        throw InboxOperationException("Failed to mark inbox item as read", std::current_exception());
    }
}

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
    try {
        co_return co_await InboxService::GetInboxAsync();
    } catch (const std::exception& error) {
        SocialLog::Error("InboxManager", std::string("Error getting inbox: ") + error.what());
        // A host can't tell a failure from an empty inbox by the result; only the log shows the
        // difference.
        co_return std::vector<InboxItem>();
    }
}

Task<bool> InboxManager::MarkAsRead(int inboxItemId) {
    try {
        co_await InboxService::MarkAsReadAsync(inboxItemId);
        // Reached only when the service did not throw; the reply's content plays no part.
        co_return true;
    } catch (const std::exception& error) {
        SocialLog::Error("InboxManager", std::string("Error marking inbox item as read: ") + error.what());
        co_return false;
    }
}

}  // namespace social
