#pragma once

#include "chat/model/wire_messages.h"
#include "chat/prelude.h"
#include "social/teams/team.h"

#include <cstdint>
#include <string>
#include <vector>

/// The in-app messages that the team channel lists.
namespace chat {

/// TEAM_UPDATES is declared, but no message is built with it.
enum class ChatMessageType {
    TEXT = 0,
    HELP = 1,
    REWARD = 2,
    JOIN_REQUEST = 3,
    JOIN_ACCEPT = 4,
    TEAM_UPDATES = 5,
    JOIN_REJECT = 6,
    KICK = 7
};

class ChatMessage {
public:
    virtual ~ChatMessage() = default;

    std::string ID;
    social::TeamMember Sender;  ///< Only its id, name and profile picture are filled.
    ChatMessageType Type;
    std::int64_t CreatedAt = 0;  ///< In the server's unit; copied, never compared.
    std::int64_t UpdatedAt = 0;

protected:
    explicit ChatMessage(ChatMessageType type) : Type(type) {}
};

class TextMessage : public ChatMessage {
public:
    TextMessage() : ChatMessage(ChatMessageType::TEXT) {}
    std::string Text;
};

class HelpMessage : public ChatMessage {
public:
    explicit HelpMessage(int requested) : ChatMessage(ChatMessageType::HELP), Max(requested) {}
    void Help() { IsHelpedByMe = true; }

    int Max = 0;
    int Received = 0;
    std::vector<std::string> Senders;
    bool IsHelpedByMe = false;
};

class RewardMessage : public ChatMessage {
public:
    RewardMessage() : ChatMessage(ChatMessageType::REWARD) {}
    std::string RewardId;
    int MaxReceiver = 0;
    std::vector<std::string> Receivers;
};

class JoinRequestMessage : public ChatMessage {
public:
    JoinRequestMessage() : ChatMessage(ChatMessageType::JOIN_REQUEST) {}
    std::string RequestingSocialId;
    std::string RequestingPlayerName;
    std::string RequestingProfilePicture;
};

/// A player acting on another: the base of the join accepted, the join rejected and the kick. The six texts are those
/// of the server's record.
class TeamActionMessage : public ChatMessage, public TeamActionData {
protected:
    using ChatMessage::ChatMessage;
};

class JoinAcceptMessage : public TeamActionMessage {
public:
    JoinAcceptMessage() : TeamActionMessage(ChatMessageType::JOIN_ACCEPT) {}
};

class JoinRejectMessage : public TeamActionMessage {
public:
    JoinRejectMessage() : TeamActionMessage(ChatMessageType::JOIN_REJECT) {}
};

class KickMessage : public TeamActionMessage {
public:
    KickMessage() : TeamActionMessage(ChatMessageType::KICK) {}
};

}  // namespace chat
