/*
 * Runs the team chat's requests: loading history, refreshing join requests and sending the user's
 * commands. The sends check their input, then go through `SendUserCommand`, which reports failures
 * other than cancellation through `OnError`. Loaded history and refreshed join requests both end
 * up in `_messages`, which is sorted again after each merge. The public coroutines hold `self`,
 * because the manager could otherwise be destroyed while they are suspended. Ids of helped
 * messages are kept apart from the list, so that history loaded later can be matched against them.
 */
#include "chat/chat_log.h"
#include "chat/connection/tundrel_chat.h"
#include "chat/scoped_connection.h"
#include "chat/team/message_conversion.h"
#include "chat/team/team_chat_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "social/teams/team_manager.h"

namespace chat {
namespace {

constexpr std::string_view Tag = "TeamChatManager";

/// 100-nanosecond units since 0001-01-01T00:00:00 UTC.
std::int64_t UtcTicks() {
    constexpr std::int64_t TicksAtUnixEpoch = 621355968000000000;
    // One millisecond is 10000 units, so 1000 ms after the Unix epoch gives 621355968010000000.
    return TicksAtUnixEpoch + Time::UtcMilliseconds() * 10000;
}

// The ID contains the current ticks, so converting the same member again gives a different ID.
// Compare requests by `RequestingSocialId` instead. The times are those of the conversion, not of
// the player's request.
std::shared_ptr<JoinRequestMessage> JoinRequestOf(const social::TeamMember& member) {
    auto message = std::make_shared<JoinRequestMessage>();
    message->ID = fmt::format("join_request_{}_{}", member.id, UtcTicks());
    message->RequestingSocialId = member.id;
    message->RequestingPlayerName = member.name;
    message->RequestingProfilePicture = member.profilePicture;
    message->CreatedAt = UtcTicks();
    message->UpdatedAt = UtcTicks();
    message->Sender.id = member.id;
    message->Sender.name = member.name;
    return message;
}

/// Only co-leaders and the leader see join requests. A team without a member list has nobody leading it.
bool IsLeadBy(const social::Team& team, const std::string& socialId) {
    if (!team.members) return false;
    return std::ranges::any_of(team.GetTeamMembers(), [&](const social::TeamMember& member) {
        return member.id == socialId &&
               (member.role == social::TeamMemberRole::COLEADER || member.role == social::TeamMemberRole::LEADER);
    });
}

}  // namespace

Task<ChatMessages> TeamChatManager::GetHistoryAsync(int limit, std::string fromMessageId, Cancellation cancellation) {
    const auto self = shared_from_this();
    if (!IsUsable()) {
        OnError.Raise("Connection Error", "Not connected to chat");
        co_return ChatMessages{};
    }
    // An overlapping call gets an empty list at once and no error, so empty does not prove that
    // the channel has no history.
    if (_isLoadingHistory) co_return ChatMessages{};
    _isLoadingHistory = true;

    ChatClient& client = *TundrelChat::Client();
    const CompletionSource<ChatMessages> delivered;
    // Subscribed before the request is sent, so a reply that arrives while the send is still
    // awaited is kept in `delivered`.
    const ScopedConnection handler{
        client.HistoryReceived.Subscribe(this, [this, delivered](const HistoryReceivedEventArgs& history) {
            if (history.ChannelId != _channelId) return;
            ChatMessages messages;
            // Join requests in the history are skipped because `GetJoinRequestsInParallel`
            // supplies the current ones. Records that convert to null are dropped.
            for (const MessageContentPayload& record : history.History.Messages)
                if (KindOf(&record) != "join_request")
                    if (auto message = ConvertPayloadToChatMessage(&record)) messages.push_back(std::move(message));
            delivered.SetResult(std::move(messages));
        })};
    ChatMessages result;
    try {
        const HistoryRequestPayload request{std::move(fromMessageId), limit, NewGuid()};
        const auto sending = client.SendMessageAsync(_channelId, "history_requested", ToJson(request));
        const Task<ChatMessages> joinRequests = GetJoinRequestsInParallel();
        co_await sending;
        const Task<ChatMessages> history = delivered.GetTask();
        // The clock starts once the send has finished: a send that ends at 50.0 leaves until 60.0.
        // Completion is tested again after the wait, so history that arrives together with the
        // deadline still counts.
        const double deadline = Time::Now() + HistorySeconds;
        co_await Until([&] { return history.IsDone() || Time::Now() >= deadline; }).With(cancellation);
        if (!history.IsDone()) throw TaskCanceled();
        result = history.Result();
        // A failed look-up of the requests yields an empty list here, so it does not cost the user
        // the history. Cancellation does pass through.
        for (auto& message : co_await joinRequests) result.push_back(std::move(message));
        for (const auto& message : result) {
            // History can overlap messages that are already listed. The listed object stays, while
            // the caller still receives the newly converted one in `result`.
            if (std::ranges::any_of(_messages, [&](const auto& listed) { return listed->ID == message->ID; })) continue;
            // Covers help that was acknowledged before this message was in the list;
            // `SendHelpAsync` could then record nothing but its ID.
            if (auto help = std::dynamic_pointer_cast<HelpMessage>(message);
                help && _helpedMessageIds.contains(help->ID))
                help->Help();
            _messages.push_back(message);
        }
        SortMessages();
    } catch (const TaskCanceled& error) {
        LogInfo(Tag, "History request timed out");
        LogInfo(Tag, fmt::format("History request canceled: {}", error.what()));
        // Must be reset on this path too, or later calls would return at the `_isLoadingHistory`
        // check.
        _isLoadingHistory = false;
        throw;
    } catch (const std::exception& error) {
        OnError.Raise("History Error", fmt::format("Failed to get message history: {}", error.what()));
        result.clear();
    }
    _isLoadingHistory = false;
    co_return result;
}

Task<ChatMessages> TeamChatManager::GetJoinRequestsInParallel() {
    const auto self = shared_from_this();
    ChatMessages messages;
    try {
        const std::shared_ptr<social::Team> team = co_await social::TeamManager::GetTeam(_teamId);
        if (team && !team->id.empty() && IsLeadBy(*team, _socialId))
            for (const social::TeamMember& member : co_await team->GetJoinRequestsAsync())
                messages.push_back(JoinRequestOf(member));
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error fetching join requests: {}", error.what()));
        // Drops what was collected before the failure, so the caller gets a full list or none.
        messages.clear();
    }
    co_return messages;
}

// The task is dropped, so the caller does not wait for the refresh and learns nothing of its
// outcome.
void TeamChatManager::RefreshJoinRequests() {
    RefreshJoinRequestsAsync();
}

Task<> TeamChatManager::RefreshJoinRequestsAsync() {
    const auto self = shared_from_this();
    try {
        const std::shared_ptr<social::Team> team = co_await social::TeamManager::GetTeam(_teamId);
        if (_teamId.empty() || _socialId.empty() || !team || !IsLeadBy(*team, _socialId)) co_return;
        const std::vector<social::TeamMember> requests = co_await team->GetJoinRequestsAsync();

        // Nothing waits from here on, so refreshes that overlap replace each other's requests instead of adding them
        // twice.
        std::set<std::string> shown;
        // Collected before the old requests are erased, and by social id because message IDs
        // change with each conversion. With A and B shown and B and C pending, A disappears, B is
        // replaced silently and C alone is announced.
        for (const auto& message : _messages)
            if (const auto request = std::dynamic_pointer_cast<JoinRequestMessage>(message))
                shown.insert(request->RequestingSocialId);
        std::erase_if(_messages, [](const auto& message) { return message->Type == ChatMessageType::JOIN_REQUEST; });
        for (const social::TeamMember& member : requests) {
            const auto message = JoinRequestOf(member);
            _messages.push_back(message);
            if (shown.contains(member.id)) continue;
            OnNewMessage.Raise(message);
            OnJoinRequestMessageReceived.Raise(message);
        }
        SortMessages();
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(_chatContextKey, fmt::format("Error refreshing join requests: {}", error.what()));
    }
}

// Holds no `self` of its own: the calling coroutine must keep the manager alive until this one
// ends. False means that the command was not acknowledged and that the user has already been told
// why.
Task<bool> TeamChatManager::SendUserCommand(UserCommand command, Cancellation cancellation) {
    if (!IsUsable()) {
        OnError.Raise("Connection Error", "Not connected to chat");
        co_return false;
    }
    try {
        const auto ack = co_await TundrelChat::Client()->SendMessageAsync(
            _channelId, command.type, std::move(command.payload), true, std::move(cancellation));
        // An empty result is a missing acknowledgment rather than an exception, so it is reported
        // here with its own text.
        if (!ack) OnError.Raise("Send Error", command.unacknowledged);
        co_return ack.has_value();
    } catch (const TaskCanceled& error) {
        LogInfo(Tag, fmt::format("{} canceled: {}", command.operation, error.what()));
        throw;
    } catch (const std::exception& error) {
        OnError.Raise("Send Error", fmt::format("{}{}", command.failure, error.what()));
    }
    co_return false;
}

Task<> TeamChatManager::SendTextMessageAsync(std::string text, Cancellation cancellation) {
    const auto self = shared_from_this();
    if (IsBlank(text)) {
        OnError.Raise("Input Error", "Message cannot be empty");
        co_return;
    }
    // The braces fill `UserCommand` by position: type, payload, operation for the log, text for a
    // missing acknowledgment, and the prefix of a failure. Swapping two texts would still compile.
    co_await SendUserCommand({"new_message", ToJson(NewMessagePayload{std::move(text)}), "SendTextMessageAsync",
                              "Failed to receive acknowledgment from server", "Failed to send message. Reason: "},
                             std::move(cancellation));
}

Task<> TeamChatManager::RequestHelpAsync(int requested, Cancellation cancellation) {
    const auto self = shared_from_this();
    if (requested <= 0) {
        OnError.Raise("Input Error", "Help request amount must be positive");
        co_return;
    }
    co_await SendUserCommand({"request_help", ToJson(RequestHelpPayload{requested}), "RequestHelpAsync",
                              "Failed to receive acknowledgment for help request",
                              "Failed to send help request. Reason: "},
                             std::move(cancellation));
}

Task<> TeamChatManager::SendHelpAsync(std::string targetMessageId, Cancellation cancellation) {
    const auto self = shared_from_this();
    if (targetMessageId.empty()) {
        OnError.Raise("Input Error", "Target message ID is required");
        co_return;
    }
    const bool isAcknowledged =
        co_await SendUserCommand({"send_help", ToJson(SendHelpPayload{targetMessageId}), "SendHelpAsync",
                                  "Failed to receive acknowledgment for help", "Failed to send help. Reason: "},
                                 std::move(cancellation));
    if (!isAcknowledged) co_return;
    // Recorded before the search, so the help is remembered even when the message is not in the
    // list yet.
    _helpedMessageIds.insert(targetMessageId);
    // Searched after the wait, since the list may have changed while the command was under way.
    const auto listed = std::ranges::find_if(_messages, [&](const auto& each) { return each->ID == targetMessageId; });
    if (listed == _messages.end()) co_return;
    if (const auto help = std::dynamic_pointer_cast<HelpMessage>(*listed)) {
        help->Help();
        OnMessageUpdate.Raise(help);
        OnHelpMessageReceived.Raise(help);
    }
}

}  // namespace chat
