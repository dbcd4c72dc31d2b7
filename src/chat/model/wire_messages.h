#pragma once

#include "chat/prelude.h"

#include "engine/core/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What travels on the chat socket: one JSON object per text message, member names exactly as the server spells them.
namespace chat {

// Outgoing payloads. The envelope is written by the chat client.

struct ConnectPayload {
    void Fields(JsonFields&) {}
};

struct HistoryRequestPayload {
    std::string fromMessageId;
    int limit = 100;
    std::string requestId;
    void Fields(JsonFields& field) { field("from_message_id", fromMessageId)("limit", limit)("request_id", requestId); }
};

struct NewMessagePayload {
    std::string body;
    void Fields(JsonFields& field) { field("body", body); }
};

struct RequestHelpPayload {
    int requested = 0;
    void Fields(JsonFields& field) { field("requested", requested); }
};

struct SendHelpPayload {
    std::string targetMessageId;
    void Fields(JsonFields& field) { field("target_message_id", targetMessageId); }
};

// Incoming records. Members that are absent keep their defaults; `std::nullopt` marks what must be told from empty.

struct IncomingMessageWrapper {
    std::string Id;
    std::string Type;
    std::string Channel;
    Json Payload;  ///< Read once the type is known.
    void Fields(JsonFields& field) { field("id", Id)("type", Type)("channel", Channel)("payload", Payload); }
};

struct AckPayloadWrapper {
    std::optional<std::string> PayloadType;
    Json Payload;
    std::string SourceEventId;
    void Fields(JsonFields& field) {
        field("payload_type", PayloadType)("payload", Payload)("source_event_id", SourceEventId);
    }
};

struct DeletedMessagePayload {
    std::string Id;
    void Fields(JsonFields& field) { field("id", Id); }
};

struct DeniedPayload {
    std::string Reason;
    std::string SourceEventId;
    void Fields(JsonFields& field) { field("reason", Reason)("source_event_id", SourceEventId); }
};

struct HelpRequestData {
    int Requested = 0;
    int Received = 0;
    std::vector<std::string> Senders;
    void Fields(JsonFields& field) { field("requested", Requested)("received", Received)("senders", Senders); }
};

struct RewardData {
    std::string RewardId;
    int MaxReceiver = 0;
    std::vector<std::string> Receivers;
    void Fields(JsonFields& field) {
        field("reward_id", RewardId)("max_receiver", MaxReceiver)("receivers", Receivers);
    }
};

struct JoinRequestData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    void Fields(JsonFields& field) {
        field("social_id", SocialId)("player_name", PlayerName)("profile_picture", ProfilePicture);
    }
};

/// The acting player and the one acted upon: a join accepted or rejected, or a kick.
struct TeamActionData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;
    void Fields(JsonFields& field) {
        field("social_id", SocialId)("player_name", PlayerName)("profile_picture", ProfilePicture);
        field("target_social_id", TargetSocialId)("target_player_name", TargetPlayerName);
        field("target_profile_picture", TargetProfilePicture);
    }
};
using JoinAcceptData = TeamActionData;
using JoinRejectData = TeamActionData;
using KickData = TeamActionData;

/// One member per kind of message; the one named by the message's kind is read.
struct MessagePayload {
    std::optional<std::string> TextMessage;
    std::optional<HelpRequestData> HelpRequest;
    std::optional<RewardData> Reward;
    std::optional<JoinRequestData> JoinRequest;
    std::optional<JoinAcceptData> JoinAccept;
    std::optional<JoinRejectData> JoinReject;
    std::optional<KickData> Kick;
    void Fields(JsonFields& field) {
        field("text_message", TextMessage)("help_request", HelpRequest)("reward", Reward);
        field("join_request", JoinRequest)("join_accept", JoinAccept)("join_reject", JoinReject)("kick", Kick);
    }
};

/// A chat message as the server keeps it. Times are in the server's unit and are only copied.
struct MessageContentPayload {
    std::string Id;
    std::string SenderId;
    std::string SenderName;
    std::string SenderProfilePicture;
    std::optional<std::string> PayloadType;
    std::optional<MessagePayload> SpecificPayload;
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
    std::int64_t Version = 0;
    std::optional<std::int64_t> DeletedAt;
    void Fields(JsonFields& field) {
        field("id", Id)("sender", SenderId)("sender_name", SenderName)("sender_profile_picture", SenderProfilePicture);
        field("payload_type", PayloadType)("payload", SpecificPayload)("created_at", CreatedAt);
        field("updated_at", UpdatedAt)("version", Version)("deleted_at", DeletedAt);
    }
};

struct HistoryDeliveredPayload {
    std::vector<MessageContentPayload> Messages;
    bool HasMore = false;
    void Fields(JsonFields& field) { field("messages", Messages)("has_more", HasMore); }
};

}  // namespace chat
