#pragma once

#include "chat/model/chat_message.h"
#include "chat/model/wire_messages.h"

#include <memory>
#include <set>
#include <string>

namespace chat {

/// The in-app message for a server record, or null for a record without a kind this client knows or without the
/// content of its kind. A help request whose id is in `helped` is marked helped by the player.
std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload* record,
                                                         const std::set<std::string>& helped);

/// The kind of a record, lower case; empty when the record or its kind is missing.
std::string KindOf(const MessageContentPayload* record);

}  // namespace chat
