/*
 * Runs the WebSocket client against a server object owned by the test, then compares what the two
 * sides recorded. The client's four signals are turned into two logs, one of events and one of
 * message payloads, so a test can check order and count as well as content. A typical test starts
 * the server, makes a client, connects, acts, and waits for real network work before reading
 * either side, because the two ends progress separately. Refusals, time limits and closing are
 * checked through the client's state and the event log together. The last test needs no
 * connection: it checks how a URL is split into the parts of the request.
 */
#include "chat/support/websocket_server.h"
#include "chat/transport/native_websocket_client.h"
#include "chat/transport/websocket_address.h"
#include "support/engine_test.h"

#include "publisher/core/tundrel_log.h"

namespace test {
namespace {

using chat::NativeWebSocketClient;
using chat::WebSocketState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class TransportTest : public EngineTest {
protected:
    // The level is lowered to Debug so that checks on the log lines cover the most detailed output
    // too, not just warnings and errors.
    TransportTest() { publisher::TundrelLog::UpdateLogLevel(publisher::TundrelLogLevel::Debug); }

    // Replaces any earlier client, so a looping test can call it once per case. It clears neither
    // log: loops empty `events` themselves, and `messages` keeps growing across clients.
    void Make(NativeWebSocketClient::Options options = {}) {
        client = std::make_unique<NativeWebSocketClient>(std::move(options));
        client->OnOpen.Subscribe(this, [this] { events.push_back("open"); });
        client->OnClose.Subscribe(this, [this](const std::string& reason) { events.push_back("close: " + reason); });
        client->OnError.Subscribe(this, [this](const std::string& text) { events.push_back("error: " + text); });
        client->OnMessage.Subscribe(this, [this](const std::vector<std::uint8_t>& bytes) {
            messages.emplace_back(bytes.begin(), bytes.end());
        });
    }

    // A failed connection comes back as an "error: " event and a Closed state rather than as an
    // exception, so callers must check those; returning from here does not mean the connection is
    // open.
    void Connect(const std::string& url, chat::WebSocketHeaders headers = {}) {
        Await(client->ConnectAsync(url, headers));
    }

    std::unique_ptr<NativeWebSocketClient> client;
    std::vector<std::string> events;
    std::vector<std::string> messages;
};

TEST_F(TransportTest, OpensWithItsHeadersAndCarriesTextBothWays) {
    WebSocketServer server;
    server.SetResponder([](const std::string& text) { return std::vector<std::string>{"echo " + text}; });
    Make();
    Connect(server.Url("/ws/ts?social_id=a"), {{"Authorization", "Bearer a"}});
    EXPECT_EQ(client->State(), WebSocketState::Open);
    Await(client->SendTextAsync("héllo"));
    // The finished send covers only the client's side. The echo still has to travel back, so the
    // message log is polled before anything is compared.
    ASSERT_TRUE(AwaitRealWork([&] { return messages.size() == 1; }));

    EXPECT_THAT(events, ElementsAre("open"));
    EXPECT_THAT(messages, ElementsAre("echo héllo"));
    ASSERT_EQ(server.Handshakes().size(), 1u);
    EXPECT_EQ(server.Handshakes()[0].target, "/ws/ts?social_id=a");
    EXPECT_EQ(server.Handshakes()[0].headers.at("Authorization"), "Bearer a");
    // The target carries a query string with the user's id, and none of it may reach the log, even
    // at Debug level.
    for (const auto& line : logLines) EXPECT_THAT(line, testing::Not(HasSubstr("social_id")));
}

TEST_F(TransportTest, MessageInFragmentsSplitInsideACharacterArrivesWhole) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    std::string text;
    while (text.size() < 20000) text += "ab€";  // The euro sign takes three bytes.
    // The pattern is five bytes long and 20000 is a multiple of five, so the text ends on a whole
    // euro sign.
    text.resize(20000 - 20000 % 5);
    // Patterns start at multiples of five, so the first euro sign from 9000 on begins at 9002 and
    // the cut falls at 9003, after one of its three bytes. The fragments are then 100, 8903 and
    // 10997 bytes long, and neither of the last two is valid UTF-8 by itself.
    const std::size_t insideCharacter = text.find("€", 9000) + 1;
    server.SendFragments({text.substr(0, 100), text.substr(100, insideCharacter - 100), text.substr(insideCharacter)});
    ASSERT_TRUE(AwaitRealWork([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{text});
}

TEST_F(TransportTest, AnswersPingsAndDeliversEveryDataMessage) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    server.Ping();
    server.SendBinary("\x89");
    // The escape `\x01` ends at "r" because that is no hex digit; a following letter from a to f
    // would be read as part of the number.
    server.SendBinary("\x89\x01rest");
    server.Send("last");
    // Three messages and one pong: the ping is answered without appearing among the messages,
    // while binary and text payloads arrive through the same signal.
    ASSERT_TRUE(AwaitRealWork([&] { return messages.size() == 3 && server.Pongs() == 1; }));
    EXPECT_THAT(messages, ElementsAre("\x89", "\x89\x01rest", "last"));
}

// Covers two close codes and a dropped connection; code 0 is this table's mark for dropping
// without a close frame. Each must give exactly one close event after the opening one.
TEST_F(TransportTest, ServerCloseEndsTheConnectionOnceWithItsReason) {
    const struct {
        std::uint16_t code;
        const char* reason;
    } cases[] = {{1000, "NormalClosure"}, {1001, "EndpointUnavailable"}, {0, "Error: "}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        WebSocketServer server;
        events.clear();
        Make();
        Connect(server.Url());
        if (each.code)
            server.Close(each.code);
        else
            server.Drop();
        ASSERT_TRUE(AwaitRealWork([&] { return client->State() == WebSocketState::Closed; }));
        // The extra steps give a second close event time to show up before the events are counted.
        Step(5);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_THAT(events[1], StartsWith(std::string("close: ") + each.reason));
        // The failure is carried by the task and thrown when it is awaited. It must not be raised
        // as an error event as well, hence the second count.
        EXPECT_THROW(Await(client->SendTextAsync("late")), std::logic_error);
        EXPECT_EQ(events.size(), 2u) << "sending while closed is no error report";
    }
}

// A close the client asks for is reported by the finished task alone; the close event is kept for
// endings that come from elsewhere.
TEST_F(TransportTest, CloseAsyncSendsNormalClosureAndRaisesNoClose) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    Await(client->CloseAsync());
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    // The client may finish before the server has recorded the close frame, so the server's list
    // is waited for separately.
    ASSERT_TRUE(AwaitRealWork([&] { return !server.ClientCloses().empty(); }));
    // Half a second more lets a late close event or a second close frame appear, which the exact
    // comparisons below would catch.
    StepSeconds(0.5);
    EXPECT_THAT(server.ClientCloses(), ElementsAre("1000 Client closed connection"));
    EXPECT_THAT(events, ElementsAre("open"));
    try {
        Await(client->SendTextAsync("late"));
        ADD_FAILURE() << "sent on a closed connection";
    } catch (const std::logic_error& error) {
        // After closing, the text names the state as "null" rather than "Closed"; the whole string
        // is compared, so a rewording breaks this line.
        EXPECT_STREQ(error.what(), "WebSocket is not open. State: null");
    }
    // Closing again completes without throwing and adds no event, so callers need not check the
    // state first.
    Await(client->CloseAsync());
    EXPECT_THAT(events, ElementsAre("open"));
}

// With a limit of 1000 bytes, 999 get through and 2000 end the connection. The server sees code
// 1009, and the client reports a close event rather than an error event.
TEST_F(TransportTest, MessageOverTheLimitClosesWithMessageTooBig) {
    WebSocketServer server;
    Make({.maxMessageBytes = 1000});
    Connect(server.Url());
    server.Send(std::string(999, 'x'));
    server.Send(std::string(2000, 'y'));
    ASSERT_TRUE(AwaitRealWork([&] { return !server.ClientCloses().empty(); }));
    // Each side learns of the ending in its own time, so both are waited for before the logs are
    // read.
    ASSERT_TRUE(AwaitRealWork([&] { return client->State() == WebSocketState::Closed; }));
    EXPECT_THAT(server.ClientCloses()[0], StartsWith("1009"));
    EXPECT_EQ(messages, std::vector<std::string>{std::string(999, 'x')});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[1], StartsWith("close: WebSocket error: "));
}

// Starts forty sends without awaiting any, so they overlap. Sizes grow from 1 byte for message 0
// to 19502 for message 39, so that a write taking several steps would show up if another could
// slip in between.
TEST_F(TransportTest, WritesLeaveInTheOrderTheyWereMade) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    std::vector<Task<>> sends;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(std::to_string(i) + std::string(static_cast<std::size_t>(i * 500), '.'));
        sends.push_back(client->SendTextAsync(expected.back()));
    }
    ASSERT_TRUE(
        AwaitRealWork([&] { return std::ranges::all_of(sends, [](const auto& send) { return send.IsDone(); }); }));
    // Being done includes having failed; asking for the result rethrows the failure.
    for (const auto& send : sends) EXPECT_NO_THROW(send.Result());
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == expected.size(); }));
    EXPECT_EQ(server.Received(), expected);
}

TEST_F(TransportTest, QueuedMessagesArriveTogetherWithoutWaitingForThePeersAcknowledgement) {
    // A chat server answers what it is sent, so its side of the connection holds its acknowledgements back to carry
    // them with the next answer; the first segments of a connection are acknowledged at once, so exchanges go first.
    WebSocketServer server;
    // Only warm-up texts are answered. The measured messages get no reply, so there is no answer
    // on which their acknowledgement could travel.
    server.SetResponder([](const std::string& text) {
        return text.starts_with("warm") ? std::vector<std::string>{"ack " + text} : std::vector<std::string>{};
    });
    Make();
    Connect(server.Url());
    constexpr int Count = 6;
    double fastest = 1e9;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) Await(client->SendTextAsync("warm " + std::to_string(i)));
        // The message log is never emptied, so the rounds wait for 10, 20 and 30 answers. Once
        // they are in, no warm-up text is still on its way to the server.
        ASSERT_TRUE(AwaitRealWork([&] { return messages.size() == static_cast<std::size_t>(10 * (round + 1)); }));
        // The index of the round's first measured message: 10, then 26, then 42, as each round
        // adds ten warm-up texts and six measured ones.
        const std::size_t first = server.Received().size();
        std::vector<Task<>> sends;
        for (int i = 0; i < Count; ++i) sends.push_back(client->SendTextAsync(fmt::format(R"({{"n":{}}})", i)));
        ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == first + Count; }));
        const auto arrivals = server.Arrivals();
        fastest =
            std::min(fastest, std::chrono::duration<double, std::milli>(arrivals.back() - arrivals[first]).count());
    }
    // Sent together, they take well under a millisecond; one held for an acknowledgement waits 40 ms or more. The
    // best of three rounds, so that a busy machine's pause does not count.
    EXPECT_LT(fastest, 20) << "the last of " << Count << " queued messages came that long after the first";
}

// The old connection's closing is still pending when the new one opens. Its completion must
// neither change the new state nor raise an event, so the log holds two openings and nothing else.
TEST_F(TransportTest, ReconnectingWhileClosingLeavesTheNewConnectionAlone) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    // Kept rather than awaited, so that the next lines run while the client is still Closing.
    const Task<> closing = client->CloseAsync();
    EXPECT_EQ(client->State(), WebSocketState::Closing);
    Connect(server.Url());
    ASSERT_TRUE(AwaitRealWork([&] { return closing.IsDone(); }));
    StepSeconds(0.5);
    EXPECT_EQ(client->State(), WebSocketState::Open);
    Await(client->SendTextAsync("on the new one"));
    ASSERT_TRUE(AwaitRealWork([&] { return server.Received().size() == 1; }));
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_THAT(events, ElementsAre("open", "open"));
}

// A second connect on an open client returns without another handshake or opening event; the short
// wait lets a stray connection reach the server's count.
TEST_F(TransportTest, ConnectWhileOpenDoesNothing) {
    WebSocketServer server;
    Make();
    Connect(server.Url());
    Connect(server.Url());
    StepSeconds(0.2);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_THAT(events, ElementsAre("open"));
}

// The client trusts only the authority that issued the server's certificate, passed as PEM text,
// and the message makes the round trip over TLS.
TEST_F(TransportTest, SecureConnectionVerifiesThePeer) {
    const TestCertificates certificates = MakeCertificates("localhost");
    WebSocketServer server(certificates);
    Make({.trustedCertificates = certificates.authorityPem});
    server.SetResponder([](const std::string& text) { return std::vector<std::string>{text}; });
    Connect(server.Url("/ws"));
    Await(client->SendTextAsync("over tls"));
    ASSERT_TRUE(AwaitRealWork([&] { return !messages.empty(); }));
    EXPECT_THAT(events, ElementsAre("open"));
    EXPECT_THAT(messages, ElementsAre("over tls"));
}

// Each case breaks one condition alone. The first certificate names the right host but comes from
// an authority other than the trusted one; the second has the trusted authority but names another
// host.
TEST_F(TransportTest, WrongCertificateIsRefused) {
    const TestCertificates local = MakeCertificates("localhost");
    const TestCertificates stranger = MakeCertificates("localhost");
    const TestCertificates otherHost = MakeCertificates("chat.example.org");
    const struct {
        const char* name;
        const TestCertificates& served;
        const std::string& trusted;
    } cases[] = {{"untrusted authority", local, stranger.authorityPem},
                 {"other host", otherHost, otherHost.authorityPem}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        WebSocketServer server(each.served);
        events.clear();
        Make({.trustedCertificates = each.trusted});
        Connect(server.Url());
        EXPECT_EQ(client->State(), WebSocketState::Closed);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0], StartsWith("error: Connection Failed: "));
        // The refusal happens during the TLS handshake, before the server counts a connection.
        EXPECT_EQ(server.Connections(), 0);
    }
}

// Refused are an unencrypted address on a remote host, a scheme other than WebSocket's, and spaces
// or line breaks in the target or a header value. A line break there would end one header line and
// start another in the opening request.
TEST_F(TransportTest, RefusesUnsafeAddressesAndHeadersBeforeAnyNetworkUse) {
    const struct {
        std::string url;
        chat::WebSocketHeaders headers;
    } cases[] = {
        {"ws://example.com/ws", {}},
        {"http://127.0.0.1/ws", {}},
        {"ws://127.0.0.1:1/a b", {}},
        {"ws://127.0.0.1:1/a\r\nX-Evil: 1", {}},
        {"ws://127.0.0.1:1/", {{"Authorization", "Bearer a\r\nX-Evil: 1"}}},
    };
    // One client serves all the cases, so each refusal must also leave it ready for the next
    // attempt.
    Make();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.url);
        events.clear();
        Connect(each.url, each.headers);
        EXPECT_EQ(client->State(), WebSocketState::Closed);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0], StartsWith("error: Connection Failed: "));
    }
}

// The server accepts but does not answer the handshake, so only the client's limit of 0.3 seconds
// can end the attempt.
TEST_F(TransportTest, OpeningHasARealTimeLimit) {
    WebSocketServer server;
    server.SetSilent(true);
    Make({.openSeconds = 0.3});
    Connect(server.Url());
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    EXPECT_THAT(events, ElementsAre("error: Connection Failed: The opening handshake timed out"));
}

// The opening succeeds, then the server stops reacting. The close still ends in the Closed state
// after 0.3 seconds, but unlike an answered close it leaves an error event.
TEST_F(TransportTest, UnansweredCloseEndsAfterItsRealTimeLimit) {
    WebSocketServer server;
    server.SetDeafAfterOpening(true);
    Make({.closeSeconds = 0.3});
    Connect(server.Url());
    Await(client->CloseAsync());
    EXPECT_EQ(client->State(), WebSocketState::Closed);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[1], StartsWith("error: Close Error: "));
}

// A port the URL leaves out is filled in from the scheme, 443 or 80, and stays out of the host
// header. An empty path becomes "/", also in front of a bare query, so "?x=1" turns into "/?x=1".
// The scheme's case does not matter, and an IPv6 host loses its brackets for connecting but keeps
// them in the header.
TEST(WebSocketAddressTest, SplitsTheUrlForTheRequest) {
    const struct {
        const char* url;
        const char* host;
        const char* port;
        const char* target;
        const char* hostHeader;
    } cases[] = {
        {"wss://chat.example.org/ws/ts?social_id=a&token=b", "chat.example.org", "443", "/ws/ts?social_id=a&token=b",
         "chat.example.org"},
        {"ws://127.0.0.1:8080?x=1", "127.0.0.1", "8080", "/?x=1", "127.0.0.1:8080"},
        {"WS://[::1]:9000", "::1", "9000", "/", "[::1]:9000"},
        {"ws://localhost", "localhost", "80", "/", "localhost"},
    };
    for (const auto& each : cases) {
        std::string problem;
        const auto address = chat::ParseWebSocketAddress(each.url, problem);
        ASSERT_TRUE(address) << each.url << ": " << problem;
        EXPECT_EQ(address->host, each.host);
        EXPECT_EQ(address->port, each.port);
        EXPECT_EQ(address->target, each.target);
        EXPECT_EQ(address->hostHeader, each.hostHeader);
    }
}

}  // namespace
}  // namespace test
