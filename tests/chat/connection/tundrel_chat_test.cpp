/*
 * Checks the chat's signed token and how its static connection opens, fails and reconnects. The
 * token is recomputed with plain OpenSSL calls, so an error in the helper cannot hide in the
 * expected value. The connection tests make a local server go silent or drop, then compare the
 * reported statuses, the log lines and the game times of the attempts.
 */
#include "chat/connection/jwt_helper.h"
#include "chat/connection/tundrel_chat.h"
#include "chat/support/chat_test.h"

#include "engine/core/crypto.h"
#include "engine/core/strings.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace test {
namespace {

using chat::TundrelChat;
using chat::WebSocketState;
using testing::ElementsAre;
using testing::HasSubstr;

/// Base64url straight from OpenSSL, for comparison with the token's own.
std::string IndependentBase64Url(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. For 4 bytes this gives 4 * 2 + 1 = 9.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // The returned length leaves out the terminating zero, so this removes it before the padding
    // is stripped.
    text.resize(static_cast<std::size_t>(length));
    while (text.ends_with('=')) text.pop_back();
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::string IndependentHmac(const std::string& key, const std::string& data) {
    unsigned char digest[32];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest, &length);
    // Built with an explicit length, because a digest may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

TEST(JwtHelperTest, TokenEqualsOneComputedIndependently) {
    const std::string secret = "5f0a06beea12c4d597cf8a34a1eed092291e0b63a69b01e3c27e90e18915bf62";
    // Milliseconds are cut to whole seconds, not rounded: 1700000000999 gives iat 1700000000. The
    // expiry lies 31104000 seconds later, which is 360 days.
    const struct {
        std::int64_t utcMilliseconds;
        std::string user;
        std::string claims;
    } cases[] = {
        {1700000000999, "user-1", R"({"sub":"user-1","iss":"game-7","iat":1700000000,"exp":1731104000})"},
        // A quote cannot end a claim early, and times after 2038 keep their value.
        {4102444800000, "a\"b\\", R"({"sub":"a\"b\\","iss":"game-7","iat":4102444800,"exp":4133548800})"},
    };
    for (const auto& each : cases) {
        Time::SetUtcSource([&] { return each.utcMilliseconds; });
        const std::string header = IndependentBase64Url(R"({"alg":"HS256","typ":"JWT"})");
        const std::string body = header + "." + IndependentBase64Url(each.claims);
        EXPECT_EQ(chat::JwtHelper::GenerateJwtToken(each.user, "game-7", secret),
                  body + "." + IndependentBase64Url(IndependentHmac(secret, body)));
    }
}

class TundrelChatTest : public ChatTest {
protected:
    TundrelChatTest() {
        TundrelChat::OnConnectionStatusChanged().Subscribe(
            this, [this](bool isConnected) { statuses.push_back(isConnected); });
        // Stamps each attempt with the game time at which its line is logged, the only view the
        // tests have of when the attempts start.
        Log::OnLine().Subscribe(this, [this](LogLevel, std::string_view line) {
            if (line.find("Attempting ConnectAsync") != line.npos) attemptTimes.push_back(Time::Now());
        });
    }

    std::size_t CountLines(std::string_view part) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(logLines, [&](const auto& line) { return line.find(part) != line.npos; }));
    }

    std::vector<bool> statuses;
    std::vector<double> attemptTimes;
};

TEST_F(TundrelChatTest, SocialIdThatWouldBreakTheHeaderIsRefusedBeforeAnyNetworkUse) {
    // A line break in the id would end the Authorization header and begin a second one.
    SignIn("s1\r\nX-Admin: 1");
    EXPECT_FALSE(Await(TundrelChat::ConnectAsync()));
    StepSeconds(1);
    EXPECT_EQ(chatServer.Connections(), 0);
    EXPECT_EQ(CountLines("ConnectAsync: Pre-connection error: "), 1u);
}

TEST_F(TundrelChatTest, ConnectsWithTheSignedAddressAndTheBearerHeader) {
    SignIn("s 1&x");
    EXPECT_TRUE(Await(TundrelChat::ConnectAsync()));
    EXPECT_EQ(TundrelChat::ConnectionState(), WebSocketState::Open);
    ASSERT_EQ(chatServer.Handshakes().size(), 1u);
    const auto handshake = chatServer.Handshakes()[0];
    EXPECT_EQ(handshake.headers.at("Authorization"), "Bearer s 1&x");
    // The id is percent-encoded in the address, where a bare & would start another parameter, but
    // stands unchanged in the header above.
    const std::string prefix = std::string(ChatPath) + "?social_id=s%201%26x&token=";
    ASSERT_TRUE(handshake.target.starts_with(prefix)) << handshake.target;
    const std::string token = handshake.target.substr(prefix.size());
    const auto parts = Split(token, '.');
    ASSERT_EQ(parts.size(), 3u);
    // Turns base64url back into padded base64. The padding is (4 - n % 4) % 4 signs: 2 for a
    // length of 10, and the outer remainder gives 0 instead of 4 for a length of 12.
    const Json claims = ParseJson(*FromBase64(ReplaceAll(ReplaceAll(parts[1], "-", "+"), "_", "/") +
                                              std::string((4 - parts[1].size() % 4) % 4, '=')));
    EXPECT_EQ(claims["iss"], GameId);
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 31104000);
    // The token grants access, so it must not appear in any log line, including those that mention
    // the address.
    for (const auto& line : logLines) EXPECT_THAT(line, testing::Not(HasSubstr(token)));
    EXPECT_THAT(statuses, ElementsAre(true));
}

TEST_F(TundrelChatTest, SecondCallWhileConnectingGivesFalse) {
    SignIn();
    const Task<bool> first = TundrelChat::ConnectAsync();
    const Task<bool> second = TundrelChat::ConnectAsync();
    // Done without a single step in between: the second call is refused at once and leaves the
    // first attempt running.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(CountLines("ConnectAsync: Connection already in progress."), 1u);
    EXPECT_TRUE(Await(first));
}

TEST_F(TundrelChatTest, UnansweredOpeningEndsAfterFifteenGameSecondsWithoutReconnecting) {
    SignIn();
    chatServer.SetSilent(true);
    // The transport gives up after 0.2 seconds, yet the caller gets its answer only when the 15
    // game seconds are over.
    TundrelChat::UseTransportOptions({.openSeconds = 0.2});
    const Task<bool> connecting = TundrelChat::ConnectAsync();
    ASSERT_TRUE(AwaitRealWork([&] { return CountLines("Connection failed: ") > 0; }));
    const double failedAt = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return connecting.IsDone(); }));
    EXPECT_NEAR(Time::Now() - failedAt, 15, 0.5);
    EXPECT_FALSE(connecting.Result());
    EXPECT_EQ(CountLines("ConnectAsync: Connection attempt timed out."), 1u);
    // Leaves time for a reconnection loop to show itself; a connection that never opened must not
    // start one.
    StepSeconds(60);
    EXPECT_FALSE(TundrelChat::IsAttemptingReconnection());
    EXPECT_TRUE(statuses.empty());
}

TEST_F(TundrelChatTest, LostConnectionRetriesWithGrowingWaitsThenStops) {
    SignIn();
    ASSERT_TRUE(Await(TundrelChat::ConnectAsync()));
    // Silenced only after the first connection is up, so that just the reconnections fail.
    chatServer.SetSilent(true);
    TundrelChat::UseTransportOptions({.openSeconds = 0.2});
    chatServer.Drop();
    ASSERT_TRUE(AwaitRealWork([] { return TundrelChat::IsAttemptingReconnection(); }));
    const double lostAt = Time::Now();
    ASSERT_TRUE(StepUntil([] { return !TundrelChat::IsAttemptingReconnection(); }, 400));

    EXPECT_EQ(CountLines("Starting Reconnection Loop."), 1u);
    // The waits double from 2 to 16 seconds; the fifth is capped at 30 instead of 32.
    for (const char* wait : {"1/5. Waiting 2000ms.", "2/5. Waiting 4000ms.", "3/5. Waiting 8000ms.",
                             "4/5. Waiting 16000ms.", "5/5. Waiting 30000ms."})
        EXPECT_EQ(CountLines(wait), 1u) << wait;
    ASSERT_EQ(attemptTimes.size(), 5u);
    const double waits[] = {2, 4, 8, 16, 30};
    double expected = lostAt;
    for (std::size_t i = 0; i < 5; ++i) {
        // From the second attempt on, the full time limit of the failed one before it is added.
        // With T for ConnectSeconds, the attempts start 2, 6 + T, 14 + 2T, 30 + 3T and 60 + 4T
        // seconds after the loss.
        expected += waits[i] + (i ? TundrelChat::ConnectSeconds : 0);
        EXPECT_NEAR(attemptTimes[i], expected, 0.2) << "attempt " << i + 1;
    }
    EXPECT_EQ(CountLines("Max reconnection attempts reached. Stopping reconnection process."), 1u);
    StepSeconds(120);
    EXPECT_EQ(attemptTimes.size(), 5u) << "nothing tries again by itself";
}

TEST_F(TundrelChatTest, SuccessfulReconnectionStartsTheNextLossAfresh) {
    SignIn();
    ASSERT_TRUE(Await(TundrelChat::ConnectAsync()));
    for (int connections = 2; connections <= 3; ++connections) {
        chatServer.Drop();
        ASSERT_TRUE(AwaitRealWork([&] {
            return chatServer.Connections() == connections && TundrelChat::ConnectionState() == WebSocketState::Open;
        }));
    }
    // Both losses begin again at attempt 1 with the shortest wait, so a success resets the
    // counter.
    EXPECT_EQ(CountLines("Reconnection attempt 1/5. Waiting 2000ms."), 2u);
    EXPECT_EQ(CountLines("Reconnection attempt 2/5"), 0u);
    EXPECT_THAT(statuses, ElementsAre(true, false, true, false, true));
}

TEST_F(TundrelChatTest, DropRightAfterOpeningStillReconnects) {
    SignIn();
    chatServer.DropAfterOpening(1);
    // The result is not checked; what counts is that the drop leads to exactly one reconnection
    // loop.
    Await(TundrelChat::ConnectAsync());
    ASSERT_TRUE(AwaitRealWork(
        [&] { return chatServer.Connections() == 2 && TundrelChat::ConnectionState() == WebSocketState::Open; }));
    EXPECT_EQ(CountLines("Starting Reconnection Loop."), 1u);
}

}  // namespace
}  // namespace test
