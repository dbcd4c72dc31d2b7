/*
 * Turns a server record into the matching in-app message. The record's kind picks which optional
 * content is read, a kind-specific message is built from it, and the fields common to all kinds
 * are filled in afterwards. A missing piece at any stage gives null rather than a half-filled
 * message.
 */
#include "chat/team/message_conversion.h"

#include "engine/core/strings.h"

namespace chat {
namespace {

// `Message` must derive from `TeamActionData`: the cast assigns only that base, copying its six
// texts at once and leaving the `ChatMessage` part for the caller to fill.
template <class Message>
std::shared_ptr<Message> ActionMessage(const std::optional<TeamActionData>& data) {
    if (!data) return nullptr;
    auto message = std::make_shared<Message>();
    static_cast<TeamActionData&>(*message) = *data;
    return message;
}

// Kind and content must agree: kind "reward" with only `HelpRequest` filled falls through to null.
// `kind` must already be lower case.
std::shared_ptr<ChatMessage> MessageOfKind(const std::string& kind, const std::string& id,
                                           const MessagePayload& content, const std::set<std::string>& helped) {
    if (kind == "text" && content.TextMessage) {
        auto message = std::make_shared<TextMessage>();
        message->Text = *content.TextMessage;
        return message;
    }
    if (kind == "help_request" && content.HelpRequest) {
        auto message = std::make_shared<HelpMessage>(content.HelpRequest->Requested);
        message->Received = content.HelpRequest->Received;
        message->Senders = content.HelpRequest->Senders;
        // The mark comes from the player's own set of ids, as the record has no such field.
        message->IsHelpedByMe = helped.contains(id);
        return message;
    }
    if (kind == "reward" && content.Reward) {
        auto message = std::make_shared<RewardMessage>();
        message->RewardId = content.Reward->RewardId;
        message->MaxReceiver = content.Reward->MaxReceiver;
        message->Receivers = content.Reward->Receivers;
        return message;
    }
    if (kind == "join_request" && content.JoinRequest) {
        auto message = std::make_shared<JoinRequestMessage>();
        message->RequestingSocialId = content.JoinRequest->SocialId;
        message->RequestingPlayerName = content.JoinRequest->PlayerName;
        message->RequestingProfilePicture = content.JoinRequest->ProfilePicture;
        return message;
    }
    // The three contents share one type, so the compiler would not notice if they were swapped
    // here.
    if (kind == "join_accept") return ActionMessage<JoinAcceptMessage>(content.JoinAccept);
    if (kind == "join_reject") return ActionMessage<JoinRejectMessage>(content.JoinReject);
    if (kind == "kick") return ActionMessage<KickMessage>(content.Kick);
    return nullptr;
}

// Exact, case-sensitive match on the sender id.
bool IsSystemSender(std::string_view sender) {
    return sender == "dashboard-admin" || sender == "system-admin";
}

}  // namespace

std::string KindOf(const MessageContentPayload* record) {
    return record && record->PayloadType ? ToLower(*record->PayloadType) : "";
}

std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload* record,
                                                         const std::set<std::string>& helped) {
    if (!record || !record->PayloadType || !record->SpecificPayload) return nullptr;
    auto message = MessageOfKind(KindOf(record), record->Id, *record->SpecificPayload, helped);
    if (!message) return nullptr;
    message->ID = record->Id;
    message->CreatedAt = record->CreatedAt;
    message->UpdatedAt = record->UpdatedAt;
    message->Sender.id = record->SenderId;
    message->Sender.profilePicture = record->SenderProfilePicture;
    // System senders show their id even when the record has a name; for others an empty name
    // becomes "Unknown".
    message->Sender.name = IsSystemSender(record->SenderId) ? record->SenderId
                           : record->SenderName.empty()     ? "Unknown"
                                                            : record->SenderName;
    return message;
}

}  // namespace chat
