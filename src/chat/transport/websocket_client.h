#pragma once

#include "chat/prelude.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chat {

/// The transport's own view of the connection.
enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

std::string_view NameOf(WebSocketState state);

using WebSocketHeaders = std::map<std::string, std::string>;

/// One websocket connection that carries whole text messages. Its events are raised on the main thread, in the order
/// in which the socket saw them.
class IWebSocketClient {
public:
    virtual ~IWebSocketClient() = default;

    Event<> OnOpen;
    /// The reason the connection ended. At most once per connection, and never for a close that was asked for.
    Event<const std::string&> OnClose;
    Event<const std::string&> OnError;
    /// One complete received message, however many frames it came in.
    Event<const std::vector<std::uint8_t>&> OnMessage;

    virtual WebSocketState State() const = 0;
    /// Never throws for a connection that fails to open: that is reported through `OnError`.
    virtual Task<> ConnectAsync(std::string url, std::optional<WebSocketHeaders> headers) = 0;
    virtual Task<> CloseAsync() = 0;
    /// Throws when the connection is not open or the write fails.
    virtual Task<> SendTextAsync(std::string text) = 0;
};

}  // namespace chat
