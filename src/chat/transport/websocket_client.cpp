/*
 * Turns a connection state into fixed text for display; a value outside the four enumerators gives
 * "Unknown".
 */
#include "chat/transport/websocket_client.h"

namespace chat {

std::string_view NameOf(WebSocketState state) {
    switch (state) {
    case WebSocketState::Connecting: return "Connecting";
    case WebSocketState::Open: return "Open";
    case WebSocketState::Closing: return "Closing";
    case WebSocketState::Closed: return "Closed";
    }
    return "Unknown";
}

}  // namespace chat
