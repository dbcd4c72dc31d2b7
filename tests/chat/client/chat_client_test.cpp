/*
 * Runs the chat client over the native transport against a local WebSocket server and compares
 * what is sent, raised and logged. The fixture turns the client's events into lines of text in one
 * vector, so a test can check their kind, content and order together. Two kinds of waiting are
 * mixed: AwaitRealWork lets the network finish, while StepSeconds moves the game time on which the
 * client's timeouts run. A responder set on the server decides how commands are answered; without
 * one, no acknowledgement arrives. The last test replaces the network with a transport whose
 * writes fail.
 */
#include "chat/client/chat_client.h"
#include "chat/support/websocket_server.h"
#include "chat/transport/native_websocket_client.h"
#include "support/engine_test.h"

#include "engine/core/json.h"
#include "publisher/core/tundrel_log.h"

namespace test {
namespace {

using chat::AckPayloadWrapper;
using chat::ChatClient;
using chat::WebSocketState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Lower-case hexadecimal in groups of 8, 4, 4, 4 and 12; an identifier in capitals would not
// match.
constexpr const char* Guid = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

/// Acknowledges each command on its channel, or on the channel and with the source id that `rewrite` gives.
WebSocketServer::Responder Acknowledging(std::function<void(Json&)> rewrite = {}) {
    // Captures the function by value, since the responder is kept and called long after this call
    // has returned.
    return [rewrite](const std::string& text) {
        const Json command = ParseJson(text);
        Json ack = {{"id", "server-1"},
                    {"type", "acked"},
                    {"channel", command["channel"]},
                    {"payload", {{"payload_type", command["type"]}, {"source_event_id", command["id"]}}}};
        // Runs after the matching acknowledgement is complete, so a test can spoil one field and
        // leave the others correct.
        if (rewrite) rewrite(ack);
        return std::vector<std::string>{DumpJson(ack)};
    };
}

class ChatClientTest : public EngineTest {
protected:
    ChatClientTest() {
        // Several tests look for the client's own log lines, such as "Received ack", so the level
        // is lowered before anything happens.
        publisher::TundrelLog::UpdateLogLevel(publisher::TundrelLogLevel::Debug);
        client.ConnectionStatusChanged.Subscribe(this, [this](const chat::ConnectionStatusEventArgs& status) {
            events.push_back(fmt::format("status {} {}", status.IsConnected, status.Reason));
        });
        // The title comes first and a colon ends it, which lets a test cut off the variable
        // message and compare the title alone.
        client.ErrorOccurred.Subscribe(this, [this](const chat::ErrorEventArgs& error) {
            events.push_back(fmt::format("error {}: {}", error.Title, error.Message));
        });
        client.MessageCreated.Subscribe(this, [this](const chat::MessageCreatedEventArgs& created) {
            events.push_back(fmt::format("created {} {}", created.ChannelId, created.Message.Id));
        });
        client.MessageUpdated.Subscribe(this, [this](const chat::MessageUpdatedEventArgs& updated) {
            events.push_back(fmt::format("updated {} {}", updated.ChannelId, updated.Message.Id));
        });
        client.MessageDeleted.Subscribe(this, [this](const chat::MessageDeletedEventArgs& deleted) {
            events.push_back(fmt::format("deleted {} {}", deleted.ChannelId, deleted.DeletionInfo.Id));
        });
        client.HistoryReceived.Subscribe(this, [this](const chat::HistoryReceivedEventArgs& history) {
            events.push_back(fmt::format("history {} {}", history.ChannelId, history.History.Messages.size()));
        });
        // The payload type is optional; "none" makes an acknowledgement without one visible in the
        // list.
        client.MessageAcknowledged.Subscribe(this, [this](const chat::MessageAcknowledgedEventArgs& ack) {
            events.push_back(fmt::format("acked {} {}", ack.ChannelId, ack.AckInfo.PayloadType.value_or("none")));
        });
        client.RequestDenied.Subscribe(this, [this](const chat::RequestDeniedEventArgs& denied) {
            events.push_back(fmt::format("denied {} {}", denied.ChannelId, denied.DenialInfo.Reason));
        });
    }

    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // own checks.
    void Connect() {
        Await(client.ConnectAsync(server.Url("/ws/ts?social_id=s1&token=t"), "s1"));
        ASSERT_EQ(client.ConnectionState(), WebSocketState::Open);
    }

    // Returns the task without awaiting it, so a test can look at the command while it is still
    // waiting for its acknowledgement.
    Task<std::optional<AckPayloadWrapper>> SendText(const std::string& body, bool waitForAck = false) {
        return client.SendMessageAsync("team_7", "new_message", ToJson(chat::NewMessagePayload{body}), waitForAck);
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the
    // transport and the client connected to it.
    WebSocketServer server;
    std::shared_ptr<chat::NativeWebSocketClient> transport = std::make_shared<chat::NativeWebSocketClient>();
    ChatClient client{transport};
    std::vector<std::string> events;
};

TEST_F(ChatClientTest, SendsCompactEnvelopesAndReturnsTheirAcknowledgement) {
    server.SetResponder(Acknowledging());
    Connect();
    const auto ack = Await(SendText("hi", true));
    Await(client.SendMessageAsync("team_7", "connect", Json::object()));
    Await(
        client.SendMessageAsync("team_7", "history_requested", ToJson(chat::HistoryRequestPayload{.requestId = "r"})));
    // A send without waiting for its acknowledgement can finish before the server has read the
    // text, so the arrival is awaited separately.
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == 3; }));

    // The bearer value is the social id given to ConnectAsync, not the token "t" in the address.
    EXPECT_EQ(server.Handshakes().at(0).headers.at("Authorization"), "Bearer s1");
    const auto sent = server.Received();
    const std::string id = R"(\{"id":")" + std::string(Guid) + R"(",)";
    // MatchesRegex has to match the whole text, so this also fixes the order of the keys and rules
    // out blanks between them.
    EXPECT_THAT(sent[0], MatchesRegex(id + R"("type":"new_message","channel":"team_7","payload":\{"body":"hi"\}\})"));
    EXPECT_THAT(sent[1], MatchesRegex(id + R"("type":"connect","channel":"team_7","payload":\{\}\})"));
    // Only requestId was set; the limit of 100 comes from the payload's defaults and is sent
    // explicitly.
    EXPECT_THAT(sent[2], HasSubstr(R"("payload":{"from_message_id":"","limit":100,"request_id":"r"}})"));
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->SourceEventId, ParseJson(sent[0])["id"].get<std::string>());
    // All three acknowledgements raise the event, although only the first sender waited for one.
    EXPECT_THAT(events, ElementsAre("status true ", "acked team_7 new_message", "acked team_7 connect",
                                    "acked team_7 history_requested"));
}

TEST_F(ChatClientTest, UnmatchedAcknowledgementTimesOutInGameTime) {
    // An acknowledgement belongs to a command only if both channel and source id agree. Each case
    // spoils one of the two and leaves the other right.
    const struct {
        const char* name;
        std::function<void(Json&)> rewrite;
    } cases[] = {
        {"other channel", [](Json& ack) { ack["channel"] = "team_8"; }},
        {"other source", [](Json& ack) { ack["payload"]["source_event_id"] = "someone-else"; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case has its own server and client, so no pending command or subscription carries
        // over.
        WebSocketServer own;
        auto ownTransport = std::make_shared<chat::NativeWebSocketClient>();
        ChatClient ownClient(ownTransport);
        own.SetResponder(Acknowledging(each.rewrite));
        Await(ownClient.ConnectAsync(own.Url(), "s1"));
        logLines.clear();
        const auto send =
            ownClient.SendMessageAsync("team_7", "new_message", ToJson(chat::NewMessagePayload{"x"}), true);
        // Makes sure that the acknowledgement has arrived and been read. Without this, the timeout
        // could also come from an answer still on its way.
        ASSERT_TRUE(AwaitRealWork([&] {
            return std::ranges::any_of(logLines,
                                       [](const auto& line) { return line.find("Received ack") != line.npos; });
        }));
        // Brackets the limit: still waiting after 9.5 seconds of game time, ended after 10.5.
        StepSeconds(9.5);
        EXPECT_TRUE(send.IsRunning());
        StepSeconds(1);
        ASSERT_TRUE(send.IsDone());
        EXPECT_THROW(send.Result(), chat::AcknowledgmentTimeout);
        EXPECT_EQ(ownClient.PendingCount(), 0u) << "a command that timed out is not queued again";
        // The waiting sender listens to this event itself, and a timeout must remove that
        // subscription too. Nothing else subscribes to this client.
        EXPECT_FALSE(ownClient.MessageAcknowledged.HasSubscribers());
    }
}

TEST_F(ChatClientTest, PausedGameKeepsWaitingForTheAcknowledgement) {
    Connect();
    const auto send = SendText("x", true);
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == 1; }));
    // At scale 0 the 30 seconds add nothing to game time. A timeout measured on the real clock or
    // on unscaled steps would end the wait here.
    Time::SetScale(0);
    StepSeconds(30);
    EXPECT_TRUE(send.IsRunning());
    Time::SetScale(1);
    StepSeconds(11);
    EXPECT_THROW(send.Result(), chat::AcknowledgmentTimeout);
}

TEST_F(ChatClientTest, QueuedCommandsLeaveInOrderAcrossADropUnderNewIds) {
    // Nothing is connected yet, so each command is queued, gives no acknowledgement and raises one
    // error.
    for (int i = 1; i <= 51; ++i) EXPECT_FALSE(Await(SendText(std::to_string(i))).has_value());
    EXPECT_EQ(client.PendingCount(), 51u);
    EXPECT_THAT(logLines, testing::Contains("<ChatClient> Pending messages queue is large: 51 messages"));
    EXPECT_EQ(std::ranges::count(events, "error Send Error: Not connected to the server. Message queued for delivery "
                                         "after reconnection."),
              51);

    // The first opening sends one command, then the connection drops while the queue waits.
    Connect();
    // Stops game time so that the queue pauses after its first command, while the network keeps
    // running in real time. The drop therefore falls between two queued commands.
    Time::SetScale(0);
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == 1; }));
    server.Drop();
    ASSERT_TRUE(AwaitRealWork([&] { return client.ConnectionState() == WebSocketState::Closed; }));
    Time::SetScale(1);
    // Time runs again on a closed connection. The queue must neither send nor lose anything, which
    // leaves 51 - 1 = 50.
    Step(5);
    EXPECT_EQ(client.PendingCount(), 50u);

    Connect();
    // The server's list spans both connections: 1 command before the drop and 50 after it.
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == 51; }));
    std::vector<std::string> bodies;
    std::set<std::string> ids;
    for (const auto& text : server.Received()) {
        const Json command = ParseJson(text);
        bodies.push_back(command["payload"]["body"]);
        // The set swallows duplicates, so 51 entries at the end mean that no two commands shared
        // an id.
        ids.insert(command["id"].get<std::string>());
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 51; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(bodies, expected);
    EXPECT_EQ(ids.size(), 51u);
}

TEST_F(ChatClientTest, RaisesOneTypedEventForEachServerEvent) {
    Connect();
    const std::string created = R"({"id":"m1","sender":"p","payload_type":"text","payload":{"text_message":"a"}})";
    // An empty list means that the text raises nothing at all, not even an error. Types are
    // matched regardless of case, and an acknowledgement of history_delivered becomes a history
    // event instead of an acknowledgement. Valid JSON of the wrong shape is dropped silently,
    // whereas text that cannot be parsed (a trailing comma, a broken UTF-8 sequence, 100 nested
    // arrays) raises a parse error.
    const struct {
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({"id":"e","type":"message_created","channel":"team_7","payload":)" + created + "}", {"created team_7 m1"}},
        {R"({"type":"MESSAGE_UPDATED","channel":"team_7","payload":)" + created + "}", {"updated team_7 m1"}},
        {R"({"type":"message_deleted","channel":"team_7","payload":{"id":"m1"}})", {"deleted team_7 m1"}},
        {R"({"type":"acked","channel":"team_7","payload":{"payload_type":"History_Delivered","payload":{"messages":[)" +
             created + "]}}}",
         {"history team_7 1"}},
        {R"({"type":"acked","channel":"team_7","payload":{"payload_type":"history_delivered"}})", {}},
        {R"({"type":"acked","channel":"team_7","payload":{"source_event_id":"x"}})", {"acked team_7 none"}},
        {R"({"type":"denied","channel":"team_7","payload":{"reason":"muted","source_event_id":"x"}})",
         {"denied team_7 muted"}},
        {R"({"type":"typing","channel":"team_7","payload":{}})", {}},
        {R"({"type":"message_created","channel":"team_7"})", {}},
        {R"({"type":"","channel":"team_7","payload":{}})", {}},
        {R"({"type":"denied","payload":{}})", {}},
        {"[1,2]", {}},
        {R"({"type":"denied","channel":"team_7","payload":{"reason":5}})", {}},
        {R"({"type":"denied","channel":"team_7",})", {"error Message Parse Error"}},
        {R"({"type":"denied","channel":")" + std::string("\xC3\x28", 2) + R"("})", {"error Message Parse Error"}},
        {"{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}", {"error Message Parse Error"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        events.clear();
        // Sent as a binary frame because one case holds invalid UTF-8, which the WebSocket
        // protocol forbids in text frames.
        server.SendBinary(each.text);
        // A marker behind the case's text: once its event is seen, whatever the text raised is
        // already in the list. Cases that expect nothing would otherwise have no end to wait for.
        server.Send(R"({"type":"message_deleted","channel":"end","payload":{"id":"end"}})");
        ASSERT_TRUE(AwaitRealWork([&] { return !events.empty() && events.back() == "deleted end end"; }));
        events.pop_back();
        // Cuts the parser's own wording off an error, leaving "error Message Parse Error". Lines
        // without a colon stay whole, because substr with npos takes everything.
        for (auto& event : events) event = event.substr(0, event.find(':'));
        EXPECT_EQ(events, each.expected);
    }
}

TEST_F(ChatClientTest, LongReceivedTextsAreLoggedCutAtACharacter) {
    Connect();
    // The 60 bytes at the end each announce a three-byte character that never follows, so a cut
    // that searches backwards for a character's start has to cope with a long run of broken ones.
    const std::string text =
        R"({"type":"typing","channel":")" + std::string(150, 'x') + std::string(60, '\xE2') + "\"}";
    std::string euros = R"({"type":"typing","channel":")";
    while (euros.size() < 800) euros += "€";
    // Each euro sign takes three bytes, so a cut at a fixed byte count could split one; the log
    // line must end in whole signs before the dots.
    euros += "\"}";
    server.SendBinary(text);
    server.Send(euros);
    server.SendBinary("not json " + std::string(60, 'y'));
    // The text that is not JSON was sent last, so its log line shows that the two before it have
    // been handled.
    ASSERT_TRUE(AwaitRealWork([&] {
        return std::ranges::any_of(logLines, [](const auto& line) { return line.find("non-JSON") != line.npos; });
    }));
    std::vector<std::string> received;
    for (const auto& line : logLines)
        if (line.starts_with("<ChatClient> Received: ") || line.find("non-JSON") != line.npos) received.push_back(line);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_TRUE(received[0].ends_with("...")) << received[0];
    EXPECT_TRUE(received[1].ends_with("€€€...")) << received[1];
    // The preview has 50 characters in all: 9 for "not json ", 38 times y and 3 dots.
    EXPECT_EQ(received[2], "<ChatClient> Received non-JSON message: not json " + std::string(38, 'y') + "...");
}

TEST_F(ChatClientTest, ReceivedBytesReachTheLogEscaped) {
    Connect();
    // Pairs of received bytes and the log line expected for them. The expected texts are raw
    // literals, so \r or \x1B there are visible characters. In the third case the JSON escapes are
    // decoded by the parser, so the type really contains control and direction characters and must
    // be escaped again when it is logged.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"type\":\"typing\",\"channel\":\"a\r\n<ChatClient> forged\x1B[2J\"}",
         R"(<ChatClient> Received: {"type":"typing","channel":"a\r\n<ChatClient> forged\x1B[2J"})"},
        {"\xEF\xBB\xBF{\"type\":\"typing\"}", R"(<ChatClient> Received non-JSON message: \u{FEFF}{"type":"typing"})"},
        {R"({"type":"ty\u0007pe\u202e","channel":"c"})",
         R"(<ChatClient> Received unhandled message type: ty\x07pe\u{202E})"},
        {"{\"type\":\"\xC0\xAF\tx\",\"channel\":\"c\"}",
         R"(<ChatClient> Received: {"type":"\xC0\xAF\tx","channel":"c"})"},
    };
    for (const auto& [sent, line] : cases) server.SendBinary(sent);
    EXPECT_TRUE(AwaitRealWork(
        [&] {
            // The count serves as a truth value: zero means that the line has not been logged yet.
            return std::ranges::all_of(cases,
                                       [&](const auto& test) { return std::ranges::count(logLines, test.second); });
        },
        5));
    for (const auto& [sent, line] : cases) EXPECT_THAT(logLines, testing::Contains(line)) << sent;
    for (const std::string& line : logLines) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // wrongly count as control characters.
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) << line;
        EXPECT_EQ(line.find("\xEF\xBB\xBF"), std::string::npos) << line;
    }
}

/// Stays open, and fails every write.
class FailingTransport : public chat::IWebSocketClient {
public:
    WebSocketState State() const override { return state; }
    // Opens without any network. The state changes before OnOpen is raised, so that handlers
    // already see an open connection.
    Task<> ConnectAsync(std::string, std::optional<chat::WebSocketHeaders>) override {
        state = WebSocketState::Open;
        OnOpen.Raise();
        co_return;
    }
    Task<> CloseAsync() override { co_return; }
    Task<> SendTextAsync(std::string text) override {
        // Noted before the throw, so failed writes are counted as well.
        attempts.push_back(ParseJson(text)["payload"]["body"]);
        throw std::runtime_error("Broken pipe");
        // Never reached, but it makes the function a coroutine: the exception then arrives through
        // the returned task and not out of the call itself.
        co_return;
    }

    WebSocketState state = WebSocketState::Connecting;
    std::vector<std::string> attempts;
};

TEST_F(ChatClientTest, FailedQueuedWriteStopsTheQueueAndKeepsItsOrder) {
    auto failing = std::make_shared<FailingTransport>();
    ChatClient onFailing(failing);
    // The transport still reports Connecting, so all three commands go into the queue.
    for (const char* body : {"1", "2", "3"})
        Await(onFailing.SendMessageAsync("team_7", "new_message", ToJson(chat::NewMessagePayload{body})));
    Await(onFailing.ConnectAsync("ws://127.0.0.1:1/", "s1"));
    // Enough time for the queue to go on to "2" if a failed write did not stop it.
    StepSeconds(2);
    EXPECT_THAT(failing->attempts, ElementsAre("1"));
    EXPECT_EQ(onFailing.PendingCount(), 3u);
    // Stands for a new connection: the state leaves Open, and the next line opens it and raises
    // OnOpen a second time.
    failing->state = WebSocketState::Connecting;
    failing->ConnectAsync("", {});
    StepSeconds(2);
    EXPECT_THAT(failing->attempts, ElementsAre("1", "1")) << "the queue starts again at its first command";
}

}  // namespace
}  // namespace test
