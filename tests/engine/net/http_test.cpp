/*
 * Sends real requests to small servers run by the test and checks what comes back as an
 * HttpResponse or a finished task. The tests separate three outcomes: an HTTP answer of whatever
 * status, a transport error, and a cancellation that makes Result throw. They also cover the
 * limits put on a request, namely its timeout, its body size, its URL scheme and its redirects.
 * Handlers are registered before the request is sent, and Await runs the task to its end before
 * the response is read. Several tests finish by checking that ActiveCount is back to 0, so no
 * transfer is left behind.
 */
#include "engine/net/http.h"

#include "support/engine_test.h"
#include "support/gzip.h"
#include "support/loopback_server.h"
#include "support/plain_http_server.h"

namespace test {
namespace {

using HttpTest = EngineTest;

TEST_F(HttpTest, CarriesMethodHeadersAndBodyBothWays) {
    LoopbackServer server;
    // The handlers put the method in front of the body, so a request sent with the wrong verb
    // fails on the body as well as on the route.
    server.On("POST", "/echo", [](const Received& request) {
        return Reply{.status = 201, .body = request.method + " " + request.body, .headers = {{"X-Reply", "yes"}}};
    });
    server.On("PUT", "/echo",
              [](const Received& request) { return Reply{.body = request.method + " " + request.body}; });
    server.On("GET", "/echo", [](const Received& request) { return Reply{.body = request.method}; });

    struct Case {
        HttpRequest request;
        int status;
        std::string body;
    };
    const std::string large(1500000, 'x');  // big enough that libcurl would otherwise wait for "100 Continue"
    const HttpHeaders headers = {{"Content-Type", "application/json"}, {"X-Game", "7"}};
    const std::vector<Case> cases = {
        {{.method = "POST", .url = server.Url("/echo"), .headers = headers, .body = "{\"a\":1}"},
         201,
         "POST {\"a\":1}"},
        {{.method = "PUT", .url = server.Url("/echo"), .headers = headers, .body = large}, 200, "PUT " + large},
        {{.method = "GET", .url = server.Url("/echo"), .headers = headers}, 200, "GET"},
    };
    for (const Case& test : cases) {
        const HttpResponse response = Await(Http::Send(test.request));
        EXPECT_TRUE(response.IsSuccess()) << test.request.method << " " << response.error;
        EXPECT_EQ(response.status, test.status);
        // Comparing to a bool keeps a failure short: it prints at most 100 characters instead of
        // two bodies of 1.5 million.
        EXPECT_TRUE(response.body == test.body) << response.body.substr(0, 100);
    }
    // Taken before the extra POST below, so the count matches the number of cases exactly.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), cases.size());
    for (const Received& request : requests) {
        EXPECT_EQ(request.Header("X-Game"), "7");
        EXPECT_FALSE(request.HasHeader("Expect")) << request.method;
    }
    const HttpResponse first = Await(Http::Post(server.Url("/echo"), "b"));
    // The server sends "X-Reply"; looking it up in lower case checks that header names are matched
    // without regard to case.
    EXPECT_EQ(first.Header("x-reply"), "yes");
}

TEST_F(HttpTest, ErrorStatusesKeepTheirReadableBody) {
    LoopbackServer server;
    server.On("POST", "/fail", Reply{.status = 500, .body = "{\"error\":\"database down\"}"});
    const HttpResponse response = Await(Http::Post(server.Url("/fail"), "{}"));
    // A 500 is still a complete answer, so it counts as an HTTP error and not as a transport
    // error, and its body stays readable for the caller.
    EXPECT_TRUE(response.IsHttpError());
    EXPECT_FALSE(response.IsTransportError());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "{\"error\":\"database down\"}");
}

TEST_F(HttpTest, RefusedConnectionAndSlowReplyAreTransportErrors) {
    RefusingPort refusing;
    LoopbackServer server;
    server.On("GET", "/slow", Reply{.body = "late", .delaySeconds = 20});

    const HttpResponse refused = Await(Http::Get(refusing.Url("/")));
    EXPECT_TRUE(refused.IsTransportError());
    // No answer ever arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(refused.status, 0);

    // The reply is held back for 20 seconds, so the 0.3 second timeout must end the transfer
    // first.
    const HttpResponse slow = Await(Http::Send({.url = server.Url("/slow"), .timeoutSeconds = 0.3}));
    EXPECT_TRUE(slow.IsTransportError());
    // Leaving off the first letter accepts both "Timed out" and "timed out".
    EXPECT_THAT(slow.error, testing::HasSubstr("imed out"));
    EXPECT_EQ(slow.body, "");
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(HttpTest, ARepliesBodyOverItsLimitAsSentOrAsDecodedIsDroppedAsATransportError) {
    // 64 * 1024 = 65536, the number looked for in the error and in the log line. A body of exactly
    // this size is accepted; one byte more is dropped.
    constexpr std::size_t Limit = 64 * 1024;
    PlainHttpServer server;
    server.On("GET", "/exact", Reply{.body = std::string(Limit, 'a')});
    server.On("GET", "/over", Reply{.body = std::string(Limit + 1, 'a')});
    // Decodes to 64 * 65536 = 4194304 zeros, which gzip shrinks to a few kilobytes. The body is
    // under the limit as sent and over it as decoded, so the size must also be counted after
    // decoding.
    server.On("GET", "/bomb", Reply{.body = GzipOfZeros(64 * Limit), .headers = {{"Content-Encoding", "gzip"}}});
    server.On("GET", "/small-gzip", Reply{.body = GzipOfZeros(Limit), .headers = {{"Content-Encoding", "gzip"}}});
    struct Case {
        std::string path;
        // When false, a successful response has an empty body, but the limit still applies:
        // "/over" is dropped in both modes.
        bool keepsBody;
        bool isDropped;
        std::size_t bodyBytes;
    };
    const Case cases[] = {
        {"/exact", true, false, Limit},      {"/over", true, true, 0},    {"/bomb", true, true, 0},
        {"/small-gzip", true, false, Limit}, {"/exact", false, false, 0}, {"/over", false, true, 0},
    };
    int warnings = 0;
    Log::OnLine().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("larger than 65536 bytes") != std::string_view::npos) ++warnings;
    });
    for (const Case& test : cases) {
        const HttpResponse response =
            Await(Http::Send({.url = server.Url(test.path), .maxBodyBytes = Limit, .keepsBody = test.keepsBody}));
        const std::string name = test.path + (test.keepsBody ? " kept" : " status only");
        EXPECT_EQ(response.IsTransportError(), test.isDropped) << name << ": " << response.error;
        EXPECT_EQ(response.IsSuccess(), !test.isDropped) << name;
        EXPECT_EQ(response.body.size(), test.bodyBytes) << name;
        if (test.isDropped) EXPECT_THAT(response.error, testing::HasSubstr("larger than 65536 bytes")) << name;
    }
    // Three of the six cases are dropped: "/over" kept, "/bomb" kept, and "/over" with the status
    // only.
    EXPECT_EQ(warnings, 3) << "each dropped reply is logged once";
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(HttpTest, OtherSchemesAreRefusedAtOnceWithoutTouchingAnything) {
    const Path secret = dataFolder.path / "secret.txt";
    ReplaceFile(secret, "private");
    // Each element is a std::string because a braced list in a range-for needs one common type.
    // Besides foreign schemes, the list holds a URL without a host and one without a scheme.
    for (const std::string& url :
         {"file://" + secret.string(), std::string("ftp://127.0.0.1/"), std::string("gopher://127.0.0.1/"),
          std::string(""), std::string("http://"), std::string("127.0.0.1:80/"), std::string("dict://127.0.0.1/")}) {
        const auto task = Http::Get(url);
        // There is no Await here: the task must already be done when Get returns. The assertion
        // also guards the Result calls below it.
        ASSERT_TRUE(task.IsDone()) << url;
        EXPECT_TRUE(task.Result().IsTransportError()) << url;
        EXPECT_EQ(task.Result().body, "") << url;
    }
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyWhenAskedAndNeverOffTheWeb) {
    const Path secret = dataFolder.path / "secret.txt";
    ReplaceFile(secret, "private");
    LoopbackServer server;
    server.On("GET", "/moved", Reply{.status = 302, .headers = {{"Location", "/target"}}});
    server.On("GET", "/target", Reply{.body = "arrived"});
    server.On("GET", "/to-file", Reply{.status = 302, .headers = {{"Location", "file://" + secret.string()}}});

    // Without followRedirects the 302 itself is the result, and its Location header is left for
    // the caller to read.
    const HttpResponse kept = Await(Http::Get(server.Url("/moved")));
    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.Header("Location"), "/target");

    const HttpResponse followed = Await(Http::Send({.url = server.Url("/moved"), .followRedirects = true}));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");

    // Following is allowed here, yet the target leaves HTTP for a local file, so the request must
    // fail without the file's text reaching the body.
    const HttpResponse toFile = Await(Http::Send({.url = server.Url("/to-file"), .followRedirects = true}));
    EXPECT_TRUE(toFile.IsTransportError());
    EXPECT_THAT(toFile.body, testing::Not(testing::HasSubstr("private")));
}

TEST_F(HttpTest, CancellingOrStoppingAbortsTheTransfer) {
    LoopbackServer server;
    server.On("GET", "/slow", Reply{.body = "late", .delaySeconds = 20});

    const Cancellation cancellation;
    const auto canceled = Http::Send({.url = server.Url("/slow"), .cancellation = cancellation});
    const auto stopped = Http::Get(server.Url("/slow"));
    // Waits until the server has received both requests, so the cancellations hit transfers
    // already under way and not ones still waiting to start.
    ASSERT_TRUE(AwaitRealWork([&] { return server.Requests().size() == 2; }));
    EXPECT_EQ(Http::ActiveCount(), 2);

    // There are two ways to end a request: through the Cancellation given to it, or by stopping
    // its task. After one Step both are done, and Result throws TaskCanceled instead of returning
    // a response.
    cancellation.Cancel();
    stopped.Stop();
    Step();
    EXPECT_TRUE(canceled.IsDone());
    EXPECT_THROW(canceled.Result(), TaskCanceled);
    EXPECT_THROW(stopped.Result(), TaskCanceled);
    EXPECT_EQ(Http::ActiveCount(), 0);
}

}  // namespace
}  // namespace test
