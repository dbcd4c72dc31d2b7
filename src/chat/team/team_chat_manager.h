#pragma once

#include "chat/model/chat_event_args.h"
#include "chat/model/chat_message.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace chat {

using ChatMessages = std::vector<std::shared_ptr<ChatMessage>>;

/// The chat of the player's team: one channel, "team_" + the team id, on the shared connection. It keeps the channel's
/// messages in memory, in channel order, and rejoins after a reconnection. Main thread only.
///
/// A manager that a newer one replaces stops reacting to the connection, but lives on until its running operations
/// have ended.
class TeamChatManager : public Owner, public std::enable_shared_from_this<TeamChatManager> {
public:
    static constexpr double HistorySeconds = 10;  ///< Game time that a history request may take.

    /// The manager of the player's current team, made and joined when needed; null without a team or on failure.
    /// Never throws.
    static Task<std::shared_ptr<TeamChatManager>> GetCurrentTeamChatAsync();
    /// Lets the social client's start open the team chat while "tundrel_chat_enabled" is on.
    static void RegisterWithSocial();

    /// Prefer `GetCurrentTeamChatAsync`. Throws `social::ChatOperationException` when there is no chat client.
    explicit TeamChatManager(std::string teamId);
    ~TeamChatManager() override;

    Task<> InitializeChannelAsync();
    std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload* record) const;

    /// Earlier messages in the server's order, then, for a co-leader or leader, the pending join requests. Throws
    /// `TaskCanceled` when no history came within `HistorySeconds`.
    Task<ChatMessages> GetHistoryAsync(int limit = 100, std::string fromMessageId = "", Cancellation cancellation = {});
    Task<> SendTextMessageAsync(std::string text, Cancellation cancellation = {});
    Task<> RequestHelpAsync(int requested, Cancellation cancellation = {});
    Task<> SendHelpAsync(std::string targetMessageId, Cancellation cancellation = {});

    const ChatMessages& Messages() const { return _messages; }
    const std::string& ChannelId() const { return _channelId; }
    bool IsInitialized() const { return _isInitialized; }

    Event<const std::shared_ptr<ChatMessage>&> OnNewMessage;
    Event<const std::shared_ptr<ChatMessage>&> OnMessageUpdate;
    Event<const std::shared_ptr<ChatMessage>&> OnMessageDelete;
    Event<bool> OnChatAvailableStatusChanged;
    /// Title and message of a failure the user may see.
    Event<const std::string&, const std::string&> OnError;
    Event<const std::shared_ptr<TextMessage>&> OnTextMessageReceived;
    Event<const std::shared_ptr<HelpMessage>&> OnHelpMessageReceived;
    Event<const std::shared_ptr<RewardMessage>&> OnRewardMessageReceived;
    Event<const std::shared_ptr<JoinRequestMessage>&> OnJoinRequestMessageReceived;
    Event<const std::shared_ptr<JoinAcceptMessage>&> OnJoinAcceptMessageReceived;
    Event<const std::shared_ptr<JoinRejectMessage>&> OnJoinRejectMessageReceived;
    Event<> OnPlayerKicked;

private:
    /// Removes the manager's subscriptions to the connection.
    void Detach();
    Task<ChatMessages> GetJoinRequestsInParallel();
    Task<> RefreshJoinRequestsAsync();
    void RefreshJoinRequests();
    /// One of the user's commands, with the texts of its reports.
    struct UserCommand {
        std::string type;
        Json payload;
        std::string operation;
        std::string unacknowledged;
        std::string failure;
    };
    /// True when the server acknowledged it; every failure but a cancellation is reported, not thrown.
    Task<bool> SendUserCommand(UserCommand command, Cancellation cancellation);
    bool IsUsable() const;
    void SortMessages();
    void RaiseTyped(const std::shared_ptr<ChatMessage>& message, bool isUpdate);

    void HandleTundrelChatConnectionStatus(bool isConnected);
    void HandleConnectionStatusChanged(const ConnectionStatusEventArgs& status);
    void HandleError(const ErrorEventArgs& error);
    void HandleRequestDenied(const RequestDeniedEventArgs& denied);
    void HandleMessageCreated(const MessageCreatedEventArgs& created);
    void HandleMessageUpdated(const MessageUpdatedEventArgs& updated);
    void HandleMessageDeleted(const MessageDeletedEventArgs& deleted);

    std::string _teamId;
    std::string _socialId;
    std::string _channelId;
    std::string _chatContextKey;  ///< The tag of this channel's log lines.
    ChatMessages _messages;
    std::set<std::string> _helpedMessageIds;
    bool _isInitialized = false;
    bool _isInitializingChannel = false;
    bool _isLoadingHistory = false;
    int _connectionChanges = 0;  ///< Tells a join on the connection of its start from one on a later connection.
};

}  // namespace chat
