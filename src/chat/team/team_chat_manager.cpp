/*
 * Keeps one manager for the player's current team and mirrors that team's channel in a message
 * list. `GetCurrentTeamChatAsync` connects, looks up the team and reuses or replaces the manager;
 * `InitializeChannelAsync` then joins the channel by sending "connect". From there the chat
 * client's events drive everything: handlers filter by channel, convert records, update
 * `_messages` and raise the manager's own events. `_isInitialized` means that the join went out on
 * the present connection, so a disconnect clears it and the next connect joins again.
 */
#include "chat/team/team_chat_manager.h"

#include "chat/chat_log.h"
#include "chat/connection/tundrel_chat.h"
#include "chat/team/message_conversion.h"

#include "engine/core/immortal.h"
#include "social/core/exceptions.h"
#include "social/core/social.h"
#include "social/teams/team_manager.h"
#include "social/teams/team_service.h"

namespace chat {
namespace {

constexpr std::string_view Tag = "TeamChatManager";

/// The current manager and the team it was made for.
struct CurrentTeamChat {
    std::string teamId;
    bool isInitializing = false;
    std::shared_ptr<TeamChatManager> instance;
};

// `GetCurrentTeamChatAsync` holds this reference across its waits, so it must name the same object
// on every call.
CurrentTeamChat& Current() {
    return Immortal<CurrentTeamChat>();
}

}  // namespace

Task<std::shared_ptr<TeamChatManager>> TeamChatManager::GetCurrentTeamChatAsync() {
    CurrentTeamChat& current = Current();
    co_await Until([&current] { return !current.isInitializing; });
    // Nothing suspends between the end of the wait and this line, so on the main thread no other
    // call can slip in between.
    current.isInitializing = true;
    std::shared_ptr<TeamChatManager> result;
    try {
        if (!TundrelChat::IsInitialized()) co_await TundrelChat::ConnectAsync();
        const std::string teamId = co_await social::TeamManager::GetMyTeamId();
        // The same team is not enough for reuse: a manager whose connection dropped has
        // `_isInitialized` false and is replaced by a new one.
        if (current.instance && teamId == current.teamId && current.instance->_isInitialized) {
            result = current.instance;
        } else {
            // Set before the channel is initialized, because `InitializeChannelAsync` compares its
            // channel with this id.
            current.teamId = teamId;
            if (teamId.empty()) {
                LogInfo(Tag, "Player is not in a team");
            } else {
                // Built before the old manager is detached: the constructor can throw, and the old
                // one then keeps its subscriptions.
                auto manager = std::make_shared<TeamChatManager>(teamId);
                // Other holders may keep the old manager alive, so its destructor cannot be relied
                // on here; without this both managers would go on handling events.
                if (current.instance) current.instance->Detach();
                current.instance = manager;
                // A failed "connect" is reported through the manager's events, not thrown, so the
                // manager returned may not be usable yet.
                co_await manager->InitializeChannelAsync();
                result = manager;
            }
        }
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in GetCurrentTeamChatAsync: {}", error.what()));
        result = nullptr;
    }
    // Reached from the normal path and from the catch; while the flag is set, later calls stay in
    // the wait above.
    current.isInitializing = false;
    co_return result;
}

// The starter does not wait for the task and drops its result; the manager stays alive through
// `Current().instance`.
void TeamChatManager::RegisterWithSocial() {
    social::Social::SetChatStarter([] { GetCurrentTeamChatAsync(); });
}

// Team "42" gives the channel "team_42". `_channelId` reads `_teamId` and `_chatContextKey` reads
// `_channelId`, so the class must declare them in this order. Construction only subscribes;
// joining the channel is a separate step.
TeamChatManager::TeamChatManager(std::string teamId)
    : _teamId(std::move(teamId)), _socialId(social::Social::Instance().GetPlayer().socialId.value_or("")),
      _channelId("team_" + _teamId), _chatContextKey(_channelId) {
    LogInfo(Tag, fmt::format("Initializing team chat for team {}", _teamId));
    ChatClient* client = TundrelChat::Client();
    // Thrown before the first `Subscribe`, since the destructor does not run for an object whose
    // constructor throws and could not undo a subscription.
    if (!client) throw social::ChatOperationException("The chat client is not available");
    client->ConnectionStatusChanged.Subscribe(this, &TeamChatManager::HandleConnectionStatusChanged);
    client->ErrorOccurred.Subscribe(this, &TeamChatManager::HandleError);
    client->RequestDenied.Subscribe(this, &TeamChatManager::HandleRequestDenied);
    client->MessageCreated.Subscribe(this, &TeamChatManager::HandleMessageCreated);
    client->MessageUpdated.Subscribe(this, &TeamChatManager::HandleMessageUpdated);
    client->MessageDeleted.Subscribe(this, &TeamChatManager::HandleMessageDeleted);
    TundrelChat::OnConnectionStatusChanged().Subscribe(this, &TeamChatManager::HandleTundrelChatConnectionStatus);
}

TeamChatManager::~TeamChatManager() {
    Detach();
    EndLifetime();
}

// Must mirror the subscriptions of the constructor. It runs when the manager is replaced and again
// in the destructor, so unsubscribing twice has to be harmless.
void TeamChatManager::Detach() {
    if (ChatClient* client = TundrelChat::Client()) {
        client->ConnectionStatusChanged.Unsubscribe(this);
        client->ErrorOccurred.Unsubscribe(this);
        client->RequestDenied.Unsubscribe(this);
        client->MessageCreated.Unsubscribe(this);
        client->MessageUpdated.Unsubscribe(this);
        client->MessageDeleted.Unsubscribe(this);
    }
    TundrelChat::OnConnectionStatusChanged().Unsubscribe(this);
}

// The flag says that the join was sent and is cleared by event handlers; the socket state is read
// at the moment of the call.
bool TeamChatManager::IsUsable() const {
    return _isInitialized && TundrelChat::ConnectionState() == WebSocketState::Open;
}

std::shared_ptr<ChatMessage> TeamChatManager::ConvertPayloadToChatMessage(const MessageContentPayload* record) const {
    // The qualifier is needed, because the member of the same name hides the free function.
    return chat::ConvertPayloadToChatMessage(record, _helpedMessageIds);
}

Task<> TeamChatManager::InitializeChannelAsync() {
    // Keeps the manager alive while the send is awaited, even if it is replaced meanwhile. It
    // requires ownership by a `shared_ptr`.
    const auto self = shared_from_this();
    if (_isInitialized && _channelId != "team_" + Current().teamId) {
        _messages.clear();
        _helpedMessageIds.clear();
        _isInitialized = false;
    }
    // A reconnect during the send calls this method again. The second call leaves here, and the
    // first one notices the new connection by the counter.
    if (_isInitializingChannel) {
        LogInfo(_chatContextKey, fmt::format("Channel initialization for {} already in progress.", _channelId));
        co_return;
    }
    if (IsUsable()) {
        LogInfo(_chatContextKey, fmt::format("Channel {} already initialized and TundrelChat is open.", _channelId));
        OnChatAvailableStatusChanged.Raise(true);
        co_return;
    }
    _isInitializingChannel = true;
    try {
        // The join counts only on the connection it was sent on; when that one was replaced meanwhile, join again.
        while (TundrelChat::ConnectionState() == WebSocketState::Open) {
            // If this is 3 and the connection drops and returns during the send, the counter reads
            // 5 and the loop sends again. If the socket is not open by then, the loop ends.
            const int changes = _connectionChanges;
            LogInfo(_chatContextKey, fmt::format("Attempting to send 'connect' for channel: {}.", _channelId));
            co_await TundrelChat::Client()->SendMessageAsync(_channelId, "connect", ToJson(ConnectPayload{}));
            if (changes != _connectionChanges) continue;
            _isInitialized = TundrelChat::ConnectionState() == WebSocketState::Open;
            break;
        }
        if (_isInitialized) {
            OnChatAvailableStatusChanged.Raise(true);
            LogInfo(_chatContextKey,
                    fmt::format("Channel 'connect' sent successfully for {}. Marked as initialized.", _channelId));
        } else {
            OnChatAvailableStatusChanged.Raise(false);
            OnError.Raise("Connection Error", "Chat service not connected for channel initialization.");
            LogInfo(_chatContextKey, fmt::format("Cannot initialize channel {}, TundrelChat is not open. State: {}",
                                                 _channelId, NameOf(TundrelChat::ConnectionState())));
        }
    } catch (const TaskCanceled&) {
        // Cleared before rethrowing, or later calls would stop at the "already in progress" check.
        // Cancellation is not reported to listeners as an error.
        _isInitializingChannel = false;
        throw;
    } catch (const std::exception& error) {
        // No retry here: with the flag false, the next connected event starts another attempt.
        _isInitialized = false;
        OnChatAvailableStatusChanged.Raise(false);
        OnError.Raise("Initialization Error",
                      fmt::format("Failed to connect to chat channel {}. Reason: {}", _channelId, error.what()));
        LogError(_chatContextKey, fmt::format("Failed to send 'connect' for channel {}: {}", _channelId, error.what()));
    }
    _isInitializingChannel = false;
}

void TeamChatManager::HandleTundrelChatConnectionStatus(bool isConnected) {
    // Counts losses as well as connects, and comes before the call below so that a new attempt
    // starts from the updated value.
    ++_connectionChanges;
    const std::string prefix = fmt::format("TundrelChat {}. TeamChatManager (channel: {})",
                                           isConnected ? "connected" : "disconnected", _channelId);
    if (!isConnected) {
        const bool wasInitialized = std::exchange(_isInitialized, false);
        OnChatAvailableStatusChanged.Raise(false);
        LogInfo(_chatContextKey,
                prefix + (wasInitialized ? " marked as not initialized." : " was already not initialized."));
    } else if (!_isInitialized) {
        LogInfo(_chatContextKey, prefix + " is not initialized. Attempting to initialize channel.");
        // Not awaited; the coroutine holds its own reference to the manager and reports failures
        // through events.
        InitializeChannelAsync();
    } else {
        OnChatAvailableStatusChanged.Raise(true);
        LogInfo(_chatContextKey, prefix + " was already initialized.");
    }
}

void TeamChatManager::HandleConnectionStatusChanged(const ConnectionStatusEventArgs& status) {
    if (!status.IsConnected) _isInitialized = false;
    // On a fresh connection this still raises false; true follows once the channel has been
    // joined.
    OnChatAvailableStatusChanged.Raise(status.IsConnected && _isInitialized);
}

void TeamChatManager::HandleError(const ErrorEventArgs& error) {
    OnError.Raise(error.Title, error.Message);
}

void TeamChatManager::HandleRequestDenied(const RequestDeniedEventArgs& denied) {
    if (denied.ChannelId == _channelId) OnError.Raise("Request Denied", denied.DenialInfo.Reason);
}

void TeamChatManager::HandleMessageCreated(const MessageCreatedEventArgs& created) {
    if (created.ChannelId != _channelId) return;
    const std::string kind = KindOf(&created.Message);
    // These three kinds are handled by the record's kind alone, so they work without content and
    // never enter the list from here.
    if (kind == "kick") {
        OnPlayerKicked.Raise();
        social::TeamService::TriggerTeamLeft();
        return;
    }
    if (kind == "join_request") return RefreshJoinRequests();
    if (kind == "join_accept") return social::TeamService::TriggerTeamJoined();

    const auto message = ConvertPayloadToChatMessage(&created.Message);
    if (!message) return;
    // An update for an unlisted id adds the message, so its creation may arrive when it is already
    // there; it is then dropped without events.
    if (std::ranges::any_of(_messages, [&](const auto& listed) { return listed->ID == message->ID; })) return;
    _messages.push_back(message);
    SortMessages();
    OnNewMessage.Raise(message);
    RaiseTyped(message, false);
}

// Replaces the listed object instead of changing it, so a listener that kept the old pointer does
// not see the new content.
void TeamChatManager::HandleMessageUpdated(const MessageUpdatedEventArgs& updated) {
    if (updated.ChannelId != _channelId) return;
    LogInfo(_chatContextKey, fmt::format("Message updated: {}", updated.Message.Id));
    const auto message = ConvertPayloadToChatMessage(&updated.Message);
    if (!message) return;
    const auto listed = std::ranges::find_if(_messages, [&](const auto& each) { return each->ID == message->ID; });
    if (listed != _messages.end()) {
        *listed = message;
    } else {
        _messages.push_back(message);
        std::ranges::sort(_messages, {}, &ChatMessage::ID);
    }
    OnMessageUpdate.Raise(message);
    RaiseTyped(message, true);
}

void TeamChatManager::HandleMessageDeleted(const MessageDeletedEventArgs& deleted) {
    if (deleted.ChannelId != _channelId) return;
    LogInfo(_chatContextKey, fmt::format("Message deleted: {}", deleted.DeletionInfo.Id));
    const auto listed =
        std::ranges::find_if(_messages, [&](const auto& each) { return each->ID == deleted.DeletionInfo.Id; });
    if (listed == _messages.end()) return;
    // Taken out before the erase, so listeners receive the whole message while the list no longer
    // contains it.
    const std::shared_ptr<ChatMessage> removed = std::move(*listed);
    _messages.erase(listed);
    OnMessageDelete.Raise(removed);
}

// The casts hold because each message class fixes its `Type` in its constructor. Join requests and
// accepts are raised only for updates, as `HandleMessageCreated` returns before reaching this for
// them.
void TeamChatManager::RaiseTyped(const std::shared_ptr<ChatMessage>& message, bool isUpdate) {
    switch (message->Type) {
    case ChatMessageType::TEXT: OnTextMessageReceived.Raise(std::static_pointer_cast<TextMessage>(message)); break;
    case ChatMessageType::HELP: OnHelpMessageReceived.Raise(std::static_pointer_cast<HelpMessage>(message)); break;
    case ChatMessageType::REWARD:
        OnRewardMessageReceived.Raise(std::static_pointer_cast<RewardMessage>(message));
        break;
    case ChatMessageType::JOIN_REQUEST:
        if (isUpdate) OnJoinRequestMessageReceived.Raise(std::static_pointer_cast<JoinRequestMessage>(message));
        break;
    case ChatMessageType::JOIN_ACCEPT:
        if (isUpdate) OnJoinAcceptMessageReceived.Raise(std::static_pointer_cast<JoinAcceptMessage>(message));
        break;
    case ChatMessageType::JOIN_REJECT:
        OnJoinRejectMessageReceived.Raise(std::static_pointer_cast<JoinRejectMessage>(message));
        if (!isUpdate) RefreshJoinRequests();
        break;
    case ChatMessageType::TEAM_UPDATES:
    case ChatMessageType::KICK: break;
    }
}

// Join requests go after everything else, and ids are compared as text within each group: text
// "b", request "a", text "c" becomes "b", "c", "a".
void TeamChatManager::SortMessages() {
    std::ranges::sort(_messages, [](const auto& left, const auto& right) {
        const bool isLeftRequest = left->Type == ChatMessageType::JOIN_REQUEST;
        const bool isRightRequest = right->Type == ChatMessageType::JOIN_REQUEST;
        if (isLeftRequest != isRightRequest) return isRightRequest;
        return left->ID < right->ID;
    });
}

}  // namespace chat
