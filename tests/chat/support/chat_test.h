#pragma once

#include "chat/support/websocket_server.h"
#include "support/social_test.h"

#include <string>

namespace test {

/// The social client against its loopback backend, and a loopback chat server as the chat host of both environments.
class ChatTest : public SocialTest {
protected:
    ChatTest();

    /// Starts the social client for a player with that social id, and in that team unless it is empty, on the
    /// production environment.
    void SignIn(const std::string& socialId = "s-1", const std::string& teamId = "");
    /// The chat server's address as the chat connection builds it, without the query.
    static constexpr std::string_view ChatPath = "/chat_server/api/v1/ws/ts";

    WebSocketServer chatServer;
};

}  // namespace test
