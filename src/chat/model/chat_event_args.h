/*
 * Argument bundles that hand decoded server payloads to event handlers; those about a channel pair
 * the payload with its channel id, so that a handler bound to one channel can drop the rest.
 */
#pragma once

#include "chat/model/wire_messages.h"

#include <string>

/// What the chat client reports, with itself as the sender.
namespace chat {

struct ConnectionStatusEventArgs {
    bool IsConnected = false;
    std::string Reason;  ///< Empty when connected.
};

struct ErrorEventArgs {
    std::string Title;
    std::string Message;
};

struct MessageCreatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};

struct MessageUpdatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};

// Carries only the id of the deleted message, so a handler that needs the content must look it up
// in its own list.
struct MessageDeletedEventArgs {
    std::string ChannelId;
    DeletedMessagePayload DeletionInfo;
};

struct MessageAcknowledgedEventArgs {
    std::string ChannelId;
    AckPayloadWrapper AckInfo;
};

struct HistoryReceivedEventArgs {
    std::string ChannelId;
    HistoryDeliveredPayload History;
};

struct RequestDeniedEventArgs {
    std::string ChannelId;
    DeniedPayload DenialInfo;
};

}  // namespace chat
