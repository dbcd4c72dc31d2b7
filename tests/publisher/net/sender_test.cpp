/*
 * Runs the request sender against a local HTTP server and the core's health check against the test
 * backend. The sender tests follow replies to the callbacks they should reach and check that a
 * timeout ends the transfer. The health check test plays a series of replies to one core and reads
 * the circuit breaker after each.
 */
#include "publisher/core/open_response.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/session/vital_ops.h"

#include "engine/core/crypto.h"
#include "support/plain_http_server.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using SenderTest = PublisherTest;

struct Outcome {
    std::optional<GenericResponse<OpenResponse>> response;
    // A list and not a single string, so an error callback that fires twice is caught.
    std::vector<std::string> errors;
    int failedStatus = 0;
};

TEST_F(SenderTest, SdkAndSocialVariantsHandTheOutcomeToTheRightCallback) {
    PlainHttpServer server;
    server.On("POST", "/missing", Reply{.status = 404, .body = "{\"msg\":\"no\"}"});
    server.On("POST", "/empty", Reply{.status = 204});
    // The closing brace is absent, so this is not JSON; the 200 bracket pairs of /deep are well
    // formed and fail on depth alone.
    server.On("POST", "/bad", Reply{.body = "{\"user_id\": 5"});
    server.On("POST", "/deep", Reply{.body = std::string(200, '[') + std::string(200, ']')});
    server.On("POST", "/good", Reply{.body = "{\"user_id\":\"u7\"}"});

    const auto sdk = [&](std::string path) {
        auto outcome = std::make_shared<Outcome>();
        Await(GenericNetworkManager<OpenResponse>().PostWithResponse(
            Lifetime::Process(), server.Url(path), "{}", [outcome](const auto& reply) { outcome->response = reply; },
            [outcome](const std::string& error) { outcome->errors.push_back(error); }));
        return outcome;
    };
    EXPECT_THAT(sdk("/missing")->errors, testing::ElementsAre("Request Error"));
    EXPECT_THAT(sdk("/bad")->errors, testing::ElementsAre(testing::HasSubstr("not valid JSON")));
    EXPECT_THAT(sdk("/deep")->errors, testing::ElementsAre(testing::HasSubstr("nested too deeply")));
    const auto empty = sdk("/empty");
    // A reply without a body counts as a success: the response exists and carries 204, but its
    // data is empty.
    ASSERT_TRUE(empty->response);
    EXPECT_EQ(empty->response->responseCode, 204);
    EXPECT_FALSE(empty->response->data);
    EXPECT_EQ(sdk("/good")->response->data->user_id, "u7");
    // Replies too long to read within a frame are read aside and handed over; past the limit they are not read.
    const std::string padding(400 * 1024, 'x');
    // One padding is 409600 bytes, so /long stays below the limit of 1048576 and is parsed; three
    // make 1228800 and go past it. In /long-bad user_id is a number where text is expected, and
    // the error names the field.
    server.On("POST", "/long", Reply{.body = R"({"padding":")" + padding + R"(","user_id":"u8"})"});
    server.On("POST", "/long-bad", Reply{.body = R"({"padding":")" + padding + R"(","user_id":8})"});
    server.On("POST", "/oversized", Reply{.body = R"({"padding":")" + padding + padding + padding + R"("})"});
    EXPECT_EQ(sdk("/long")->response->data->user_id, "u8");
    EXPECT_THAT(sdk("/long-bad")->errors, testing::ElementsAre(testing::HasSubstr("user_id")));
    EXPECT_THAT(sdk("/oversized")->errors, testing::ElementsAre("Request Error"));

    auto social = std::make_shared<Outcome>();
    Await(GenericNetworkManager<OpenResponse>().PostWithResponseSocial(
        Lifetime::Process(), server.Url("/missing"), "{}", [social](const auto& reply) { social->response = reply; },
        [social](const std::string& error) { social->errors.push_back(error); }, 5, false,
        [social](const HttpResponse& failed) { social->failedStatus = failed.status; }));
    // With a failure callback given, the status goes there and the error callback stays silent.
    // The oversized request below passes nullptr instead and gets an error text that names the
    // limit, where the other variant says just "Request Error".
    EXPECT_EQ(social->failedStatus, 404);
    EXPECT_TRUE(social->errors.empty());
    EXPECT_FALSE(social->response);
    Await(GenericNetworkManager<OpenResponse>().PostWithResponseSocial(
        Lifetime::Process(), server.Url("/oversized"), "{}", [social](const auto& reply) { social->response = reply; },
        [social](const std::string& error) { social->errors.push_back(error); }, 5, false, nullptr));
    EXPECT_THAT(social->errors, testing::ElementsAre(testing::HasSubstr("larger than 1048576 bytes")));
    EXPECT_FALSE(social->response);

    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    // The signature is computed over the plain body {}, although the request is marked as gzip
    // encoded.
    EXPECT_EQ(requests[0].Header("Authorization"), ToHex(HmacSha256(GameSecret, "{}")));
    EXPECT_EQ(requests[0].Header("GameID"), GameId);
    EXPECT_EQ(requests[0].Header("Content-Encoding"), "gzip");
}

TEST_F(SenderTest, TheTimeoutCountsGameTimeAndAbortsTheTransfer) {
    PlainHttpServer server;
    server.On("POST", "/slow", Reply{.body = "{}", .delaySeconds = 60});
    auto errors = std::make_shared<std::vector<std::string>>();
    const auto task = GenericNetworkManager<OpenResponse>().PostWithResponse(
        Lifetime::Process(), server.Url("/slow"), "{}", nullptr,
        [errors](const std::string& error) { errors->push_back(error); }, 10.0f);
    // With game time stopped, 30 seconds of steps pass the 10 second limit without a timeout. Once
    // the scale is 1 again, 10.5 seconds are enough, long before the server's 60 second delay
    // ends.
    Time::SetScale(0);
    StepSeconds(30);
    EXPECT_TRUE(errors->empty());
    EXPECT_FALSE(task.IsDone());
    Time::SetScale(1);
    StepSeconds(10.5);
    EXPECT_THAT(*errors, testing::ElementsAre("Request timed out."));
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(SenderTest, HealthRepliesSwitchTheCircuitBreaker) {
    ASSERT_TRUE(Start());
    struct Case {
        Reply reply;
        bool breaker;
    };
    // A 204 or a 503 leaves the breaker on, and a reply with a JSON object turns it off. The cases
    // share one core, so their order matters: the 503 comes while the breaker is already on.
    const Case cases[] = {
        {{.status = 204}, true},
        {{.body = "{\"retry_period\":60,\"retry_count\":2}"}, false},
        {{.status = 204}, true},
        {{.status = 503}, true},
        {{.status = 200, .body = "{}"}, false},
    };
    for (const Case& test : cases) {
        backend.On("/health_check", test.reply);
        // Earlier cases left requests in the record, so the wait compares with this count to see
        // the new one. A recorded request does not mean its reply was handled, hence the steps
        // that follow.
        const std::size_t before = backend.Signed("/health_check").size();
        VitalOps::CheckApiHealth(Core());
        ASSERT_TRUE(AwaitRealWork([&] { return backend.Signed("/health_check").size() > before; }));
        Step(3);
        EXPECT_EQ(Core().circuitBreakerEnabled, test.breaker) << test.reply.status;
    }
    // The second case sent a retry_period of 60; after the last one, whose object is empty, the
    // period must read 0.
    EXPECT_EQ(Core().healthCheckRetryPeriod, 0);
    EXPECT_EQ(backend.Signed("/health_check").back().envelope["data"], "");
}

}  // namespace
}  // namespace test
