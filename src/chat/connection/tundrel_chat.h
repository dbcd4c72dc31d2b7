#pragma once

#include "chat/client/chat_client.h"
#include "chat/transport/native_websocket_client.h"

namespace chat {

/// The one chat connection of the process: it makes the transport and the chat client on first use, connects with a
/// signed token and reconnects by itself after an unexpected loss. Main thread only.
class TundrelChat {
public:
    static constexpr int MaxReconnectionAttempts = 5;
    static constexpr int ReconnectionBaseDelayMs = 2000;  ///< Game time before the first attempt; doubles each time.
    static constexpr int ReconnectionMaxDelayMs = 30000;
    static constexpr double ConnectSeconds = 15;  ///< Game time that one connection attempt may take.

    /// True when the connection is open at the end. Never throws.
    static Task<bool> ConnectAsync();
    static WebSocketState ConnectionState();
    /// Null before the first `ConnectAsync`.
    static ChatClient* Client();
    static bool IsInitialized();
    static bool IsAttemptingReconnection();
    /// Every change of the chat client's connection, connected or not.
    static Event<bool>& OnConnectionStatusChanged();

    /// The transport settings for its creation, such as extra trusted roots. Before the first `ConnectAsync`.
    static void UseTransportOptions(NativeWebSocketClient::Options options);
    /// "/ws/ts?social_id=…&token=…" on the chat base of the current social environment, both values escaped.
    static std::string GetChatUrl(std::string_view socialId, std::string_view token);
};

}  // namespace chat
