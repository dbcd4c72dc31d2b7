#pragma once

#include "chat/transport/websocket_client.h"

#include <optional>
#include <string>
#include <string_view>

namespace chat {

/// Where a websocket URL points, checked before any network use.
struct WebSocketAddress {
    bool isSecure = false;
    std::string host;  ///< Without the brackets of an IPv6 literal.
    std::string port;
    std::string target;  ///< Path and query, as sent in the request line.
    std::string hostHeader;
};

/// Nothing when the URL is not ws or wss, or holds what a request line must not. Plain ws must name a loopback host.
/// `problem` says why, without repeating the URL: its query may hold a secret.
std::optional<WebSocketAddress> ParseWebSocketAddress(std::string_view url, std::string& problem);

/// False for a header that could end the header line early or start another.
bool IsSafeHeader(std::string_view name, std::string_view value);

}  // namespace chat
