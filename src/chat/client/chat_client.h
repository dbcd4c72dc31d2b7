#pragma once

#include "chat/model/chat_event_args.h"
#include "chat/transport/websocket_client.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

namespace chat {

/// The server did not acknowledge a command in time.
struct AcknowledgmentTimeout : std::runtime_error {
    AcknowledgmentTimeout() : std::runtime_error("Server acknowledgment timed out") {}
};

/// The chat protocol over one transport: commands written as envelopes, acknowledgements awaited, commands kept while
/// the connection is not open and sent after it opens, and one typed event for each kind of event the server sends.
/// Main thread only; it owns no timers and no threads.
class ChatClient : public Owner {
public:
    static constexpr double AcknowledgmentSeconds = 10;  ///< Game time after the write.
    static constexpr double QueuedSendSpacing = 0.05;    ///< Game seconds between two queued commands.
    static constexpr std::size_t LargeQueue = 50;

    /// Throws `std::invalid_argument` for a missing transport.
    explicit ChatClient(std::shared_ptr<IWebSocketClient> webSocketClient);
    ~ChatClient() override;

    Event<const ConnectionStatusEventArgs&> ConnectionStatusChanged;
    Event<const ErrorEventArgs&> ErrorOccurred;
    Event<const MessageCreatedEventArgs&> MessageCreated;
    Event<const MessageUpdatedEventArgs&> MessageUpdated;
    Event<const MessageDeletedEventArgs&> MessageDeleted;
    Event<const HistoryReceivedEventArgs&> HistoryReceived;
    Event<const MessageAcknowledgedEventArgs&> MessageAcknowledged;
    Event<const RequestDeniedEventArgs&> RequestDenied;

    WebSocketState ConnectionState() const {
        return _webSocketClient ? _webSocketClient->State() : WebSocketState::Closed;
    }
    /// Opens the connection with "Authorization: Bearer " + `authToken`.
    Task<> ConnectAsync(std::string url, std::string authToken);
    Task<> DisconnectAsync();
    /// Sends one command, or queues it while the connection is not open (the result is then empty). With
    /// `waitForAck` it gives the server's acknowledgement, or throws `AcknowledgmentTimeout`.
    Task<std::optional<AckPayloadWrapper>> SendMessageAsync(std::string channelId, std::string messageType,
                                                            Json payload, bool waitForAck = false,
                                                            Cancellation cancellation = {});
    void Dispose();

    std::size_t PendingCount() const { return _pendingMessages.size(); }

private:
    struct PendingMessage {
        std::string channelId;
        std::string messageType;
        Json payload;
        std::string id;  ///< Of its first sending; a queued command leaves under a new one.
    };

    Task<std::optional<AckPayloadWrapper>> Send(PendingMessage message, bool waitForAck, Cancellation cancellation,
                                                bool isQueued);
    void Queue(PendingMessage message);
    Task<> ProcessPendingMessages();

    void HandleWebSocketOpen();
    void HandleWebSocketClose(const std::string& reason);
    void HandleWebSocketError(const std::string& text);
    void HandleWebSocketMessage(const std::vector<std::uint8_t>& bytes);
    void Dispatch(const IncomingMessageWrapper& message);
    void HandleAcknowledgement(const std::string& channelId, const AckPayloadWrapper& ack);
    void RaiseConnectionStatus(bool isConnected, const std::string& reason);
    void RaiseError(const std::string& title, const std::string& message);

    std::shared_ptr<IWebSocketClient> _webSocketClient;
    bool _disposed = false;
    std::deque<PendingMessage> _pendingMessages;
    bool _processingPendingMessages = false;
};

}  // namespace chat
