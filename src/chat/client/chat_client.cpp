/*
 * Turns transport events into typed chat events and commands into JSON envelopes. A command goes
 * through Send, which writes it when the connection is open and otherwise leaves it in the pending
 * queue. The transport's open event starts ProcessPendingMessages, which empties that queue one
 * command at a time. Incoming bytes are checked, parsed and dispatched by type, and an
 * acknowledgement finds its waiting Send through the MessageAcknowledged event.
 */
#include "chat/client/chat_client.h"

#include "chat/chat_log.h"

#include "engine/core/crypto.h"
#include "engine/core/strings.h"

namespace chat {
namespace {

constexpr std::string_view Tag = "ChatClient";

// The bytes 7B and 22 become "7B-22". At most ten are written, and an empty input gives an empty
// text.
std::string FirstBytesInHex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 10); ++i)
        text += fmt::format("{}{:02X}", i ? "-" : "", bytes[i]);
    return text;
}

void Require(bool holds, const char* name) {
    if (!holds) throw std::invalid_argument(fmt::format("Value cannot be null or empty. (Parameter '{}')", name));
}

}  // namespace

ChatClient::ChatClient(std::shared_ptr<IWebSocketClient> webSocketClient)
    : _webSocketClient(std::move(webSocketClient)) {
    // Checked before the subscriptions below, which dereference the pointer.
    Require(_webSocketClient != nullptr, "webSocketClient");
    _webSocketClient->OnOpen.Subscribe(this, &ChatClient::HandleWebSocketOpen);
    _webSocketClient->OnClose.Subscribe(this, &ChatClient::HandleWebSocketClose);
    _webSocketClient->OnError.Subscribe(this, &ChatClient::HandleWebSocketError);
    _webSocketClient->OnMessage.Subscribe(this, &ChatClient::HandleWebSocketMessage);
}

ChatClient::~ChatClient() {
    EndLifetime();
}

// The strings are taken by value so that the coroutine owns them across its awaits.
Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
    Require(!url.empty(), "url");
    Require(!authToken.empty(), "authToken");
    LogInfo(Tag, fmt::format("ConnectAsync called with URL: {}", WithoutQuery(url)));
    if (ConnectionState() == WebSocketState::Open) {
        LogInfo(Tag, "Already connected.");
        co_return;
    }
    try {
        co_await _webSocketClient->ConnectAsync(url, WebSocketHeaders{{"Authorization", "Bearer " + authToken}});
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Connection failed: {}", error.what()));
        // A failure is told three ways: as an error event, as a lost connection, and to the
        // awaiting caller by the rethrow. Cancellation skips the events and only reaches the
        // caller.
        RaiseError("Connection Failed", error.what());
        RaiseConnectionStatus(false, "Connection Exception");
        throw;
    }
}

// Unlike ConnectAsync, a failed close is reported through the events and then swallowed, so the
// caller sees a normal end. Only cancellation is thrown on.
Task<> ChatClient::DisconnectAsync() {
    const WebSocketState state = ConnectionState();
    if (state == WebSocketState::Closed || state == WebSocketState::Closing) co_return;
    try {
        co_await _webSocketClient->CloseAsync();
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Disconnection error - {}", error.what()));
        RaiseError("Disconnection Error", error.what());
        RaiseConnectionStatus(false, "Disconnection Exception");
    }
}

Task<std::optional<AckPayloadWrapper>> ChatClient::SendMessageAsync(std::string channelId, std::string messageType,
                                                                    Json payload, bool waitForAck,
                                                                    Cancellation cancellation) {
    Require(!channelId.empty(), "channelId");
    Require(!messageType.empty(), "messageType");
    // JSON null is refused, but an empty object passes.
    Require(!payload.is_null(), "payload");
    return Send({std::move(channelId), std::move(messageType), std::move(payload), NewGuid()}, waitForAck,
                std::move(cancellation), false);
}

void ChatClient::Queue(PendingMessage message) {
    LogInfo(Tag, fmt::format("WebSocket not open, message queued: {} to {}", message.messageType, message.channelId));
    _pendingMessages.push_back(std::move(message));
    // Nothing is dropped at this size. From the 51st waiting command on, each addition only adds a
    // log line.
    if (_pendingMessages.size() > LargeQueue)
        LogInfo(Tag, fmt::format("Pending messages queue is large: {} messages", _pendingMessages.size()));
    // While the connection is still opening, the command waits without an error event, since the
    // open event will send it.
    if (ConnectionState() == WebSocketState::Closed)
        RaiseError("Send Error", "Not connected to the server. Message queued for delivery after reconnection.");
}

// `isQueued` marks a command taken from the pending queue. It decides the id it leaves under and
// the end of the queue it returns to when the write fails.
Task<std::optional<AckPayloadWrapper>> ChatClient::Send(PendingMessage message, bool waitForAck,
                                                        Cancellation cancellation, bool isQueued) {
    if (ConnectionState() != WebSocketState::Open) {
        Queue(std::move(message));
        co_return std::nullopt;
    }
    // A queued command leaves under a new id; the one it was issued with stays in the queue entry.
    const std::string id = isQueued ? NewGuid() : message.id;
    // Shared with the acknowledgement handler below, which captures it by copy and completes it.
    const CompletionSource<AckPayloadWrapper> acknowledged;
    std::string text;
    try {
        // Done ahead of the try block that puts commands back, so a payload that cannot be written
        // is not queued to fail again at each opening.
        text = DumpJson(Json{
            {"id", id}, {"type", message.messageType}, {"channel", message.channelId}, {"payload", message.payload}});
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("JSON Serialization Error - {}", error.what()));
        RaiseError("Serialization Error", error.what());
        throw;
    }
    LogInfo(Tag, fmt::format("Sending {} to {} with ID: {}", message.messageType, message.channelId, id));

    // Subscribed before the write, so that an acknowledgement arriving while the write is still
    // awaited is not missed.
    Connection acknowledgements;
    if (waitForAck)
        acknowledgements = MessageAcknowledged.Subscribe(
            this, [id, acknowledged, channelId = message.channelId](const MessageAcknowledgedEventArgs& ack) {
                LogInfo(Tag, fmt::format("Received ack for channel {}, client message ID: {}, message ID: {}",
                                         ack.ChannelId, ack.AckInfo.SourceEventId, id));
                // The event carries the acknowledgements of all commands, so several waiting sends
                // may see this one. Both the channel and the id must match for it to complete this
                // send.
                if (ack.ChannelId == channelId && ack.AckInfo.SourceEventId == id) acknowledged.SetResult(ack.AckInfo);
            });
    try {
        co_await _webSocketClient->SendTextAsync(std::move(text));
        if (!waitForAck) co_return std::nullopt;
        const Task<AckPayloadWrapper> ack = acknowledged.GetTask();
        // The clock starts once the write has finished, so a slow write does not use up the
        // waiting time.
        const double deadline = Time::Now() + AcknowledgmentSeconds;
        co_await Until([&] { return ack.IsDone() || Time::Now() >= deadline; }).With(cancellation);
        // Dropped before the outcome is looked at, so the handler is gone after a timeout as well
        // as after an answer.
        acknowledgements.Disconnect();
        if (!ack.IsDone()) {
            LogError(Tag, fmt::format("Acknowledgment timed out for message ID: {}", id));
            throw AcknowledgmentTimeout();
        }
        LogInfo(Tag, fmt::format("Successfully received ack for message ID: {}", id));
        co_return ack.Result();
    } catch (const AcknowledgmentTimeout&) {
        // The command was already written and the server may have acted on it, so it is not queued
        // again and no error event is raised.
        LogError(Tag, fmt::format("Timeout waiting for acknowledgment for message ID: {}", id));
        throw;
    } catch (const std::exception& error) {
        acknowledgements.Disconnect();
        LogError(Tag, fmt::format("Failed to send message - {}", error.what()));
        RaiseError("Send Error", error.what());
        // A cancelled send is not put back here. For a queued command ProcessPendingMessages does
        // that itself.
        if (dynamic_cast<const TaskCanceled*>(&error)) throw;
        // A queued command goes back to the front, so that the queue keeps its order for the next opening.
        if (isQueued)
            _pendingMessages.push_front(std::move(message));
        else
            _pendingMessages.push_back(std::move(message));
        // The caller gets the failure although the command is now waiting in the queue, so it need
        // not issue it again.
        throw;
    }
}

Task<> ChatClient::ProcessPendingMessages() {
    // One run at a time: a second opening during a run returns here, and the run already under way
    // goes on with the queue. Two runs would interleave their commands and break the spacing.
    if (_processingPendingMessages) co_return;
    _processingPendingMessages = true;
    try {
        while (!_pendingMessages.empty() && ConnectionState() == WebSocketState::Open) {
            PendingMessage message = std::move(_pendingMessages.front());
            // Removed before the send, because a failed Send puts the command back itself and it
            // would otherwise stand in the queue twice.
            _pendingMessages.pop_front();
            LogInfo(Tag, fmt::format("Sending queued message: {} to {}", message.messageType, message.channelId));
            try {
                // Passed as a copy, so that the cancellation branch below still has a whole
                // message to put back.
                co_await Send(message, false, {}, true);
            } catch (const TaskCanceled&) {
                _pendingMessages.push_back(std::move(message));
                break;
            } catch (const std::exception& error) {
                // The command is back at the front. A connection whose write failed is lost to the queue: trying
                // again now would only spin.
                LogError(Tag, fmt::format("Error sending queued message: {}", error.what()));
                break;
            }
            // At 0.05 seconds apart, 50 queued commands take at least 2.5 seconds. The connection
            // may close during this pause, which is why the loop asks for its state on each pass.
            co_await Seconds(QueuedSendSpacing);
        }
    } catch (const TaskCanceled&) {
        // Must be cleared before the rethrow. Left set, it would make each later run return at its
        // first line and the queue would never be sent.
        _processingPendingMessages = false;
        throw;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error processing pending messages: {}", error.what()));
    }
    _processingPendingMessages = false;
}

void ChatClient::Dispose() {
    if (_disposed) return;
    // Set first, so that a second call does nothing.
    _disposed = true;
    if (_webSocketClient) {
        // Unsubscribed before the close below, so that closing on purpose raises no status or
        // error event from here.
        _webSocketClient->OnOpen.Unsubscribe(this);
        _webSocketClient->OnClose.Unsubscribe(this);
        _webSocketClient->OnError.Unsubscribe(this);
        _webSocketClient->OnMessage.Unsubscribe(this);
        const WebSocketState state = _webSocketClient->State();
        // The close is started but not awaited, as this method is not a coroutine.
        if (state == WebSocketState::Open || state == WebSocketState::Connecting) _webSocketClient->CloseAsync();
    }
    // Commands still waiting are dropped, not sent.
    _pendingMessages.clear();
}

void ChatClient::HandleWebSocketOpen() {
    // Listeners hear of the connection before the first queued command goes out.
    RaiseConnectionStatus(true, "");
    ProcessPendingMessages();
}

void ChatClient::HandleWebSocketClose(const std::string& reason) {
    RaiseConnectionStatus(false, reason);
}

void ChatClient::HandleWebSocketError(const std::string& text) {
    RaiseError("WebSocket Error", text);
    // In the closed and closing states the status is left to HandleWebSocketClose. In the others
    // the error itself counts as the loss of the connection.
    const WebSocketState state = ConnectionState();
    if (state != WebSocketState::Closed && state != WebSocketState::Closing)
        RaiseConnectionStatus(false, "WebSocket Error Occurred");
}

// Filters in steps: empty input, text that is no JSON object, parse errors, then a missing type or
// channel. Each drops the message, but only the parsing step also raises ErrorOccurred; the others
// just write to the log.
void ChatClient::HandleWebSocketMessage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        LogError(Tag, "Received empty message");
        return;
    }
    LogInfo(Tag, fmt::format("Received message bytes (first 10): {}", FirstBytesInHex(bytes)));
    const std::string text(bytes.begin(), bytes.end());
    // Looks at the first and last character only, so an array or an object followed by a newline
    // is refused before any parsing.
    if (!text.starts_with('{') || !text.ends_with('}')) {
        // 51 characters or more become 47 and "...", which makes 50 in all.
        LogError(Tag, fmt::format("Received non-JSON message: {}", Shortened(text, 50, 47)));
        return;
    }
    LogInfo(Tag, fmt::format("Received: {}", Shortened(text, 200, 197)));
    IncomingMessageWrapper message;
    try {
        message = FromJson<IncomingMessageWrapper>(ParseJson(text));
    } catch (const JsonError& error) {
        LogError(Tag, fmt::format("JSON Deserialization Error - {}", error.what()));
        RaiseError("Message Parse Error", error.what());
        return;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error handling received message - {}", error.what()));
        RaiseError("Message Handling Error", error.what());
        return;
    }
    if (message.Type.empty()) {
        LogError(Tag, "Received message with missing type");
        return;
    }
    if (message.Channel.empty()) {
        LogError(Tag, "Received message with missing channel");
        return;
    }
    try {
        // The payload is converted in there, so a malformed one ends here and costs only this
        // message. An exception from a listener that the event lets through ends here too.
        Dispatch(message);
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error processing message of type {}: {}", message.Type, error.what()));
    }
}

void ChatClient::Dispatch(const IncomingMessageWrapper& message) {
    // Types are compared in lower case, so "Message_Created" is known as well.
    const std::string type = ToLower(message.Type);
    const bool isKnown = type == "message_created" || type == "message_updated" || type == "message_deleted" ||
                         type == "acked" || type == "denied";
    if (!isKnown) {
        LogInfo(Tag, fmt::format("Received unhandled message type: {}", message.Type));
        return;
    }
    // Comes after the check of the type, so an unknown type is logged even without a payload,
    // while a known one without a payload is passed over silently.
    if (message.Payload.is_null()) return;
    const std::string& channel = message.Channel;
    if (type == "message_created")
        MessageCreated.Raise({channel, FromJson<MessageContentPayload>(message.Payload)});
    else if (type == "message_updated")
        MessageUpdated.Raise({channel, FromJson<MessageContentPayload>(message.Payload)});
    else if (type == "message_deleted")
        MessageDeleted.Raise({channel, FromJson<DeletedMessagePayload>(message.Payload)});
    else if (type == "acked")
        HandleAcknowledgement(channel, FromJson<AckPayloadWrapper>(message.Payload));
    else
        RequestDenied.Raise({channel, FromJson<DeniedPayload>(message.Payload)});
}

void ChatClient::HandleAcknowledgement(const std::string& channelId, const AckPayloadWrapper& ack) {
    // Message history arrives inside an acknowledgement. It is raised as HistoryReceived alone, so
    // it completes no Send that waits for an answer.
    if (ack.PayloadType && ToLower(*ack.PayloadType) == "history_delivered") {
        if (!ack.Payload.is_null()) HistoryReceived.Raise({channelId, FromJson<HistoryDeliveredPayload>(ack.Payload)});
        return;
    }
    try {
        MessageAcknowledged.Raise({channelId, ack});
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error invoking MessageAcknowledged: {}", error.what()));
    }
}

void ChatClient::RaiseConnectionStatus(bool isConnected, const std::string& reason) {
    // Handler exceptions stop here. ConnectAsync calls this while handling a failure, and one that
    // escaped would take the place of the failure it is about to rethrow.
    try {
        ConnectionStatusChanged.Raise({isConnected, reason});
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in ConnectionStatusChanged handler: {}", error.what()));
    }
}

void ChatClient::RaiseError(const std::string& title, const std::string& message) {
    // Caught for the same reason: a failing listener must not cut short the error handling that
    // called this, such as putting an unsent command back in the queue.
    try {
        ErrorOccurred.Raise({title, message});
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in ErrorOccurred handler: {}", error.what()));
    }
}

}  // namespace chat
